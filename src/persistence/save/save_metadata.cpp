/*
 * Reads how new a save root is and compares two such readings. Read reports missing or malformed
 * members through cleared flags and not as errors, and the comparison looks at the flags before
 * the values, so a default 0 is not mistaken for a real revision.
 */
#include "persistence/save/save_metadata.h"

#include <limits>

#include "engine/json/json_value.h"

namespace Velmora::SaveProgress {

namespace {

/// 1 when this side is the newer by the value, -1 when the other is, 0 when the value decides nothing.
template <class T>
int Compare(bool hasThis, const T& thisValue, bool hasOther, const T& otherValue) {
    if (hasThis && hasOther) return thisValue > otherValue ? 1 : thisValue < otherValue ? -1 : 0;
    if (hasThis != hasOther) return hasThis ? 1 : -1;
    return 0;
}

}  // namespace

SaveMetadata SaveMetadata::Read(const JsonValue* root) {
    SaveMetadata metadata;
    if (!root || !root->is_object()) return metadata;
    if (auto revision = root->find("Revision"); revision != root->end()) {
        // Signed and unsigned integers are handled apart so that an unsigned value above the int64
        // maximum leaves the revision unknown and does not wrap to a negative one.
        if (revision->is_number_integer() && !revision->is_number_unsigned()) {
            metadata.HasRevision = true;
            metadata.Revision = revision->get<std::int64_t>();
        } else if (revision->is_number_unsigned() &&
                   revision->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
            metadata.HasRevision = true;
            metadata.Revision = std::int64_t(revision->get<std::uint64_t>());
        }
    }
    if (auto timestamp = root->find("Timestamp"); timestamp != root->end() && timestamp->is_string()) {
        DateTime parsed;
        if (DateTime::TryParse(timestamp->get_ref<const std::string&>(), parsed)) {
            metadata.HasTimestamp = true;
            // A time that names no zone is taken as UTC without shifting it, so the result does
            // not depend on the device's zone.
            metadata.Timestamp = parsed.Kind() == DateTimeKind::Unspecified ? parsed.WithKind(DateTimeKind::Utc)
                                                                            : parsed.ToUniversalTime();
        }
    }
    return metadata;
}

bool SaveMetadata::IsNewerThan(const SaveMetadata& other) const {
    // Revision 5 against 7 gives -1, so the answer is false whatever the timestamps say; 5 against
    // 5 gives 0 and leaves the decision to them.
    if (int byRevision = Compare(HasRevision, Revision, other.HasRevision, other.Revision)) return byRevision > 0;
    return Compare(HasTimestamp, Timestamp, other.HasTimestamp, other.Timestamp) > 0;
}

}  // namespace Velmora::SaveProgress
