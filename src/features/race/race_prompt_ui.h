#pragma once

#include "common/events/composite_disposable.h"
#include "features/race/race_ui_base.h"

class Button;
class ChallengeCountdownController;
class ICharacterSkinsManager;
class IHapticFeedbackManager;
class Label;
class RaceManager;
class SceneObject;
namespace Analytics {
class IGameAnalytics;
}
namespace Game::BackButton {
class IBackButtonManager;
}

/// The race offer: the prize, the race's length in levels and time, and a button to race or to decline. The back key
/// declines.
class RacePromptUI final : public RaceUiBase {
public:
    Ref<Button> acceptButton, denyButton;
    Ref<ChallengeCountdownController> timer;
    Ref<Label> txtDescription;
    Ref<SceneObject> featuredTarget;
    Ref<SceneObject> _spawnedFeatureObject;
    ClickAction onAccept, onDeny;

    void Inject(Injector& inject) override;
    void OnDestroy() override;
    void OnOpen() override;
    void OnClose() override;
    void OnAccept();
    void OnDeny();
    /// Counts down from the whole length of a race that would start now.
    void DisplayRaceTimeOnTimer(RaceManager& manager);

private:
    Analytics::IGameAnalytics* _analytics = nullptr;
    ICharacterSkinsManager* _characterSkinsManager = nullptr;
    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _backButtonDisposable, _buttons;
    std::string _description;
};
