#pragma once

#include "engine/reflect/describe.h"

namespace Velmora::SaveProgress {

/// How one member of a saved record combines the newer build's value with the one in use. The numbers are part of
/// the save library's contract: keep them.
enum class MergeStrategy {
    /// The newer build's token, or none when it has none.
    FutureWins,
    /// The token in use; none removes the member.
    BackupWins,
    Max,
    Min,
    Sum,
    Or,
    And,
    /// Both arrays, the newer build's first, without adding what it holds already.
    Union,
    /// Element by element, the larger number.
    IndexWiseMax,
    /// Dictionaries entry by entry, arrays of records matched by a key member.
    KeyedMerge,
    /// An `IFieldMerger` decides.
    Custom,
    /// The side whose save is newer by revision, then by timestamp.
    LatestWins,
};
BOOST_DESCRIBE_ENUM(MergeStrategy, FutureWins, BackupWins, Max, Min, Sum, Or, And, Union, IndexWiseMax, KeyedMerge,
                    Custom, LatestWins)

}  // namespace Velmora::SaveProgress
