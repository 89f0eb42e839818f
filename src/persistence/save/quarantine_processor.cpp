/*
 * Walks a JSON tree, moves objects whose "$type" does not resolve into a list of entries, and
 * later puts back those whose type does. Extraction stores each parent's path as text built by
 * MemberPath and ItemPath, and splicing reads that text with ParsePath, so a change to the format
 * has to be made on both sides. The tree and the list are changed in place, and nothing is kept in
 * the processor between calls.
 */
#include "persistence/save/quarantine_processor.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

#include "engine/core/log.h"
#include "engine/json/json_serializer.h"

namespace Velmora::SaveProgress {

namespace {

constexpr const char* TypeProperty = "$type";

// ParsePath splits bare names at dots and brackets, so a name holding one must be quoted to stay a
// single segment: "a.b" under "Gifts" becomes Gifts['a.b']. Bytes from 0x80 up pass, which leaves
// UTF-8 letters bare. The cast matters because isalnum is undefined for negative char values.
bool NeedsQuoting(std::string_view name) {
    if (name.empty()) return true;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '-' ||
              static_cast<unsigned char>(c) >= 0x80))
            return true;
    return false;
}

}  // namespace

std::string QuarantineProcessor::MemberPath(const std::string& path, std::string_view name) {
    if (NeedsQuoting(name)) return fmt::format("{}['{}']", path, name);
    // At the root the name stands alone, without a leading dot.
    return path.empty() ? std::string(name) : fmt::format("{}.{}", path, name);
}

std::string QuarantineProcessor::ItemPath(const std::string& path, std::size_t index) {
    return fmt::format("{}[{}]", path, index);
}

// A lookup that throws counts as an unresolved type, so the value is treated as unknown and the
// walk goes on.
bool QuarantineProcessor::CanResolve(std::string_view typeString) {
    if (typeString.empty()) return false;
    try {
        return JsonSerializer::FindType(typeString) != nullptr;
    } catch (...) {
        return false;
    }
}

bool QuarantineProcessor::CanResolve(const JsonValue& value) {
    if (!value.is_object()) return false;
    auto type = value.find(TypeProperty);
    return type != value.end() && type->is_string() &&
           CanResolve(std::string_view(type->get_ref<const std::string&>()));
}

// An object without "$type" is ordinary data and not unknown. One whose "$type" is empty or not a
// string is unknown, since CanResolve refuses both.
bool QuarantineProcessor::IsUnknownPolymorphic(const JsonValue& value) {
    return value.is_object() && value.contains(TypeProperty) && !CanResolve(value);
}

std::string QuarantineProcessor::TryGetTypeString(const JsonValue& value) {
    if (value.is_object())
        if (auto type = value.find(TypeProperty); type != value.end())
            return type->is_string() ? type->get<std::string>() : type->dump();
    return "<no $type>";
}

bool QuarantineProcessor::IsEmptyContainer(const JsonValue& node) {
    return (node.is_array() || node.is_object()) && node.empty();
}

std::vector<QuarantineEntry> QuarantineProcessor::ExtractUnknown(JsonValue& root, bool removeEmptiedContainers) const {
    std::vector<QuarantineEntry> entries;
    Walk(root, "", entries, removeEmptiedContainers);
    return entries;
}

