/*
 * Picks one kind for a C++ type at compile time and fills a `ValueShape` with operations on a
 * `void*`, so that code without templates can read, write and walk values. `ShapeOf` gets the
 * shape from `Build`; for a described class that shape also points to the `Shape` which
 * `BuildRecord` makes from the members. Both are function-local statics, made on first use and
 * shared afterwards. Members, elements and keys are held as pointers to `ShapeOf` functions, which
 * lets a class refer to itself. The `void*` must point to exactly the type the shape was built
 * for.
 */
#pragma once

// Builds the shape of a C++ type from what the compiler and Boost.Describe know. Include it where shapes are made
// (the type registry, typed JSON calls), not in widely included headers.

#include <array>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/date_time.h"
#include "engine/core/exceptions.h"
#include "engine/json/json_fragment.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/shape.h"
#include "engine/reflect/type.h"

// Declared ahead because the code below takes the address of `ShapeOf<V>` for members and elements
// before its definition.
template <class T>
const ValueShape& ShapeOf();

namespace shape_detail {

// Matches templates whose parameters are all types. `std::array` takes a number as well, so it has
// its own test below.
template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsInstanceOf<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool IsStdArray = false;
template <class T, std::size_t N>
inline constexpr bool IsStdArray<std::array<T, N>> = true;

/// The number an integer or enum is stored as.
template <class T>
struct NumberOf {
    using type = T;
};
// The constraint keeps `std::underlying_type_t` away from types that are not enums, for which it
// does not compile.
template <class T>
    requires std::is_enum_v<T>
struct NumberOf<T> {
    using type = std::underlying_type_t<T>;
};

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

// `map[key]` asks for a default-constructible mapped value, which `entry` relies on.
// `std::multimap` has no such operator and does not match.
template <class T>
concept MapLike = requires(T map, typename T::key_type key) {
    typename T::mapped_type;
    map.clear();
    map[key];
    map.begin()->second;
};

// Maps can also insert their `value_type`, so they have to be ruled out by name.
template <class T>
concept SetLike = !MapLike<T> && requires(T set, typename T::value_type item) {
    typename T::key_type;
    set.clear();
    set.insert(std::move(item));
};

// A string has `push_back` too, but it is a single text value and not a list of characters.
template <class T>
concept SequenceLike = !std::same_as<T, std::string> && requires(T list, typename T::value_type item) {
    list.clear();
    list.push_back(std::move(item));
    list.size();
};

// A static `Annotate` inherited from a base also matches, so a derived class without its own gets
// the notes of its base.
template <class T>
concept Annotated = requires(ShapeNotes& notes) { T::Annotate(notes); };

/// Pointers to these are links or polymorphic values.
template <class T>
concept ObjectLike = std::derived_from<T, Object> || std::is_polymorphic_v<T>;

// Upcasts when `T` is known to derive from `Object`, asks at run time when `T` is merely
// polymorphic, and otherwise gives null. A null pointer stays null.
template <class T>
Object* AsObject(T* value) {
    if constexpr (std::derived_from<T, Object>)
        return const_cast<Object*>(static_cast<const Object*>(value));
    else if constexpr (std::is_polymorphic_v<T>)
        return const_cast<Object*>(dynamic_cast<const Object*>(value));
    else
        return nullptr;
}

// Null for an object of another class, which `adopt` and `link` take as a refusal. `T` may also be
// an interface that does not derive from `Object`, as `dynamic_cast` can cross between bases.
template <class T>
T* Downcast(Object* object) {
    if (!object) return nullptr;
    if constexpr (std::derived_from<T, Object> && !std::is_polymorphic_v<T>)
        return static_cast<T*>(object);
    else
        return dynamic_cast<T*>(object);
}

// Text for a dictionary key: a string as it is, an enum by its described name, anything else as a
// decimal number. An enum value without a name falls back to its number, so `KeyFromText` can read
// it again.
template <class T>
std::string KeyText(const T& key) {
    if constexpr (std::same_as<T, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            std::string name;
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto e) {
                // When two enumerators share a value, the first one described gives the name.
                if (name.empty() && e.value == key) name = e.name;
            });
            if (!name.empty()) return name;
        }
        return std::to_string(std::underlying_type_t<T>(key));
    } else {
        return std::to_string(key);
    }
}

