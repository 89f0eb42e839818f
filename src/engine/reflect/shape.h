#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class Object;
class Type;
struct Shape;
struct ValueShape;

/// What a stored value is, as far as the serializer, the save merger and the table binding care.
enum class ValueKind {
    Bool,
    Integer,
    Float,
    Text,
    Enum,
    DateTime,
    TimeSpan,
    /// `std::optional`: absent is JSON null.
    Optional,
    /// Vectors, deques, fixed arrays and sets.
    List,
    /// Maps keyed by text, numbers or enums; stored as a JSON object.
    Dictionary,
    /// A described class held by value.
    Record,
    /// A `unique_ptr` or `shared_ptr`: null, a record, or for classes of `Object` any registered class below the
    /// declared one, which is then stored with its `$type`.
    Owned,
    /// A plain pointer to an object that someone else owns, such as a configuration; stored as the target's id.
    Reference,
    /// A `JsonFragment`: any JSON, kept as it is.
    Fragment,
};

/// A note that a class attaches to one of its members for a reader other than the serializer: a table column, a
/// merge rule. Readers find theirs with `MemberShape::Find<T>()`.
struct MemberAttribute {
    virtual ~MemberAttribute() = default;
};

using ShapeGetter = const ValueShape& (*)();

struct EnumValue {
    std::string name;
    std::int64_t value;
};

/// One member of a record and how to reach it in an instance.
struct MemberShape {
    /// As written in the code.
    std::string name;
    /// As stored; the code name unless the class gives another.
    std::string jsonName;
    /// False for members that the class keeps out of files; the table binding may still fill them.
    bool serialized = true;
    /// Left out of files while it is null, rather than written as null.
    bool omitWhenNull = false;
    std::vector<std::shared_ptr<const MemberAttribute>> attributes;

    const ValueShape& Value() const { return _shape(); }
    void* In(void* record) const { return _address(record); }
    const void* In(const void* record) const { return _address(const_cast<void*>(record)); }

    template <class A>
    const A* Find() const {
        for (const auto& attribute : attributes)
            if (auto* found = dynamic_cast<const A*>(attribute.get())) return found;
        return nullptr;
    }

    // Set once when the shape is built. The value's shape is fetched late so that a record may hold itself.
    ShapeGetter _shape = nullptr;
    void* (*_address)(void* record) = nullptr;
};

/// The members of a described class in declaration order, those of its bases first. Made by `ShapeOf<T>()` and kept
/// by the type registry for the classes that data may name.
struct Shape {
    /// Without namespaces: "PersistentData".
    std::string name;
    const std::type_info* cppType = nullptr;
    bool isObject = false;
    bool isAbstract = false;
    std::vector<MemberShape> members;

    /// By code name or stored name; null when there is none.
    const MemberShape* Find(std::string_view memberName) const;

    /// For classes of `Object`: from an object of this class (or one below it) to the address its members are
    /// measured from, and back.
    void* (*fromObject)(Object*) = nullptr;
    Object* (*toObject)(void*) = nullptr;
};

/// The shape of any storable value. Which of the operations are set depends on `kind`; each takes the address of a
/// value of exactly `cppType`. Built once per C++ type by `ShapeOf<T>()` (engine/reflect/shape_of.h).
struct ValueShape {
    ValueKind kind = ValueKind::Record;
    const std::type_info* cppType = nullptr;
    /// For messages: "int", "float", "string", "List<Item>", the record's or enum's own name.
    std::string name;

    // Integer, Enum (its underlying type) and Float: the width in bytes and whether it is signed.
    int bytes = 0;
    bool isSigned = false;
    /// Enum: the described enumerators, in order; empty when the enum is not described.
    std::vector<EnumValue> enumValues;

