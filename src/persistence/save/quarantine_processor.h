#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "persistence/save/quarantine_entry.h"

namespace Velmora::SaveProgress {

/// Cuts out of a save tree every object whose "$type" names a class this build lacks, such as a reward added by a
/// newer version, so that the rest of the record can still be read; and puts such values back once a build knows
/// their class. Entries remember the path they came from in the JSON path form: names joined by '.', list positions
/// in brackets, names that need quoting as ['name'].
class QuarantineProcessor : public Object {
public:
    static constexpr const char* QuarantinePropertyName = "$quarantine";

    struct PathSegment {
        std::string PropertyName;
        int ArrayIndex = -1;
        bool IsArrayIndex = false;

        static PathSegment Property(std::string name) { return {std::move(name), -1, false}; }
        static PathSegment Index(int index) { return {{}, index, true}; }
    };
    enum class ContainerKind { Object, List };

    /// The root is changed in place; the cut values come back as new entries, those of one list in descending
    /// position order. "$quarantine" itself is never walked.
    std::vector<QuarantineEntry> ExtractUnknown(JsonValue& root, bool removeEmptiedContainers = false) const;
    /// Puts back every entry whose class now resolves, recreating the path to it when it is gone, and removes it from
    /// the list; the others stay.
    void SpliceKnown(JsonValue& root, std::vector<QuarantineEntry>& entries) const;

    static bool CanResolve(std::string_view typeString);
    static bool CanResolve(const JsonValue& value);
    static bool IsUnknownPolymorphic(const JsonValue& value);
    /// "<no $type>" when there is none.
    static std::string TryGetTypeString(const JsonValue& value);
    static bool IsEmptyContainer(const JsonValue& node);

    static std::vector<PathSegment> ParsePath(std::string_view path);
    /// The node at the path, made where missing; null when the tree has the wrong kind of node on the way.
    static JsonValue* TryCreatePath(JsonValue& root, std::string_view path, ContainerKind finalKind);
    static JsonValue* ResolveOrCreateParent(JsonValue& root, const QuarantineEntry& entry);
    static JsonValue CreateContainer(ContainerKind kind);

    /// The path of a member of the node at `path`.
    static std::string MemberPath(const std::string& path, std::string_view name);
    /// The path of a list item of the node at `path`.
    static std::string ItemPath(const std::string& path, std::size_t index);

private:
    bool Walk(JsonValue& node, const std::string& path, std::vector<QuarantineEntry>& entries,
              bool removeEmptiedContainers) const;
    static JsonValue* Select(JsonValue& root, std::string_view path);
};

}  // namespace Velmora::SaveProgress
