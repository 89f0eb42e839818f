/*
 * Converts C++ values to JSON trees and back by following ValueShape and Shape descriptions
 * instead of code for each class. Writer and Reader both build on Walk, which tracks the path for
 * error messages and bounds the depth; their Value methods switch on the kind of value and call
 * themselves for members, items and owned objects. Text is parsed into a tree first, and the tree
 * is then read into a value that exists already, so members missing from the JSON keep what they
 * hold. A failure throws JsonException and leaves the members read before it changed.
 */
#include "engine/json/json_serializer.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/json/json_exception.h"
#include "engine/json/json_fragment.h"
#include "engine/json/json_value.h"
#include "engine/reflect/type.h"
#include "engine/reflect/type_registry.h"

namespace {

// Written after the class name in `$type`, as in "Name, Game"; FindType can drop it again.
constexpr std::string_view ModuleName = "Game";
// `$type` is written and read here, `$Type` is only read. They differ in case alone, so the
// lookups must stay case-sensitive.
constexpr std::string_view TypeMember = "$type";
constexpr std::string_view MappedTypeMember = "$Type";

/// The shortest text that reads back to the same float, held as the double that text reads as, so that the tree
/// prints it the same way: 0.1f is stored as 0.1, not 0.100000001490116.
JsonValue ShortestFloat(float value) {
    // Ample for the shortest form of any finite float; Writer sends the non-finite ones to
    // NonFinite before it gets here.
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

// JSON has no number for these, so they are stored as text that Reader::Float recognizes. NaN must
// be tested first: it is not greater than zero and would otherwise come out as "-Infinity".
JsonValue NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// Lists, objects and text are named by kind, so that a message does not carry their whole content;
// numbers are printed: "expected a list, not 5".
std::string Describe(const JsonValue& json) {
    switch (json.type()) {
        case JsonValue::value_t::null: return "null";
        case JsonValue::value_t::object: return "an object";
        case JsonValue::value_t::array: return "a list";
        case JsonValue::value_t::string: return "text";
        case JsonValue::value_t::boolean: return json.get<bool>() ? "true" : "false";
        default: return json.dump();
    }
}

// The sizes are compared first because std::equal reads as many characters from `b` as `a` has.
// The casts are needed because tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

/// Holds where in the value the work is, for messages, and how deep it has gone.
class Walk {
public:
    Walk(const JsonOptions& options, std::string root) : options(options), _path(std::move(root)) {}

    [[noreturn]] void Fail(const std::string& problem) const { throw JsonException(options.fileName, _path, problem); }

    /// Runs `action` one step further down the value. The step is undone however the action ends, as a value that
    /// fails to read may be dropped and the walk go on.
    template <class Action>
    void Into(std::string_view step, bool member, Action&& action) {
        // Tested before the step is taken, so a refusal has nothing to undo and the message shows
        // the path of the enclosing value. The limit also ends the writing of a chain of owned
        // objects that leads back to itself.
        if (_depth >= JsonSerializer::MaxDepth)
            Fail(fmt::format("the value nests deeper than {} levels", JsonSerializer::MaxDepth));
        // The path only grows at its end, so cutting it to the old length restores it. The
        // destructor runs during an exception too, which Reader::Owned relies on when it drops a
        // value and goes on.
        struct Step {
            Walk& walk;
            std::size_t length;
            ~Step() {
                walk._path.resize(length);
                walk._depth--;
            }
        } undo{*this, _path.size()};
        _depth++;
        // Members are joined with a dot, indexes and keys are not: "Root", then member "Items",
        // item 2 and member "Id" give "Root.Items[2].Id".
        if (member && !_path.empty()) _path += '.';
        _path += step;
        action();
    }

    const JsonOptions& options;

private:
    std::string _path;
    int _depth = 0;
};

class Writer : public Walk {
public:
    using Walk::Walk;

    JsonValue Value(const void* value, const ValueShape& shape) {
        switch (shape.kind) {
            case ValueKind::Bool: return shape.getBool(value);
            case ValueKind::Integer:
            case ValueKind::Enum:
                // Enums are stored as numbers, not names; Reader::Enum accepts both. Signedness
                // picks the getter, so large unsigned values do not turn negative.
                if (shape.isSigned) return shape.getSigned(value);
                return shape.getUnsigned(value);
            case ValueKind::Float: {
                double number = shape.getFloat(value);
                if (!std::isfinite(number)) return NonFinite(number);
                // A four-byte value was only widened to double, so casting it back to float loses
                // nothing.
                return shape.bytes == 4 ? ShortestFloat(float(number)) : JsonValue(number);
            }
            case ValueKind::Text: return shape.getText(value);
            case ValueKind::DateTime: return static_cast<const DateTime*>(value)->ToTrimmedIsoString();
            case ValueKind::TimeSpan: return static_cast<const TimeSpan*>(value)->ToString();
            case ValueKind::Optional:
                if (!shape.has(value)) return nullptr;
                // The cast only satisfies the signature of valueOf: the contained value is read,
                // not changed.
                return Value(shape.valueOf(const_cast<void*>(value)), shape.element());
            case ValueKind::List: return List(value, shape);
            case ValueKind::Dictionary: return Dictionary(value, shape);
            case ValueKind::Record: return Record(value, *shape.record);
            case ValueKind::Owned: return Owned(value, shape);
            case ValueKind::Reference: return Reference(value, shape);
            case ValueKind::Fragment: return Fragment(*static_cast<const JsonFragment*>(value));
        }
        // Reached only for a kind that has no case above.
        Fail("cannot store a " + shape.name);
    }

    JsonValue Record(const void* record, const Shape& shape, const Type* namedType = nullptr) {
        JsonValue json = JsonValue::object();
        // Added before the members, and the tree keeps insertion order, so `$type` comes first in
        // the text.
        if (namedType) json[TypeMember] = JsonSerializer::TypeNameOf(*namedType);
        for (const MemberShape& member : shape.members) {
            if (!member.serialized) continue;
            Into(member.jsonName, true, [&] {
                // The value is built before the member is added, so a null marked omitWhenNull
                // leaves no trace. Other nulls are written out, and on reading they reach the
                // field, whereas an absent member would leave it alone.
                JsonValue value = Value(member.In(record), member.Value());
                if (!member.omitWhenNull || !value.is_null()) json[member.jsonName] = std::move(value);
            });
        }
        return json;
    }

private:
    // Parsing checks the stored text before it joins the tree. Only the problem is taken from the
    // error, since Fail adds the file name and the path of this member, which Parse does not know.
    JsonValue Fragment(const JsonFragment& fragment) {
        try {
            return JsonSerializer::Parse(fragment.Text());
        } catch (const JsonException& error) {
            Fail("the fragment cannot be stored: " + error.problem);
        }
    }

    JsonValue List(const void* list, const ValueShape& shape) {
        JsonValue json = JsonValue::array();
        const ValueShape& item = shape.element();
        std::size_t index = 0;
        shape.forEach(list, [&](const void* element) {
            Into(fmt::format("[{}]", index++), false, [&] { json.push_back(Value(element, item)); });
        });
        return json;
    }

    JsonValue Dictionary(const void* dictionary, const ValueShape& shape) {
        JsonValue json = JsonValue::object();
        const ValueShape& item = shape.element();
        shape.forEachEntry(dictionary, [&](std::string_view key, const void* element) {
            Into(fmt::format("[{}]", key), false, [&] { json[std::string(key)] = Value(element, item); });
        });
        return json;
    }

    // Chooses the description by what the pointer really holds. A pointee that is not an Object
    // uses the declared element shape. An Object of exactly the declared class is written without
    // `$type`, as the reader creates that class by default; a derived one is written by its own
    // shape and named, so that reading can create the same class.
    JsonValue Owned(const void* pointer, const ValueShape& shape) {
        const void* pointee = shape.pointee(pointer);
        if (!pointee) return nullptr;
        Object* object = shape.getObject ? shape.getObject(pointer) : nullptr;
        if (!object) {
            if (!shape.element) Fail(shape.name + " is not described");
            return Record(pointee, *shape.element().record);
        }
        const Type& type = object->GetType();
        const Type& declared = shape.declaredType();
        if (&type == &declared && shape.element) return Record(pointee, *shape.element().record);
        const Shape* own = type.GetShape();
        if (!own) {
            // Nothing describes the members, but the declared class is enough to create the object
            // again, so an empty object will do. A derived class without a shape is refused
            // instead.
            if (&type == &declared) return JsonValue::object();
            Fail("the class " + type.Name() + " is not registered");
        }
        // The member shapes work on a pointer to the concrete class, which fromObject gets from
        // the Object pointer; the two addresses can differ when a class has several bases.
        return Record(own->fromObject(object), *own, &type == &declared ? nullptr : &type);
    }

    // Stores the id of the target, never its content. A null link is written before the references
    // are asked for, so values whose links are all null can be stored without any.
    JsonValue Reference(const void* pointer, const ValueShape& shape) {
        Object* object = shape.getObject(pointer);
        if (!object) return nullptr;
        if (!options.references) Fail("links to objects cannot be stored without references to name them");
        std::optional<std::string> id = options.references->IdOf(*object);
        if (!id) return nullptr;
        return *id;
    }
};

class Reader : public Walk {
public:
    using Walk::Walk;

    void Value(const JsonValue& json, void* value, const ValueShape& shape) {
        switch (shape.kind) {
            case ValueKind::Bool:
                if (!json.is_boolean()) Fail("expected true or false, not " + Describe(json));
                shape.setBool(value, json.get<bool>());
                return;
            case ValueKind::Integer: Integer(json, value, shape); return;
            case ValueKind::Float: Float(json, value, shape); return;
            case ValueKind::Text: Text(json, value, shape); return;
            case ValueKind::Enum: Enum(json, value, shape); return;
            case ValueKind::DateTime:
                // The type test must come first: get_ref throws the JSON library's own exception
                // for a value that is not text, and that one carries no path.
                if (!json.is_string() ||
                    !DateTime::TryParse(json.get_ref<const std::string&>(), *static_cast<DateTime*>(value)))
                    Fail("expected a date, not " + Describe(json));
                return;
            case ValueKind::TimeSpan:
                if (!json.is_string() ||
                    !TimeSpan::TryParse(json.get_ref<const std::string&>(), *static_cast<TimeSpan*>(value)))
                    Fail("expected a time span, not " + Describe(json));
                return;
            case ValueKind::Optional:
                // Null empties the optional. Anything else is read into a newly emplaced value, so
                // members missing from the JSON do not keep what the old value held.
                if (json.is_null())
                    shape.reset(value);
                else
                    Value(json, shape.emplace(value), shape.element());
                return;
            case ValueKind::List: List(json, value, shape); return;
            case ValueKind::Dictionary: Dictionary(json, value, shape); return;
            case ValueKind::Record:
                // A record without a reset function keeps its present content when the JSON says
                // null.
                if (json.is_null()) {
                    if (shape.reset) shape.reset(value);
                    return;
                }
                if (!json.is_object()) Fail("expected an object, not " + Describe(json));
                Members(json, value, *shape.record);
                return;
            case ValueKind::Owned: Owned(json, value, shape); return;
            case ValueKind::Reference: Reference(json, value, shape); return;
            // Any JSON is accepted and kept as one line of text. Invalid UTF-8 is replaced, where
            // the default handling would throw.
            case ValueKind::Fragment:
                *static_cast<JsonFragment*>(value) =
                    JsonFragment(json.dump(-1, ' ', false, JsonValue::error_handler_t::replace));
                return;
        }
    }

    // Follows the shape, not the document: unknown JSON members are ignored and absent ones leave
    // their fields untouched, so a record can gain or lose members and still read older data.
    // Fields are filled in shape order, whatever the order in the JSON.
    void Members(const JsonValue& json, void* record, const Shape& shape) {
        for (const MemberShape& member : shape.members) {
            if (!member.serialized) continue;
            auto found = json.find(member.jsonName);
            if (found == json.end()) continue;
            Into(member.jsonName, true, [&] { Value(*found, member.In(record), member.Value()); });
        }
    }

    /// The class named by a `$Type` or `$type` member; null when there is none.
    const Type* NamedType(const JsonValue& json, const Type& declared) {
        // `$Type` wins when both members are present and is looked up only in the caller's
        // typeMappings.
        if (auto mapped = json.find(MappedTypeMember); mapped != json.end()) {
            // A name that is not text is matched by its JSON form, so `"$Type": 3` looks for the
            // mapping "3".
            std::string name = mapped->is_string() ? mapped->get<std::string>() : mapped->dump();
            auto found = options.typeMappings.find(name);
            if (found == options.typeMappings.end()) Fail("no class is mapped to '" + name + "'");
            return found->second;
        }
        auto named = json.find(TypeMember);
        if (named == json.end()) return nullptr;
        if (!named->is_string()) Fail("$type must be text");
        const std::string& name = named->get_ref<const std::string&>();
        const Type* type = JsonSerializer::FindType(name);
        if (!type) Fail("no class is registered as '" + name + "'");
        // A registered class can still be the wrong one for this field, so it must be the declared
        // class or derive from it.
        if (!type->IsA(declared)) Fail(fmt::format("'{}' is not a {}", name, declared.Name()));
        return type;
    }

private:
    // The parser yields unsigned for whole numbers from zero up, signed for negative ones, and
    // floating for those with a point or exponent. Unsigned is tested first because
    // is_number_integer is true for it as well. The setters report whether the value fits the
    // field: 300 is refused by an 8-bit one.
    void Integer(const JsonValue& json, void* value, const ValueShape& shape) {
        bool fits;
        if (json.is_number_unsigned()) {
            fits = shape.setUnsigned(value, json.get<std::uint64_t>());
        } else if (json.is_number_integer()) {
            fits = shape.setSigned(value, json.get<std::int64_t>());
        } else if (json.is_number_float()) {
            double number = json.get<double>();
            // 3.0 and 3e2 are accepted as 3 and 300, while 3.5 is an error and is not rounded. NaN
            // fails here too, as it is unequal to itself.
            if (number != std::trunc(number)) Fail("expected a whole number, not " + json.dump());
            // The bounds lie just inside the 64-bit signed range, about 9.22e18, and come before
            // the cast, because converting a double outside that range is undefined.
            fits = number >= -9.2e18 && number <= 9.2e18 && shape.setSigned(value, std::int64_t(number));
        } else {
            Fail("expected a number, not " + Describe(json));
        }
        if (!fits) Fail(fmt::format("{} does not fit in {}", json.dump(), shape.name));
    }

    // Besides numbers, only the three words that NonFinite writes are accepted; other text, even
    // "1.5", is an error.
    void Float(const JsonValue& json, void* value, const ValueShape& shape) {
        double number;
        if (json.is_number()) {
            // The largest float is 0x1.fffffep127, and the limit lies midway between it and 2^128.
            // The midpoint itself would round up, hence `>=`. So 3.4028235e38 is read and 3.5e38
            // is refused, while eight-byte fields skip the test.
            number = json.get<double>();
            // Past halfway to the next power of two, a float would round to infinity.
            if (shape.bytes == 4 && std::abs(number) >= 0x1.ffffffp127)
                Fail(fmt::format("{} does not fit in float", json.dump()));
        } else if (json == "NaN") {
            number = std::numeric_limits<double>::quiet_NaN();
        } else if (json == "Infinity" || json == "-Infinity") {
            number = json == "Infinity" ? HUGE_VAL : -HUGE_VAL;
        } else {
            Fail("expected a number, not " + Describe(json));
        }
        shape.setFloat(value, number);
    }

    // Numbers and booleans are taken as their JSON text: 5 becomes "5" and true becomes "true".
    // They are tested last because is_primitive also holds for null and text, which would be
    // stored as the word null or with quotes.
    void Text(const JsonValue& json, void* value, const ValueShape& shape) {
        // Text has no null of its own here: members that must tell null from empty are optional.
        if (json.is_string())
            shape.setText(value, json.get<std::string>());
        else if (json.is_null())
            shape.setText(value, {});
        else if (json.is_primitive())
            shape.setText(value, json.dump());
        else
            Fail("expected text, not " + Describe(json));
    }

    void Enum(const JsonValue& json, void* value, const ValueShape& shape) {
        // A number need not match a named value; it only has to fit.
        if (json.is_number()) {
            Integer(json, value, shape);
            return;
        }
        if (json.is_string()) {
            const std::string& text = json.get_ref<const std::string&>();
            // Exact names are tried before names in another case, so with both "On" and "ON"
            // defined, "ON" finds its own value, not the first that resembles it.
            for (bool exact : {true, false})
                for (const EnumValue& named : shape.enumValues)
                    if (exact ? named.name == text : EqualsIgnoringCase(named.name, text)) {
                        shape.setSigned(value, named.value);
                        return;
                    }
            // Digits in quotes are tried last, so a name always wins. The whole text must be
            // consumed: "2" is read as 2, "2x" is refused. `number` has a value only when `error`
            // is clear, so that is tested first.
            std::int64_t number;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error == std::errc() && end == text.data() + text.size() && shape.setSigned(value, number)) return;
            Fail(fmt::format("'{}' is not a {}", text, shape.name));
        }
        Fail("expected a number, not " + Describe(json));
    }

    void List(const JsonValue& json, void* value, const ValueShape& shape) {
        if (json.is_null()) {
            shape.reset(value);
            return;
        }
        if (!json.is_array()) Fail("expected a list, not " + Describe(json));
        // Too many items are an error, so that none is lost silently; fewer are allowed. With a
        // fixed count of 3, a list of 2 passes and one of 4 fails.
        if (shape.fixedSize && json.size() > shape.fixedCount)
            Fail(fmt::format("expected at most {} items, not {}", shape.fixedCount, json.size()));
        const ValueShape& item = shape.element();
        // `assign` gets the item count and supplies the place for each item, and the callback
        // reads the JSON item with the same index into it.
        shape.assign(value, json.size(), [&](void* element, std::size_t index) {
            Into(fmt::format("[{}]", index), false, [&] { Value(json[index], element, item); });
        });
    }

    // Only null resets the dictionary. An object is read key by key into the slots that `entry`
    // returns, with nothing cleared beforehand.
    void Dictionary(const JsonValue& json, void* value, const ValueShape& shape) {
        if (json.is_null()) {
            shape.reset(value);
            return;
        }
        if (!json.is_object()) Fail("expected an object, not " + Describe(json));
        const ValueShape& item = shape.element();
        for (const auto& [key, element] : json.items()) {
            Into(fmt::format("[{}]", key), false, [&] {
                void* slot;
                // Guards `entry` alone, which reports a key it cannot use by a FormatException
                // without a path. JsonException is a FormatException as well, so with Value inside
                // the block, errors from deeper down would be caught and get their path a second
                // time.
                try {
                    slot = shape.entry(value, key);
                } catch (const FormatException& error) {
                    Fail(error.what());
                }
                Value(element, slot, item);
            });
        }
    }

    void Owned(const JsonValue& json, void* value, const ValueShape& shape) {
        if (json.is_null()) {
            shape.reset(value);
            return;
        }
        // A pointee that is not an Object has no runtime class to name, so the declared type is
        // always created and any `$type` member is ignored.
        if (!shape.pointeeIsObject) {
            if (!json.is_object()) Fail("expected an object, not " + Describe(json));
            void* pointee = shape.emplaceDeclared(value);
            if (!pointee) Fail(shape.name + " cannot be created");
            if (shape.element) Members(json, pointee, *shape.element().record);
            return;
        }
        if (!shape.pointeeIsAbstract) {
            Polymorphic(json, value, shape);
            return;
        }
        // Where only a class of the data can say what the value is, a value that cannot be read is dropped, and
        // the rest of the record survives.
        try {
            Polymorphic(json, value, shape);
        } catch (const Exception& error) {
            // The message already names file and path. It is passed as an argument because braces
            // in it would otherwise be taken for format fields.
            Log::Error("{}", error.what());
            shape.reset(value);
        }
    }

    void Polymorphic(const JsonValue& json, void* value, const ValueShape& shape) {
        if (!json.is_object()) {
            // For an abstract class, a value that is not an object becomes null without a log
            // entry; Owned logs only what is thrown.
            if (shape.pointeeIsAbstract) {
                shape.reset(value);
                return;
            }
            Fail("expected an object, not " + Describe(json));
        }
        const Type& declared = shape.declaredType();
        const Type* type = NamedType(json, declared);
        if (!type && shape.pointeeIsAbstract) Fail("Type is not defined");
        // Without a name, or with the declared class named, the pointer creates its own pointee,
        // which is then filled in place.
        if (!type || type == &declared) {
            void* pointee = shape.emplaceDeclared(value);
            if (!pointee) Fail(declared.Name() + " cannot be created");
            if (shape.element) Members(json, pointee, *shape.element().record);
            return;
        }
        if (!type->CanCreate()) Fail(type->Name() + " cannot be created");
        // A derived object is filled before the field adopts it. If a member fails, this object is
        // destroyed and the field has not been touched by it.
        std::unique_ptr<Object> object = type->Create();
        if (const Shape* own = type->GetShape()) Members(json, own->fromObject(object.get()), *own);
        if (!shape.adopt(value, object)) Fail(fmt::format("{} is not a {}", type->Name(), declared.Name()));
    }

    // A link may be plain id text or an object with a text "Id". Any other value clears the link,
    // except an object that has `$Type` but no such "Id": that describes a new object, which a
    // link cannot own, so it is an error.
    void Reference(const JsonValue& json, void* value, const ValueShape& shape) {
        const JsonValue* id = &json;
        if (json.is_object()) {
            auto found = json.find("Id");
            id = found != json.end() && found->is_string() ? &*found : nullptr;
            if (!id && json.contains(MappedTypeMember)) Fail("a linked object cannot be made from its data");
        }
        if (!id || !id->is_string()) {
            shape.reset(value);
            return;
        }
        // Asked for only when there is an id to look up, so cleared links read without references.
        if (!options.references) Fail("links to objects cannot be read without references to find them");
        Object* target = options.references->Find(id->get_ref<const std::string&>(), shape.declaredType());
        if (!shape.link(value, target))
            Fail(fmt::format("'{}' is not a {}", id->get<std::string>(), shape.declaredType().Name()));
        // A linked object written out in full updates the shared one in place.
        if (target && json.is_object())
            if (const Shape* own = target->GetType().GetShape()) Members(json, own->fromObject(target), *own);
    }
};

// Fails before any walk has started, so the message has no path, only the file name and the class.
const Shape& ShapeOfObject(const Object& object, const JsonOptions& options) {
    const Shape* shape = object.GetType().GetShape();
    if (!shape)
        throw JsonException(options.fileName, "", "the class " + object.GetType().Name() + " is not registered");
    return *shape;
}

}  // namespace

