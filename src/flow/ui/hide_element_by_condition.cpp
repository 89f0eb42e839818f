/*
 * Builds a condition processor on enable and shows or hides the element by its answer. A condition
 * that is already met gives the processor straight back; otherwise it is kept, with a listener,
 * until the component is disabled.
 */
#include "flow/ui/hide_element_by_condition.h"

#include "common/conditions/condition_data.h"
#include "common/conditions/condition_manager.h"
#include "common/conditions/condition_processor.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"

namespace Game::UI::Components {

void HideElementByCondition::Inject(Injector& inject) {
    inject(_conditionManager);
}

void HideElementByCondition::OnEnable() {
    _processor = _conditionManager->BuildConditionProcessor(_conditionData);
    if (_processor->IsMet(nullptr)) {
        if (element) element->SetActive(true);
        Release();
        return;
    }
    if (element) element->SetActive(false);
    Ref<SceneObject> target = element;
    _processor->AddListener(
        [target](bool met) {
            if (target) target->SetActive(met);
        },
        _disposable);
}

void HideElementByCondition::OnDisable() {
    // The listener goes first, while its processor is still held.
    _disposable.Dispose();
    Release();
}

// Clearing the pointer lets this run twice: after a condition met on enable, OnDisable finds
// nothing left to release.
void HideElementByCondition::Release() {
    if (_processor) _conditionManager->ReleaseConditionProcessor(*_processor);
    _processor = nullptr;
}

}  // namespace Game::UI::Components
