#pragma once

#include <string>

#include "engine/core/object.h"
#include "services/configs/composite_config.h"

namespace Velmora::Configs {

/// A part that holds one value. An absent part reads as the value's default: `ValueOf<Bool>(composite.Get<Bool>())`.
template <class T>
struct TypedValue : Object, ICompositeConfigPart {
    T Value{};
    operator const T&() const { return Value; }

    BOOST_DESCRIBE_CLASS(TypedValue, (Object, ICompositeConfigPart), (Value), (), ())
};

/// The value of a part that may be absent.
template <class Part>
auto ValueOf(const Part* part) -> decltype(part->Value) {
    return part ? part->Value : decltype(part->Value){};
}

struct Bool : TypedValue<bool> {
    BOOST_DESCRIBE_CLASS(Bool, (TypedValue<bool>), (), (), ())
};
struct Int : TypedValue<int> {
    BOOST_DESCRIBE_CLASS(Int, (TypedValue<int>), (), (), ())
};
/// The same content as `Int`, as a part of its own.
struct IntValue : Int {
    BOOST_DESCRIBE_CLASS(IntValue, (Int), (), (), ())
};
struct Float : TypedValue<float> {
    BOOST_DESCRIBE_CLASS(Float, (TypedValue<float>), (), (), ())
};
struct String : TypedValue<std::string> {
    BOOST_DESCRIBE_CLASS(String, (TypedValue<std::string>), (), (), ())
};
/// A picture, by the path of its image.
struct Icon : TypedValue<std::string> {
    BOOST_DESCRIBE_CLASS(Icon, (TypedValue<std::string>), (), (), ())
};
/// An object template, by the name of its builder.
struct Model : TypedValue<std::string> {
    BOOST_DESCRIBE_CLASS(Model, (TypedValue<std::string>), (), (), ())
};
struct Notification : Object, ICompositeConfigPart {
    BOOST_DESCRIBE_CLASS(Notification, (Object, ICompositeConfigPart), (), (), ())
};
struct Bestseller : Object, ICompositeConfigPart {
    BOOST_DESCRIBE_CLASS(Bestseller, (Object, ICompositeConfigPart), (), (), ())
};

}  // namespace Velmora::Configs
