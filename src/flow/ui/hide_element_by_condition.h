#pragma once

#include <memory>

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SceneObject;

namespace Velmora::Conditions {
class IConditionData;
class IConditionManager;
class IConditionProcessor;
}  // namespace Velmora::Conditions

namespace Game::UI::Components {

/// Keeps an element hidden until its condition holds. Once it holds when the component is enabled, the element stays
/// shown; otherwise it follows the condition's changes while the component is enabled.
class HideElementByCondition final : public Component {
public:
    std::shared_ptr<Velmora::Conditions::IConditionData> _conditionData;
    Ref<SceneObject> element;

    void Inject(Injector& inject) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Release();

    Velmora::Conditions::IConditionManager* _conditionManager = nullptr;
    Velmora::Conditions::IConditionProcessor* _processor = nullptr;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};

}  // namespace Game::UI::Components
