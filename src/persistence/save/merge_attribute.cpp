/*
 * Builds the `Custom` form of a merge rule and refuses a null merger type when the rule is
 * created.
 */
#include "persistence/save/merge_attribute.h"

#include "engine/core/exceptions.h"

namespace Velmora::SaveProgress {

MergeAttribute::MergeAttribute(const Type* customMergerType)
    : Strategy(MergeStrategy::Custom), CustomMergerType(customMergerType) {
    if (!customMergerType) throw ArgumentException("customMergerType must name a merger class");
}

}  // namespace Velmora::SaveProgress
