#pragma once

#include <typeinfo>

#include "engine/core/exceptions.h"
#include "engine/reflect/shape.h"

/// Reading and writing a record's member through its shape, as the table binding and debug tools reach members they
/// know only by name. Every member a shape lists is a stored field, so each one has a type, can be written, and is
/// reached in place; the typed forms check that the member holds exactly the type asked for.
namespace MemberInfoExtensions {

inline const ValueShape& GetMemberType(const MemberShape& member) {
    return member.Value();
}

inline bool GetCanWrite(const MemberShape& /*member*/) {
    return true;
}

/// The member's value in `source`, a record of the class whose shape lists the member.
inline void* GetValue(const MemberShape& member, void* source) {
    if (!source) throw ArgumentException("source must not be null (source)");
    return member.In(source);
}
inline const void* GetValue(const MemberShape& member, const void* source) {
    if (!source) throw ArgumentException("source must not be null (source)");
    return member.In(source);
}

namespace detail {
template <class T>
void CheckType(const MemberShape& member) {
    const std::type_info* held = member.Value().cppType;
    if (!held || *held != typeid(T))
        throw InvalidCastException("the member '" + member.name + "' holds a " + member.Value().name +
                                   ", not the type asked for");
}
}  // namespace detail

template <class T>
const T& GetValue(const MemberShape& member, const void* source) {
    detail::CheckType<T>(member);
    return *static_cast<const T*>(GetValue(member, source));
}

template <class T>
void SetValue(const MemberShape& member, void* target, T value) {
    detail::CheckType<T>(member);
    if (!target) throw ArgumentException("target must not be null (target)");
    *static_cast<T*>(member.In(target)) = std::move(value);
}

}  // namespace MemberInfoExtensions