// Returns whether anything was cut at or below this node, which lets the caller prune only
// containers that this walk emptied; one that was empty before reports no change and stays. An
// unknown value is cut whole and not walked, so further unknown types inside it travel in its
// payload.
bool QuarantineProcessor::Walk(JsonValue& node, const std::string& path, std::vector<QuarantineEntry>& entries,
                               bool removeEmptiedContainers) const {
    bool changed = false;
    if (node.is_object()) {
        // The names are copied first because erasing members during iteration over the same object
        // would invalidate the iterator.
        std::vector<std::string> names;
        for (const auto& [name, value] : node.items()) names.push_back(name);
        for (const std::string& name : names) {
            if (name == QuarantinePropertyName) continue;
            // The try block sits inside the loop, so a failure on one member does not stop its
            // siblings from being walked.
            try {
                auto member = node.find(name);
                if (member == node.end()) continue;
                if (IsUnknownPolymorphic(*member)) {
                    std::string type = TryGetTypeString(*member);
                    // The type text and the payload are copied before the erase, which destroys
                    // the value that member points to.
                    entries.push_back({path, name, false, *member});
                    Log::Warning("[SaveProgress] Quarantined unknown $type '{}' at '{}.{}'.", type, path, name);
                    node.erase(name);
                    changed = true;
                    continue;
                }
                bool childChanged = Walk(*member, MemberPath(path, name), entries, removeEmptiedContainers);
                // With pruning on, {"a": {"b": unknown}} first loses b and then a, because a is
                // now empty. The root itself stays, as an empty object.
                if (childChanged && removeEmptiedContainers && IsEmptyContainer(node[name])) node.erase(name);
                changed = changed || childChanged;
            } catch (const std::exception& error) {
                Log::Error("[SaveProgress] Error walking property '{}.{}': {}. Property left untouched.", path, name,
                           error.what());
            }
        }
    } else if (node.is_array()) {
        // Going backwards means an erase shifts only items that were already visited. The test
        // runs before the decrement, so an empty list makes no pass and the body never sees a
        // wrapped index.
        for (std::size_t i = node.size(); i-- > 0;) {
            try {
                JsonValue& item = node[i];
                if (IsUnknownPolymorphic(item)) {
                    std::string type = TryGetTypeString(item);
                    entries.push_back({path, std::nullopt, true, item});
                    Log::Warning("[SaveProgress] Quarantined unknown $type '{}' at '{}[{}]'.", type, path, i);
                    node.erase(i);
                    changed = true;
                    continue;
                }
                // An emptied item keeps its place: list positions mean something to the records that hold them.
                changed = Walk(item, ItemPath(path, i), entries, removeEmptiedContainers) || changed;
            } catch (const std::exception& error) {
                Log::Error("[SaveProgress] Error walking array element '{}[{}]': {}. Element left untouched.", path, i,
                           error.what());
            }
        }
    }
    return changed;
}

// Entries are taken from the back because ExtractUnknown stores those of one list in descending
// order: values cut from positions 3 and 1 are stored as 3, 1 and appended as 1, 3. They land at
// the end of the list, in their old relative order. An entry is erased only once its value is in
// the tree; one that is skipped or throws stays for a later call.
void QuarantineProcessor::SpliceKnown(JsonValue& root, std::vector<QuarantineEntry>& entries) const {
    for (std::size_t i = entries.size(); i-- > 0;) {
        const QuarantineEntry& entry = entries[i];
        if (!CanResolve(entry.Payload)) continue;
        std::string type = TryGetTypeString(entry.Payload);
        try {
            JsonValue* parent = ResolveOrCreateParent(root, entry);
            if (!parent) continue;
            if (entry.IsArrayItem) {
                if (!parent->is_array()) continue;
                parent->push_back(entry.Payload);
            } else {
                if (!parent->is_object() || !entry.FieldName || entry.FieldName->empty()) continue;
                (*parent)[*entry.FieldName] = entry.Payload;
            }
            // The message reads the entry, so it has to come before the erase, which invalidates
            // that reference.
            Log::Info("[SaveProgress] Restored quarantined value (type '{}') into '{}'.", type, entry.ParentPath);
            entries.erase(entries.begin() + std::ptrdiff_t(i));
        } catch (const std::exception& error) {
            Log::Error(
                "[SaveProgress] Failed to splice quarantined value (type '{}') at '{}': {}. Entry kept in "
                "quarantine.",
                type, entry.ParentPath, error.what());
        }
    }
}

// Splits a path into names and positions: Gifts[2]['a.b'].Id gives the property Gifts, the index
// 2, the property a.b and the property Id. Dots only separate and produce no segment. A quote or
// bracket that is never closed runs to the end of the path.
std::vector<QuarantineProcessor::PathSegment> QuarantineProcessor::ParsePath(std::string_view path) {
    std::vector<PathSegment> segments;
    std::size_t at = 0;
    auto skipPastBracket = [&] {
        std::size_t close = path.find(']', at);
        at = close == std::string_view::npos ? path.size() : close + 1;
    };
    while (at < path.size()) {
        char c = path[at];
        if (c == '.') {
            at++;
        } else if (c == '[' && at + 1 < path.size() && (path[at + 1] == '\'' || path[at + 1] == '"')) {
            char quote = path[at + 1];
            std::size_t start = at + 2;
            std::size_t end = path.find(quote, start);
            if (end == std::string_view::npos) end = path.size();
            segments.push_back(PathSegment::Property(std::string(path.substr(start, end - start))));
            // The search for the closing bracket starts at the end quote, so a bracket inside the
            // quoted name does not end the segment early.
            at = end;
            skipPastBracket();
        } else if (c == '[') {
            std::size_t start = at + 1;
            std::size_t end = start;
            while (end < path.size() && std::isdigit(static_cast<unsigned char>(path[end]))) end++;
            int index = 0;
            if (end > start) {
                auto [last, error] = std::from_chars(path.data() + start, path.data() + end, index);
                if (error == std::errc() && last == path.data() + end) segments.push_back(PathSegment::Index(index));
            }
            at = start;
            skipPastBracket();
        } else {
            std::size_t end = path.find_first_of(".[", at);
            if (end == std::string_view::npos) end = path.size();
            segments.push_back(PathSegment::Property(std::string(path.substr(at, end - at))));
            at = end;
        }
    }
    return segments;
}