JsonSerializer::JsonSerializer(JsonOptions options) : _options(std::move(options)) {}

std::string JsonSerializer::WriteText(const void* value, const ValueShape& shape) const {
    return Dump(ToJson(value, shape));
}

void JsonSerializer::ReadText(std::string_view text, void* value, const ValueShape& shape) const {
    FromJson(Parse(text, _options.fileName), value, shape);
}

// The shape's name is the root of the path, so messages start with the type that was stored.
JsonValue JsonSerializer::ToJson(const void* value, const ValueShape& shape) const {
    return Writer(_options, shape.name).Value(value, shape);
}

void JsonSerializer::FromJson(const JsonValue& json, void* value, const ValueShape& shape) const {
    Reader(_options, shape.name).Value(json, value, shape);
}

JsonValue JsonSerializer::ToJson(const Object& object) const {
    const Shape& shape = ShapeOfObject(object, _options);
    // No type name is passed, so the JSON does not say which class it came from, and whoever reads
    // it must supply the class. The const_cast only serves fromObject; Record does not change the
    // object.
    return Writer(_options, shape.name).Record(shape.fromObject(const_cast<Object*>(&object)), shape);
}

// Updates the object in place. If a member fails, those before it in shape order keep their new
// values.
void JsonSerializer::FromJson(const JsonValue& json, Object& object) const {
    const Shape& shape = ShapeOfObject(object, _options);
    Reader reader(_options, shape.name);
    if (!json.is_object()) reader.Fail("expected an object, not " + Describe(json));
    reader.Members(json, shape.fromObject(&object), shape);
}

