#include "collection/merge/register_merge_types.h"

#include "collection/merge/bonus_cash_extension.h"
#include "engine/reflect/type_registry.h"

void Merge::RegisterTypes() {
    TypeRegistry::Add<BonusCashExtension>();
}
