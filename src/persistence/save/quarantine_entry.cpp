/*
 * Turns quarantined values into JSON and back, singly or as a list. The list forms call the single
 * forms element by element and keep the order. Reading fills only the fields it finds, but a tree
 * of the wrong kind throws, so one bad element fails the whole list.
 */
#include "persistence/save/quarantine_entry.h"

#include "engine/core/exceptions.h"

namespace Velmora::SaveProgress {

JsonValue QuarantineEntry::ToJson() const {
    JsonValue json = JsonValue::object();
    json["ParentPath"] = ParentPath;
    json["FieldName"] = FieldName ? JsonValue(*FieldName) : JsonValue(nullptr);
    json["IsArrayItem"] = IsArrayItem;
    json["Payload"] = Payload;
    return json;
}

QuarantineEntry QuarantineEntry::FromJson(const JsonValue& json) {
    if (!json.is_object()) throw FormatException("a quarantined value is not an object");
    QuarantineEntry entry;
    // Null counts as absent for these three members, which lets the null that ToJson writes for a
    // missing FieldName read back as no name.
    if (auto path = json.find("ParentPath"); path != json.end() && !path->is_null())
        entry.ParentPath = path->get<std::string>();
    if (auto name = json.find("FieldName"); name != json.end() && !name->is_null())
        entry.FieldName = name->get<std::string>();
    if (auto item = json.find("IsArrayItem"); item != json.end() && !item->is_null())
        entry.IsArrayItem = item->get<bool>();
    // Null is not filtered out here, because a payload is stored as whatever JSON value it is.
    if (auto payload = json.find("Payload"); payload != json.end()) entry.Payload = *payload;
    return entry;
}

JsonValue QuarantineEntry::ToJson(const std::vector<QuarantineEntry>& entries) {
    JsonValue list = JsonValue::array();
    for (const auto& entry : entries) list.push_back(entry.ToJson());
    return list;
}

std::vector<QuarantineEntry> QuarantineEntry::ListFromJson(const JsonValue& json) {
    if (!json.is_array()) throw FormatException("the quarantine is not a list");
    std::vector<QuarantineEntry> entries;
    for (const auto& item : json) entries.push_back(FromJson(item));
    return entries;
}

}  // namespace Velmora::SaveProgress