JsonValue QuarantineProcessor::CreateContainer(ContainerKind kind) {
    return kind == ContainerKind::List ? JsonValue::array() : JsonValue::object();
}

// Only looks up and creates nothing. An empty path gives the root itself, and the result points
// into the tree, so it must not be held across changes to it.
JsonValue* QuarantineProcessor::Select(JsonValue& root, std::string_view path) {
    JsonValue* node = &root;
    for (const PathSegment& segment : ParsePath(path)) {
        if (segment.IsArrayIndex) {
            if (!node->is_array() || segment.ArrayIndex < 0 || std::size_t(segment.ArrayIndex) >= node->size())
                return nullptr;
            node = &(*node)[std::size_t(segment.ArrayIndex)];
        } else {
            if (!node->is_object()) return nullptr;
            auto found = node->find(segment.PropertyName);
            if (found == node->end()) return nullptr;
            node = &*found;
        }
    }
    return node;
}

// An existing last node is returned whatever its kind, without a check against finalKind, which is
// why SpliceKnown tests for an array or object itself. An empty path gives null here, unlike in
// Select.
JsonValue* QuarantineProcessor::TryCreatePath(JsonValue& root, std::string_view path, ContainerKind finalKind) {
    std::vector<PathSegment> segments = ParsePath(path);
    if (segments.empty()) return nullptr;
    JsonValue* node = &root;
    for (std::size_t i = 0; i < segments.size(); i++) {
        const PathSegment& segment = segments[i];
        // A new container takes the kind that the next segment needs, and the last one takes
        // finalKind. For Gifts[0].Items with a list at the end, Gifts becomes a list, its item 0
        // an object and Items a list.
        ContainerKind kind = i + 1 == segments.size()       ? finalKind
                             : segments[i + 1].IsArrayIndex ? ContainerKind::List
                                                            : ContainerKind::Object;
        if (segment.IsArrayIndex) {
            // A list that is too short is filled up to the index with new containers: index 2 in
            // an empty list adds three.
            if (!node->is_array() || segment.ArrayIndex < 0) return nullptr;
            while (node->size() <= std::size_t(segment.ArrayIndex)) node->push_back(CreateContainer(kind));
            JsonValue& item = (*node)[std::size_t(segment.ArrayIndex)];
            if (item.is_null()) item = CreateContainer(kind);
            node = &item;
        } else {
            if (!node->is_object() || segment.PropertyName.empty()) return nullptr;
            auto found = node->find(segment.PropertyName);
            // A null member counts as missing and is replaced, while a number or string is kept
            // and makes the next segment return null. The member is then looked up afresh, because
            // found may still be end().
            if (found == node->end() || found->is_null()) (*node)[segment.PropertyName] = CreateContainer(kind);
            node = &(*node)[segment.PropertyName];
        }
    }
    return node;
}

// The plain lookup comes first, so a node that exists is used as it is. Only when it finds nothing
// is the path built, ending in a list for a list item and in an object for a named member.
JsonValue* QuarantineProcessor::ResolveOrCreateParent(JsonValue& root, const QuarantineEntry& entry) {
    if (entry.ParentPath.empty()) return &root;
    JsonValue* parent = nullptr;
    try {
        parent = Select(root, entry.ParentPath);
    } catch (...) {
        parent = nullptr;
    }
    if (parent) return parent;
    return TryCreatePath(root, entry.ParentPath, entry.IsArrayItem ? ContainerKind::List : ContainerKind::Object);
}

}  // namespace Velmora::SaveProgress
