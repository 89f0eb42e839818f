#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "engine/json/json_fwd.h"

namespace Velmora::SaveProgress {

/// How new one side of a merge is: the revision and time of the staging pass that wrote it, as far as it says.
struct SaveMetadata {
    bool HasRevision = false;
    std::int64_t Revision = 0;
    bool HasTimestamp = false;
    /// UTC.
    DateTime Timestamp;

    /// From the "Revision" and "Timestamp" members of a save root; what is missing or malformed counts as unknown.
    static SaveMetadata Read(const JsonValue* root);

    /// Newer by revision when both have one, else the side with a revision; failing that, the same by timestamp.
    /// False when nothing decides.
    bool IsNewerThan(const SaveMetadata& other) const;
};

}  // namespace Velmora::SaveProgress