    // Bool.
    bool (*getBool)(const void*) = nullptr;
    void (*setBool)(void*, bool) = nullptr;
    // Integer and Enum. The setters return false for a number that the type cannot hold, and leave the value.
    std::int64_t (*getSigned)(const void*) = nullptr;
    std::uint64_t (*getUnsigned)(const void*) = nullptr;
    bool (*setSigned)(void*, std::int64_t) = nullptr;
    bool (*setUnsigned)(void*, std::uint64_t) = nullptr;
    // Float.
    double (*getFloat)(const void*) = nullptr;
    void (*setFloat)(void*, double) = nullptr;
    // Text.
    const std::string& (*getText)(const void*) = nullptr;
    void (*setText)(void*, std::string) = nullptr;
    // DateTime, TimeSpan and Fragment need no operations: the address is of a `DateTime`, `TimeSpan` or
    // `JsonFragment`.

    /// Optional, List, Owned and Reference: the shape of what they hold (Owned and Reference: only when the declared
    /// class is described). Dictionary: of its values.
    ShapeGetter element = nullptr;
    /// Dictionary: of its keys.
    ShapeGetter key = nullptr;

    // Optional.
    bool (*has)(const void*) = nullptr;
    /// Makes a default value when there is none and gives its address.
    void* (*emplace)(void*) = nullptr;
    void* (*valueOf)(void*) = nullptr;
    /// Optional, List, Dictionary and Owned: empties it. Reference: makes it null. Record: back to its default.
    void (*reset)(void*) = nullptr;

    // List.
    bool fixedSize = false;
    /// Fixed-size lists: how many items they hold.
    std::size_t fixedCount = 0;
    bool isSet = false;
    std::size_t (*size)(const void*) = nullptr;
    void (*forEach)(const void*, const std::function<void(const void* item)>&) = nullptr;
    /// Replaces the content with `count` default items, each passed to `fill` before it is stored. A fixed-size list
    /// keeps its length: items past `count` are reset, and a larger `count` throws `ArgumentException`.
    void (*assign)(void*, std::size_t count, const std::function<void(void* item, std::size_t index)>& fill) = nullptr;
    /// Lists that are neither sets nor fixed: grows with default items or drops the last ones.
    void (*resize)(void*, std::size_t count) = nullptr;
    /// Lists that are not sets: the item at `index`, which must be below the size.
    void* (*at)(void*, std::size_t index) = nullptr;

    // Dictionary. Keys are passed as text: names for described enums, digits for numbers.
    void (*forEachEntry)(const void*, const std::function<void(std::string_view key, const void* value)>&) = nullptr;
    /// The value under `key`, added with its default when absent. Throws `FormatException` for text that is not a key.
    void* (*entry)(void*, std::string_view key) = nullptr;

    // Record.
    const Shape* record = nullptr;

    // Owned and Reference.
    /// The declared class, for the `$type` rules.
    const Type& (*declaredType)() = nullptr;
    bool pointeeIsObject = false;
    bool pointeeIsAbstract = false;
    /// The object pointed at, or null; only when the declared class is an `Object` or an interface of one.
    Object* (*getObject)(const void*) = nullptr;
    /// The address of the declared class's part of what is pointed at, or null.
    const void* (*pointee)(const void*) = nullptr;
    /// Owned: replaces the value by a new default one of the declared class and gives its address; null when the
    /// class is abstract.
    void* (*emplaceDeclared)(void*) = nullptr;
    /// Owned: takes `object` when it is of the declared class; otherwise returns false and leaves it.
    bool (*adopt)(void*, std::unique_ptr<Object>& object) = nullptr;
    /// Reference: points at `object` when it is of the declared class (null always is); otherwise returns false.
    bool (*link)(void*, Object* object) = nullptr;

    bool IsSimple() const { return kind <= ValueKind::TimeSpan; }
    bool IsNumber() const { return kind == ValueKind::Integer || kind == ValueKind::Float; }
    /// Through optionals to what they hold.
    const ValueShape& Unwrapped() const { return kind == ValueKind::Optional ? element().Unwrapped() : *this; }
};

/// The name without namespaces, enclosing classes or template arguments, as messages and keys use it.
std::string SimpleNameOf(const std::type_info& type);