// The reverse of `KeyText`. Enums are matched by name first, then read as a number, which need not
// belong to a described enumerator.
template <class T>
T KeyFromText(std::string_view text) {
    if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else {
        using Number = typename NumberOf<T>::type;
        if constexpr (std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value) {
            std::optional<T> found;
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto e) {
                if (!found && text == e.name) found = e.value;
            });
            if (found) return *found;
        }
        Number number{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The number must use up the whole text and fit its type: "12a" stops at the "a" and is
        // refused, and so is "300" for an 8-bit key.
        if (error != std::errc() || end != text.data() + text.size())
            throw FormatException("'" + std::string(text) + "' is not a key of this dictionary");
        return T(number);
    }
}

// Shared by integers and enums, which differ only in the cast through `N`. `std::in_range` does
// not compile for `bool` or the character types, so a plain `char` cannot be stored this way.
template <class T>
void SetIntegerOperations(ValueShape& shape) {
    using N = typename NumberOf<T>::type;
    shape.bytes = sizeof(N);
    shape.isSigned = std::is_signed_v<N>;
    // An unsigned 64-bit value above the signed maximum comes out negative here; `isSigned` tells
    // which getter keeps the value.
    shape.getSigned = [](const void* v) { return std::int64_t(N(*static_cast<const T*>(v))); };
    shape.getUnsigned = [](const void* v) { return std::uint64_t(N(*static_cast<const T*>(v))); };
    shape.setSigned = [](void* v, std::int64_t n) {
        // Refuses instead of wrapping, and leaves the old value: 300 or -1 for a `uint8_t` returns
        // false.
        if (!std::in_range<N>(n)) return false;
        *static_cast<T*>(v) = T(N(n));
        return true;
    };
    shape.setUnsigned = [](void* v, std::uint64_t n) {
        // Covers numbers above the signed 64-bit maximum; 2^63 fits a `uint64_t` but is refused
        // for an `int64_t`.
        if (!std::in_range<N>(n)) return false;
        *static_cast<T*>(v) = T(N(n));
        return true;
    };
}

// Fills the shape from the public members that Boost.Describe lists, inherited ones included.
// Private and protected members do not appear.
template <class T>
void BuildRecord(Shape& shape) {
    shape.name = SimpleNameOf(typeid(T));
    shape.cppType = &typeid(T);
    shape.isObject = std::derived_from<T, Object>;
    shape.isAbstract = std::is_abstract_v<T>;
    if constexpr (std::derived_from<T, Object>) {
        shape.fromObject = [](Object* object) -> void* { return Downcast<T>(object); };
        // The cast may move the address when `Object` is not the first base, so a record pointer
        // and its `Object` pointer are not interchangeable as `void*`.
        shape.toObject = [](void* record) -> Object* { return static_cast<T*>(record); };
    }
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto descriptor) {
        using D = decltype(descriptor);
        using M = std::remove_reference_t<decltype(std::declval<T&>().*D::pointer)>;
        // The address of a const member does not convert to the plain `void*` that `_address`
        // returns, so such members are left out.
        if constexpr (!std::is_const_v<M>) {
            MemberShape& member = shape.members.emplace_back();
            member.name = member.jsonName = D::name;
            // Stored as a function and not called here. A `Node` with a `std::vector<Node>` member
            // would otherwise ask for the shape of `Node` while that static is still being built.
            member._shape = &ShapeOf<M>;
            member._address = [](void* record) -> void* { return &(static_cast<T*>(record)->*D::pointer); };
        }
    });
    // Runs last, when the members are in place for the notes to work on.
    if constexpr (Annotated<T>) {
        ShapeNotes notes(shape);
        T::Annotate(notes);
    }
}

template <class T>
const Shape& RecordShapeOf() {
    // The static is set up once even when threads race for it, and its address stays valid, so
    // `ValueShape::record` and `Type` can keep a pointer.
    static const Shape shape = [] {
        Shape built;
        BuildRecord<T>(built);
        return built;
    }();
    return shape;
}

