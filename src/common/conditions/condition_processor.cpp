/*
 * Injects the manager into leaf processors and hands them back to it on disposal, so injection
 * must come before `Dispose`.
 */
#include "common/conditions/condition_processor.h"

#include "common/conditions/condition_manager.h"
#include "engine/inject/injector.h"

namespace Velmora::Conditions {

void DefaultConditionProcessor<void>::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_conditionManager);
}

void DefaultConditionProcessor<void>::Dispose() {
    _conditionManager->ReleaseConditionProcessor(*this);
}

}  // namespace Velmora::Conditions
