#pragma once

#include <map>
#include <memory>

#include "engine/core/object.h"
#include "engine/json/json_fwd.h"

class Type;

namespace Velmora::Factory {
class IObjectCreator;
}

namespace Velmora::SaveProgress {

class IFieldMerger;

/// Combines what a newer build saved (the future side) with the value this build plays on (the backup side), member
/// by member under the guidance of the record's declared type, so that a rollback keeps whatever this build can
/// understand of the newer progress. The inputs are left as they are.
///
/// A member's rule is its `MergeAttribute`, else the default of its declared type: simple values go to the newer
/// save, dictionaries and lists of keyed records merge entry by entry, lists of texts and sets are united, nested
/// records merge member by member. A member that fails keeps the future's token and is logged; nothing is thrown.
class FileMerger : public Object {
public:
    FileMerger();
    ~FileMerger() override;

    /// The object creator makes the custom mergers; without one, members with a custom rule keep the future's token.
    void Inject(Injector& inject) override;

    /// Each side's save metadata is read from its own value.
    JsonValue Merge(const JsonValue* future, const JsonValue* backup, const Type* type) const;
    /// Each side's save metadata comes from its root when given, else from its value: the "Saves" records of the two
    /// file sets, for the other values of the main container.
    JsonValue Merge(const JsonValue* future, const JsonValue* backup, const Type* type,
                    const JsonValue* futureMetadataRoot, const JsonValue* backupMetadataRoot) const;

private:
    class Pass;

    /// Made once per class and kept, whether it is used again or not.
    IFieldMerger* CustomMerger(const Type* type) const;

    Velmora::Factory::IObjectCreator* _objectCreator = nullptr;
    mutable std::map<const Type*, std::unique_ptr<Object>> _customMergers;
};

}  // namespace Velmora::SaveProgress
