/*
 * Converts blackboards to and from JSON through one static table of value types. Writing finds the
 * entry by the variable's type, reading by the name in "Type", and the entry's functions convert
 * the value. A type must therefore be registered before a blackboard that uses it is written or
 * read.
 */
#include "common/blackboard/blackboard_json_converter.h"

#include "engine/json/json_exception.h"
#include "engine/json/json_value.h"

namespace Velmora::Blackboard {

namespace {

constexpr std::string_view ModuleName = "Game";

}  // namespace

BlackboardJsonConverter::VariableTypeMap& BlackboardJsonConverter::Types() {
    static VariableTypeMap types;
    static bool seeded = false;
    if (!seeded) {
        // Set before the registrations, because each of them reaches `Add`, which calls `Types`
        // again and would otherwise start the seeding anew.
        seeded = true;
        RegisterValueType<bool>();
        RegisterValueType<int>();
        RegisterValueType<std::int64_t>();
        RegisterValueType<float>();
        RegisterValueType<double>();
        RegisterValueType<std::string>();
    }
    return types;
}

void BlackboardJsonConverter::Add(const VariableType& type, std::string name) {
    VariableTypeMap& types = Types();
    auto [entry, added] = types.byName.try_emplace(std::move(name), type);
    // The first registration of a name wins. The stored pointer stays valid as the table grows,
    // since `unordered_map` does not move its elements on a rehash.
    if (added) types.byType[type.valueType] = &entry->second;
}

std::string BlackboardJsonConverter::NameOf(const Type& valueType) {
    // Text has a name of its own: the library's name for it says more about the library than about the value.
    const std::string name = &valueType == &TypeOf<std::string>() ? "string" : valueType.Name();
    return name + "," + std::string(ModuleName);
}

std::string BlackboardJsonConverter::Write(const Blackboard& blackboard) {
    VariableTypeMap& types = Types();
    JsonValue json = JsonValue::object();
    for (const auto& [key, variable] : blackboard.Variables()) {
        if (!variable) continue;
        auto type = types.byType.find(&variable->ValueType());
        if (type == types.byType.end())
            throw JsonException("", key, "variables of " + variable->ValueType().Name() + " have no JSON form");
        std::optional<std::string> value = type->second->write(*variable);
        // No text means a link to an engine object that is set; the variable is left out without
        // an error.
        if (!value) continue;
        // The text is parsed again so that it nests as JSON: an int gives 3, not "3".
        json[key] = {{"Type", NameOf(variable->ValueType())}, {"Value", JsonSerializer::Parse(*value)}};
    }
    return json.dump();
}

std::shared_ptr<Blackboard> BlackboardJsonConverter::Read(std::string_view text) {
    const JsonValue json = JsonSerializer::Parse(text);
    if (!json.is_object()) throw JsonException("", "", "a blackboard is an object of variables");
    VariableTypeMap& types = Types();
    auto blackboard = std::make_shared<Blackboard>();
    for (const auto& [key, property] : json.items()) {
        if (!property.is_object()) continue;
        auto name = property.find("Type");
        // A missing or non-text "Type" becomes an empty name, which goes through the same lookup
        // as any other.
        const std::string typeName = name != property.end() && name->is_string() ? name->get<std::string>() : "";
        auto type = types.byName.find(typeName);
        if (type == types.byName.end()) throw JsonException("", key, "no variable type is named '" + typeName + "'");
        auto value = property.find("Value");
        blackboard->SetVariable(key, type->second.read(value == property.end() ? "null" : value->dump()));
    }
    return blackboard;
}

}  // namespace Velmora::Blackboard
