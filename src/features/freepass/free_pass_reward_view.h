#pragma once

#include <memory>
#include <vector>

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Button;
class Label;
class SceneObject;
namespace Game::BackButton {
class IBackButtonManager;
}
namespace Velmora::Rewards {
class IReward;
}

/// The pop-up that presents a reward the free pass just gave: cash as its picture and amount, an item as its picture
/// and description. It can be closed only after a short moment, so that a tap meant for the step does not close it.
class FreePassRewardView final : public Component {
public:
    static constexpr float ContinueDelay = 0.5f;
    static constexpr float PopSeconds = 0.5f;

    void Inject(Injector& inject) override;
    void OnDestroy() override;

    /// Presents the first reward of the list; more than one is a caller's mistake and is logged.
    void Display(const std::vector<std::shared_ptr<Velmora::Rewards::IReward>>& rewards);
    void Close();
    bool ContinueAvailable() const { return _continueAvailable; }
    Velmora::DisposableActions::DisposableAction<>& OnClose() { return _onClose; }

    Ref<Button> continueButton;
    Ref<SceneObject> currencyVariant, itemVariant;
    /// The pictures are drawn as text, so an icon is a glyph or an inline sprite name.
    Ref<Label> currencyImage, currencyAmountText, itemImage, itemDescriptionText;

private:
    void PopIn(SceneObject& image);

    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    Velmora::DisposableActions::DisposableAction<> _onClose;
    Velmora::DisposableActions::CompositeDisposable _backButton, _continue;
    bool _continueAvailable = false;
};
