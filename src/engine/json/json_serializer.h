#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/json/json_fwd.h"
#include "engine/json/json_options.h"
#include "engine/reflect/shape_of.h"

class Object;
class Type;

/// Turns described values into JSON and back, by their shapes; nobody writes a converter by hand.
///
/// Members keep their declaration order. Reading fills the value it is given: members the document lacks keep
/// what they had, unknown members are ignored, lists and sets are replaced, dictionaries receive the entries the
/// document has. Floats are written in the shortest text that reads back to the same `float`, dates in ISO form
/// without trailing zeros of the fraction, enums as their numbers. A value held through an owning pointer whose class
/// differs from the declared one starts with `"$type": "Dotted.Name, Game"`; on reading, a `$type` is honoured only
/// for a registered class below the declared one. Where the declared class is abstract, a value that cannot be read is
/// logged and left null, so one unknown reward does not cost the player the whole record.
///
/// Errors are `JsonException`s that name the file and the member.
class JsonSerializer {
public:
    /// The reader refuses documents nested deeper than this.
    static constexpr int MaxDepth = 128;

    explicit JsonSerializer(JsonOptions options = {});

    const JsonOptions& Options() const { return _options; }

    template <class T>
    std::string Write(const T& value) const {
        return WriteText(&value, ShapeOf<T>());
    }
    /// A default `T`, filled from the text.
    template <class T>
    T Read(std::string_view text) const {
        T value{};
        ReadText(text, &value, ShapeOf<T>());
        return value;
    }
    template <class T>
    void Populate(std::string_view text, T& value) const {
        ReadText(text, &value, ShapeOf<T>());
    }

    std::string WriteText(const void* value, const ValueShape& shape) const;
    void ReadText(std::string_view text, void* value, const ValueShape& shape) const;

    /// The tree forms, for callers that edit the document around the value (the save files' metadata).
    JsonValue ToJson(const void* value, const ValueShape& shape) const;
    void FromJson(const JsonValue& json, void* value, const ValueShape& shape) const;
    /// By the object's own class, which must be registered; the root carries no `$type`.
    JsonValue ToJson(const Object& object) const;
    void FromJson(const JsonValue& json, Object& object) const;
    /// A new object of `type`, or of the class that the document's `$type` names when that is registered and below
    /// `type`; null for JSON null.
    std::unique_ptr<Object> Create(const JsonValue& json, const Type& type) const;

    /// Text of a tree, in the options' layout.
    std::string Dump(const JsonValue& json) const;
    /// Throws `JsonException` for text that is not one JSON value, or that nests deeper than `MaxDepth`.
    static JsonValue Parse(std::string_view text, std::string_view fileName = {});

    /// "Dotted.Name, Game": how `$type` names a class.
    static std::string TypeNameOf(const Type& type);
    /// The registered class that a `$type` text names: the text as written, else the part before its first comma.
    static const Type* FindType(std::string_view typeName);

private:
    JsonOptions _options;
};