// The order of the branches decides the kind. `bool` comes before the integers because it is one
// of them, maps come before sets and lists, and described classes come last so that the special
// types keep their own kinds.
template <class T>
ValueShape Build() {
    ValueShape shape;
    shape.cppType = &typeid(T);
    if constexpr (std::same_as<T, bool>) {
        shape.kind = ValueKind::Bool;
        shape.name = "bool";
        shape.bytes = 1;
        shape.getBool = [](const void* v) { return *static_cast<const bool*>(v); };
        shape.setBool = [](void* v, bool b) { *static_cast<bool*>(v) = b; };
    } else if constexpr (std::is_integral_v<T>) {
        shape.kind = ValueKind::Integer;
        // The name carries the width in bits: a 4-byte signed type gives "int32", a 1-byte
        // unsigned one "uint8".
        shape.name = (std::is_signed_v<T> ? "int" : "uint") + std::to_string(8 * sizeof(T));
        SetIntegerOperations<T>(shape);
    } else if constexpr (std::is_floating_point_v<T>) {
        shape.kind = ValueKind::Float;
        shape.name = sizeof(T) == 4 ? "float" : "double";
        shape.bytes = sizeof(T);
        shape.isSigned = true;
        shape.getFloat = [](const void* v) { return double(*static_cast<const T*>(v)); };
        // Narrows without a range check; `ValueText` tests the range of a 4-byte float before it
        // calls this.
        shape.setFloat = [](void* v, double d) { *static_cast<T*>(v) = T(d); };
    } else if constexpr (std::same_as<T, std::string>) {
        shape.kind = ValueKind::Text;
        shape.name = "string";
        shape.getText = [](const void* v) -> const std::string& { return *static_cast<const std::string*>(v); };
        shape.setText = [](void* v, std::string text) { *static_cast<std::string*>(v) = std::move(text); };
    } else if constexpr (std::same_as<T, DateTime>) {
        // Dates, spans and fragments get no accessors here. Code that handles these kinds casts
        // the `void*` to the type itself, as `ValueText::Set` does for the first two.
        shape.kind = ValueKind::DateTime;
        shape.name = "DateTime";
    } else if constexpr (std::same_as<T, TimeSpan>) {
        shape.kind = ValueKind::TimeSpan;
        shape.name = "TimeSpan";
    } else if constexpr (std::same_as<T, JsonFragment>) {
        shape.kind = ValueKind::Fragment;
        shape.name = "JSON";
    } else if constexpr (std::is_enum_v<T>) {
        shape.kind = ValueKind::Enum;
        shape.name = SimpleNameOf(typeid(T));
        SetIntegerOperations<T>(shape);
        // An enum that is not described keeps an empty list and can then be set by number only.
        if constexpr (boost::describe::has_describe_enumerators<T>::value)
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto e) {
                shape.enumValues.push_back({e.name, std::int64_t(std::underlying_type_t<T>(e.value))});
            });
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        using V = typename T::value_type;
        shape.kind = ValueKind::Optional;
        // The element's shape is needed at once for its name, so it is completed before this one:
        // `std::optional<int32_t>` becomes "int32?".
        shape.name = ShapeOf<V>().name + "?";
        shape.element = &ShapeOf<V>;
        shape.has = [](const void* v) { return static_cast<const T*>(v)->has_value(); };
        // Keeps a value that is already there, so that it can be updated in place; only an empty
        // optional gets a new default one.
        shape.emplace = [](void* v) -> void* {
            auto& optional = *static_cast<T*>(v);
            if (!optional) optional.emplace();
            return &*optional;
        };
        // Unlike `emplace`, this never creates a value: an empty optional gives null.
        shape.valueOf = [](void* v) -> void* {
            auto& optional = *static_cast<T*>(v);
            return optional ? &*optional : nullptr;
        };
        shape.reset = [](void* v) { static_cast<T*>(v)->reset(); };
    } else if constexpr (IsStdArray<T>) {
        using V = typename T::value_type;
        shape.kind = ValueKind::List;
        shape.name = ShapeOf<V>().name + "[" + std::to_string(std::tuple_size_v<T>) + "]";
        shape.element = &ShapeOf<V>;
        shape.fixedSize = true;
        shape.fixedCount = std::tuple_size_v<T>;
        shape.size = [](const void*) { return std::tuple_size_v<T>; };
        shape.forEach = [](const void* v, const std::function<void(const void*)>& visit) {
            for (const V& item : *static_cast<const T*>(v)) visit(&item);
        };
        shape.assign = [](void* v, std::size_t count, const std::function<void(void*, std::size_t)>& fill) {
            // Fewer items than the size are accepted. Two items for an array of three leave the
            // third at its default, not at its old value.
            if (count > std::tuple_size_v<T>)
                throw ArgumentException(fmt::format("{} items do not fit in {}", count, std::tuple_size_v<T>));
            // Filled aside and moved in at the end, so an exception from `fill` leaves the old
            // array whole.
            T items{};
            for (std::size_t i = 0; i < count; i++) fill(&items[i], i);
            *static_cast<T*>(v) = std::move(items);
        };
        // The index is not checked; it must be below `fixedCount`.
        shape.at = [](void* v, std::size_t index) -> void* { return &(*static_cast<T*>(v))[index]; };
        shape.reset = [](void* v) { *static_cast<T*>(v) = T{}; };
    } else if constexpr (MapLike<T>) {
        using K = typename T::key_type;
        using V = typename T::mapped_type;
        shape.kind = ValueKind::Dictionary;
        shape.name = "Dictionary<" + ShapeOf<K>().name + ", " + ShapeOf<V>().name + ">";
        shape.key = &ShapeOf<K>;
        shape.element = &ShapeOf<V>;
        shape.size = [](const void* v) { return std::size_t(static_cast<const T*>(v)->size()); };
        shape.forEachEntry = [](const void* v, const std::function<void(std::string_view, const void*)>& visit) {
            // The key text is a temporary, so the view is valid only during the visit; a visitor
            // that keeps it must copy it.
            for (const auto& [key, value] : *static_cast<const T*>(v)) visit(KeyText(key), &value);
        };
        // Finds the entry or creates it with a default value. For a described enum, the name and
        // the number of one value lead to the same entry. Throws `FormatException` when the text
        // is not a key.
        shape.entry = [](void* v, std::string_view key) -> void* {
            return &(*static_cast<T*>(v))[KeyFromText<K>(key)];
        };
        shape.reset = [](void* v) { static_cast<T*>(v)->clear(); };
    } else if constexpr (SetLike<T> || SequenceLike<T>) {
        using V = typename T::value_type;
        shape.kind = ValueKind::List;
        shape.isSet = SetLike<T>;
        shape.name = (SetLike<T> ? "Set<" : "List<") + ShapeOf<V>().name + ">";
        shape.element = &ShapeOf<V>;
        shape.size = [](const void* v) { return std::size_t(static_cast<const T*>(v)->size()); };
        shape.forEach = [](const void* v, const std::function<void(const void*)>& visit) {
            for (const V& item : *static_cast<const T*>(v)) visit(&item);
        };
        shape.assign = [](void* v, std::size_t count, const std::function<void(void*, std::size_t)>& fill) {
            // The new items replace the old ones only after the last `fill` has succeeded.
            T items;
            for (std::size_t i = 0; i < count; i++) {
                V item{};
                // The item is filled before it goes in, because items inside a set cannot be
                // changed. Equal items merge in a set that keeps them unique, so its size can end
                // below `count`.
                fill(&item, i);
                if constexpr (SetLike<T>)
                    items.insert(std::move(item));
                else
                    items.push_back(std::move(item));
            }
            *static_cast<T*>(v) = std::move(items);
        };
        // A set has neither operation: its items have no settable position and must not change in
        // place.
        if constexpr (!SetLike<T>) {
            shape.resize = [](void* v, std::size_t count) { static_cast<T*>(v)->resize(count); };
            // `std::next` also serves containers without random access, where it walks from the
            // start. The index must be below the size.
            shape.at = [](void* v, std::size_t index) -> void* {
                return &*std::next(static_cast<T*>(v)->begin(), std::ptrdiff_t(index));
            };
        }
        shape.reset = [](void* v) { static_cast<T*>(v)->clear(); };
    } else if constexpr (IsInstanceOf<T, std::unique_ptr> || IsInstanceOf<T, std::shared_ptr>) {
        using P = typename T::element_type;
        // `adopt` may put a derived object into the `unique_ptr`, which deletes it through `P*`. A
        // `shared_ptr` remembers how to delete its object and is exempt.
        static_assert(
            !IsInstanceOf<T, std::unique_ptr> || !std::is_polymorphic_v<P> || std::has_virtual_destructor_v<P>,
            "a polymorphic value owned through a unique_ptr needs a virtual destructor");
        shape.kind = ValueKind::Owned;
        shape.name = SimpleNameOf(typeid(P));
        // Set only for a described class, since `ShapeOf` would not compile for another one. It is
        // a function again, so a class may own another of its own type.
        if constexpr (Described<P>) shape.element = &ShapeOf<P>;
        shape.declaredType = []() -> const Type& { return TypeOf<P>(); };
        shape.pointeeIsObject = ObjectLike<P>;
        shape.pointeeIsAbstract = std::is_abstract_v<P>;
        // This and `pointee` can give different addresses for the same value: one points to its
        // `Object` part, the other to its `P` part.
        shape.getObject = [](const void* v) { return AsObject(static_cast<const T*>(v)->get()); };
        shape.pointee = [](const void* v) -> const void* { return static_cast<const T*>(v)->get(); };
        shape.reset = [](void* v) { static_cast<T*>(v)->reset(); };
        // Makes a value of the declared class itself. Returns null and leaves the pointer alone
        // when that class is abstract or has no default constructor, so callers must test the
        // result.
        shape.emplaceDeclared = [](void* v) -> void* {
            if constexpr (std::is_abstract_v<P> || !std::is_default_constructible_v<P>) {
                return nullptr;
            } else {
                auto& pointer = *static_cast<T*>(v);
                pointer = T(new P());
                return pointer.get();
            }
        };
        if constexpr (ObjectLike<P>)
            shape.adopt = [](void* v, std::unique_ptr<Object>& object) {
                // A null object or one of another class returns false, and the caller's `object`
                // still owns it. After true, `object` is empty.
                P* value = Downcast<P>(object.get());
                if (!value) return false;
                if constexpr (IsInstanceOf<T, std::shared_ptr>) {
                    // The object is released through its own class, whatever the declared one is.
                    std::shared_ptr<Object> owner(std::move(object));
                    *static_cast<T*>(v) = std::shared_ptr<P>(owner, value);
                } else {
                    // The `release` that follows must stay, or both pointers would delete the same
                    // object.
                    static_cast<T*>(v)->reset(value);
                    (void)object.release();
                }
                return true;
            };
    } else if constexpr (std::is_pointer_v<T> && ObjectLike<std::remove_cv_t<std::remove_pointer_t<T>>>) {
        using P = std::remove_cv_t<std::remove_pointer_t<T>>;
        // A raw pointer is a link that owns nothing: `reset` clears it without deleting, and there
        // is no way to create a value through it.
        shape.kind = ValueKind::Reference;
        shape.name = SimpleNameOf(typeid(P));
        if constexpr (Described<P>) shape.element = &ShapeOf<P>;
        shape.declaredType = []() -> const Type& { return TypeOf<P>(); };
        shape.pointeeIsObject = true;
        shape.pointeeIsAbstract = std::is_abstract_v<P>;
        shape.getObject = [](const void* v) { return AsObject(*static_cast<const T*>(v)); };
        shape.pointee = [](const void* v) -> const void* { return *static_cast<const T*>(v); };
        shape.reset = [](void* v) { *static_cast<T*>(v) = nullptr; };
        shape.link = [](void* v, Object* object) {
            // A null object is a valid link and stores null. An object of the wrong class returns
            // false and leaves the old link.
            P* value = Downcast<P>(object);
            if (object && !value) return false;
            *static_cast<T*>(v) = value;
            return true;
        };
    } else if constexpr (Described<T>) {
        shape.kind = ValueKind::Record;
        // Can be built at once, as the record holds its members' shapes only as functions.
        shape.record = &RecordShapeOf<T>();
        shape.name = shape.record->name;
        // Otherwise `reset` stays unset, so callers must test it before use.
        if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>)
            shape.reset = [](void* v) { *static_cast<T*>(v) = T{}; };
    } else {
        // Reached only when `T` is not described, so it stops the build for a type that no branch
        // takes. The condition depends on `T` to make it fire only then.
        static_assert(Described<T>, "a stored class must be described with BOOST_DESCRIBE_STRUCT or _CLASS");
    }
    return shape;
}

}  // namespace shape_detail

/// The shape of `T`, made once on first use.
template <class T>
const ValueShape& ShapeOf() {
    // `Build` may call `ShapeOf` for an element or key, but records and pointers do not ask for
    // their members or targets here, so a static never waits on itself.
    static const ValueShape shape = shape_detail::Build<T>();
    return shape;
}

/// The members of a described class; null for any other type.
template <class T>
const Shape* RecordShapeOf() {
    // The inner function compiles only for described classes; this test lets `TypeRegistry::Add`
    // pass in a class of either sort.
    if constexpr (shape_detail::Described<T>)
        return &shape_detail::RecordShapeOf<T>();
    else
        return nullptr;
}
