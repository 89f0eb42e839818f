#pragma once

#include <functional>

#include "common/events/composite_disposable.h"
#include "engine/async/routine.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

class EndRaceUI;
class GameOverCanvasControl;
class ICharacterSkinsManager;
class ILevelProgressManager;
class LeaderboardUI;
class RaceManager;
class RacePromptUI;
class RaceUiBase;
class UiImage;
struct RaceStatus;

/// The race's screens in the game scene: at a level start it offers a race or shows the results of one that has
/// ended, and after a completed level it shows the standings. Its panels slide up over a dimming mask.
class RaceCanvas final : public Component {
public:
    static constexpr int StartingLevel = 4;
    static constexpr int TriggerEveryLevel = 5;
    static constexpr float MaskAlpha = 0.35f;

    static Ref<RaceCanvas> Instance() { return _instance; }
    Ref<LeaderboardUI> LeaderboardUI() const { return _leaderboardUI; }

    Ref<RacePromptUI> _racePromptUI;
    Ref<::LeaderboardUI> _leaderboardUI;
    Ref<EndRaceUI> _endRaceUI;
    Ref<UiImage> _mask;
    float transitionTime = 0.35f;
    Ease _uiEase = Ease::OutCubic;
    float height = 1920;
    /// The scene's settings of the race: its length, prizes and opponents; applied before the manager first loads.
    std::function<void(RaceManager&)> sceneSettings;

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnLevelStart();
    void LevelStart(int currentLevel, const RaceStatus& status);
    void TryRacePrompt(int currentLevel, const RaceStatus& status, int startingLevel, int triggerEveryLevel);
    void TryEndRaceResults(const RaceStatus& status);
    void OnLevelComplete();
    void LevelComplete_B1(int currentLevel, const RaceStatus& status);
    void OnGameOverOver() {}
    void GameOver_B1() {}
    void ShowRacePrompt();
    void CloseRacePrompt();
    void ShowLeaderboard();
    void HideLeaderboard();
    void ShowRaceEnd();
    void CloseEndRace();
    void ShowMask();
    void HideMask();
    void ShowCanvasGroup(RaceUiBase& panel);
    void HideCanvasGroup(RaceUiBase& panel);

private:
    void Open(RaceUiBase& panel);
    void Slide(RaceUiBase& panel);
    /// The free pass window opens at level starts too: a panel waits a frame for it, and then until it has been
    /// closed.
    bool OtherWindowOpen() const;
    Routine OpenWhenClear(Ref<RaceUiBase> panel);
    void Close(RaceUiBase& panel);
    void Subscribe(RaceUiBase& panel);
    void Unsubscribe(RaceUiBase& panel);

    static inline Ref<RaceCanvas> _instance;
    Ref<RaceManager> _raceManager;
    Ref<GameOverCanvasControl> _gameOverCanvasControl;
    ILevelProgressManager* _levelProgressManager = nullptr;
    ICharacterSkinsManager* _characterSkinsManager = nullptr;
    Velmora::DisposableActions::CompositeDisposable _resultEvents, _promptEvents, _leaderboardEvents, _endEvents;
};
