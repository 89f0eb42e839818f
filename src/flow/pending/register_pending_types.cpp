#include "flow/pending/register_pending_types.h"

#include "engine/reflect/type_registry.h"
#include "flow/pending/pending_rate_us_manager.h"

void Pending::RegisterTypes() {
    TypeRegistry::Add<PendingRateUsManager>();
}
