#pragma once

#include "engine/json/json_fwd.h"

class Type;

namespace Velmora::SaveProgress {

/// Combines what a newer build saved (the future side) with the value this build plays on (the backup side), member
/// by member under the guidance of the record's declared type, so that a rollback keeps whatever this build can
/// understand of the newer progress. The inputs are left as they are.
class FileMerger {
public:
    virtual ~FileMerger() = default;

    /// Each side's save metadata is read from its own value.
    JsonValue Merge(const JsonValue* future, const JsonValue* backup, const Type* type) const;
    /// Each side's save metadata comes from its root when given, else from its value: the "Saves" records of the two
    /// file sets, for the other values of the main container.
    JsonValue Merge(const JsonValue* future, const JsonValue* backup, const Type* type,
                    const JsonValue* futureMetadataRoot, const JsonValue* backupMetadataRoot) const;
};

}  // namespace Velmora::SaveProgress