// JSON null gives a null pointer. A class named in the JSON takes precedence over `type`, which
// can therefore be abstract as long as there is a name. A class without a shape comes back as it
// was created, with no members read.
std::unique_ptr<Object> JsonSerializer::Create(const JsonValue& json, const Type& type) const {
    if (json.is_null()) return nullptr;
    Reader reader(_options, std::string(type.ShortName()));
    if (!json.is_object()) reader.Fail("expected an object, not " + Describe(json));
    const Type* named = reader.NamedType(json, type);
    if (!named && !type.CanCreate()) reader.Fail("Type is not defined");
    const Type& made = named ? *named : type;
    if (!made.CanCreate()) reader.Fail(made.Name() + " cannot be created");
    std::unique_ptr<Object> object = made.Create();
    if (const Shape* shape = made.GetShape()) reader.Members(json, shape->fromObject(object.get()), *shape);
    return object;
}

// An indent of -1 puts everything on one line. Invalid UTF-8 in stored text is replaced, so a
// single bad string does not stop the whole document from being written.
std::string JsonSerializer::Dump(const JsonValue& json) const {
    return json.dump(_options.indented ? 2 : -1, ' ', false, JsonValue::error_handler_t::replace);
}

JsonValue JsonSerializer::Parse(std::string_view text, std::string_view fileName) {
    // Runs as each object or list opens, with the outermost at depth 0, so exactly MaxDepth levels
    // are accepted and a deeper document is refused before its tree is complete. The exception is
    // not a parse_error and passes the handler below unchanged.
    auto limitDepth = [&](int depth, JsonValue::parse_event_t event, JsonValue&) {
        if ((event == JsonValue::parse_event_t::object_start || event == JsonValue::parse_event_t::array_start) &&
            depth >= MaxDepth)
            throw JsonException(std::string(fileName), "",
                                fmt::format("the document nests deeper than {} levels", MaxDepth));
        // Keeps the value; false would make the parser discard it.
        return true;
    };
    try {
        return JsonValue::parse(text, limitDepth);
    } catch (const JsonValue::parse_error& error) {
        throw JsonException(std::string(fileName), "", fmt::format("not valid JSON at byte {}", error.byte));
    }
}

std::string JsonSerializer::TypeNameOf(const Type& type) {
    return fmt::format("{}, {}", TypeRegistry::NameOf(type), ModuleName);
}

// Tries the name as written, then the part before the first comma without surrounding spaces:
// "LevelData, Game" is looked up whole and then as "LevelData". The module is not compared, so
// data that names another one still finds its class. Returns null when nothing is left or nothing
// matches.
const Type* JsonSerializer::FindType(std::string_view typeName) {
    if (const Type* type = TypeRegistry::Find(typeName)) return type;
    std::string_view name = typeName.substr(0, typeName.find(','));
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) name.remove_prefix(1);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    return name.empty() ? nullptr : TypeRegistry::Find(name);
}
