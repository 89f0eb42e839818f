#pragma once

#include <memory>
#include <vector>

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Button;
class Label;
class UiImage;
struct CarInfo;
namespace Velmora::Currency {
class CurrencyConfig;
}

/// The result screen at the end of every level: the revive offer or the failure, or the count-up of the cash earned
/// with the triple-cash offer; it credits the level reward, reports the result and loads the next level.
class GameOverCanvasControl : public Component {
public:
    static Ref<GameOverCanvasControl> Instance() { return _instance; }

    void Initialize(bool GameOver, bool reOpen);
    void ResetGameOverPanel();
    /// At most once a level, and only after a pick-up.
    bool CanRevive() const;
    void OnContinuePressed();
    void OnNoThanksButtonPressed();
    void OnCollect2XButtonPressed();
    void Restart();
    void HandleBackButton();
    const Velmora::Currency::CurrencyConfig* CurrencyConfig() const { return currencyConfig; }

    /// Fired at the end of the lose view.
    Velmora::DisposableActions::DisposableAction<> onSessionEndGameOver;
    /// Fired at the end of the win view.
    Velmora::DisposableActions::DisposableAction<> onSessionEndLevelComplete;

    const Velmora::Currency::CurrencyConfig* currencyConfig = nullptr;
    std::shared_ptr<const CarInfo> carInfo;
    Ref<SceneObject> LevelStatusPanel, CashEarnedPanelWin, CashEarnedPanelLoose, ContinuePanel, UnlockCarPanel,
        ReOpenBg, PercentageCarOfferPanel, BonusEscapeThePoliceObj, ProgressBar;
    Ref<SceneObject> levelWinBg, levelLooseBg, levelContinueBg, levelLooseContinueBg;
    Ref<Label> levelNumberText, levelStatusText, CashEarnedText, CashEarnedTextLoose, CashBonusEscapeThePoliceText,
        OffereMoneyText, ContinueProgressTimer, UnlockCarPercentageText;
    /// Fill 0..1.
    Ref<UiImage> ContinueProgressBar, UnlockCarProgressBar;
    /// Its first child is its label.
    Ref<Button> NoThanksButton;
    Ref<Button> RestartButton, NextButton, Collect2XButton, ReviveButton;
    /// Where flying coins land.
    Ref<SceneObject> CashImage;
    Template CoinPrefab;

    // The level's state; fresh in each loaded game scene.
    /// Fares and investor cash paid during the level.
    int cashEarnedInThisLevel = 0;
    int cashBonusEscapeThePolice = 0;
    /// The spawners whose objects hit the car this level; each adds itself once.
    std::vector<Ref<SceneObject>> CarHitSpawners, TrainHitSpawners, ManHitSpawner;
    /// The revive was offered this level.
    bool continueTaken = false;
    bool Earn2XCollected = false;
    bool rewardedVideoWatched = false;

private:
    static inline Ref<GameOverCanvasControl> _instance;

    bool _isRestarting = false;
    Velmora::DisposableActions::CompositeDisposable _backButtonDisposable;
};
