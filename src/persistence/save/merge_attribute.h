#pragma once

#include <string>

#include "engine/reflect/shape.h"
#include "persistence/save/merge_strategy.h"

class Type;

namespace Velmora::SaveProgress {

/// The merge rule of one member of a saved record, noted in the record's `Annotate`:
///
///     notes.Member("Seen").Add(MergeAttribute(MergeStrategy::Union));
///
/// Members without one take the default of their declared type.
struct MergeAttribute : MemberAttribute {
    explicit MergeAttribute(MergeStrategy strategy) : Strategy(strategy) {}
    /// For `KeyedMerge` over an array: the element member that tells elements apart.
    MergeAttribute(MergeStrategy strategy, std::string key) : Strategy(strategy), Key(std::move(key)) {}
    /// A `Custom` rule; the class must be registered and implement `IFieldMerger`. Throws `ArgumentException` for
    /// none.
    explicit MergeAttribute(const Type* customMergerType);

    MergeStrategy Strategy;
    const Type* CustomMergerType = nullptr;
    /// Empty: found from the element's members.
    std::string Key;
};

}  // namespace Velmora::SaveProgress
