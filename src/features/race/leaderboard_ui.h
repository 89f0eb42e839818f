#pragma once

#include <string>

#include "common/events/composite_disposable.h"
#include "engine/async/routine.h"
#include "features/race/race_ui_base.h"

class Button;
class ChallengeCountdownController;
class Label;
class PlayersRaceSliderController;
class SceneObject;
namespace Analytics {
class IGameAnalytics;
}
namespace Game::BackButton {
class IBackButtonManager;
}

/// The standings after a completed level while a race runs: the racers' rows, the prize and the time left. A tap or
/// the back key goes on.
class LeaderboardUI final : public RaceUiBase {
public:
    static constexpr float TimerRefreshSeconds = 1;

    Ref<Button> tapToContinue;
    Ref<SceneObject> racingSliderManager;
    Ref<ChallengeCountdownController> timer;
    Ref<PlayersRaceSliderController> slidersLeaderboard;
    Ref<SceneObject> featuredTarget;
    Ref<SceneObject> _spawnedFeatureObject;
    Ref<Label> txtDescription;
    bool _autoUpdate = false;
    ClickAction onContinue;

    void Inject(Injector& inject) override;
    void OnDestroy() override;
    void OnOpen() override;
    void OnClose() override;
    void OnContinue();

private:
    Routine RefreshTimer();

    Analytics::IGameAnalytics* _analytics = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _backButtonDisposable, _buttons;
    std::string _description;
};
