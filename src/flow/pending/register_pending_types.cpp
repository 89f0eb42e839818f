#include "flow/pending/register_pending_types.h"

#include "engine/reflect/type_registry.h"
#include "flow/pending/pending_tutorial_manager.h"

void Pending::RegisterTypes() {
    TypeRegistry::Add<PendingTutorialManager>();
}
