#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "flow/level/progress_config_game_over.h"

class Button;
class Label;
class UiImage;
struct CarInfo;
namespace Velmora::Currency {
class CurrencyConfig;
class IWalletManager;
}  // namespace Velmora::Currency
namespace Velmora::Ads {
class IAdManager;
}
namespace Analytics {
class IGameAnalytics;
}
class ILevelProgressManager;
class IKeysManager;
class ICharacterSkinsManager;
class IGameplaySessionManager;
class IRateUsManager;
class IHapticFeedbackManager;
namespace Game::BackButton {
class IBackButtonManager;
}
enum class ImpactType;
namespace Velmora::Inventory {
class IInventoryManager;
}
class Tween;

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

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// What the end of a view tells its listeners: only that it has ended.
    using PanelEvents = Velmora::DisposableActions::DisposableAction<>;
    /// Fired at the end of the lose view.
    PanelEvents onSessionEndGameOver;
    /// Fired at the end of the win view.
    PanelEvents onSessionEndLevelComplete;

    const Velmora::Currency::CurrencyConfig* currencyConfig = nullptr;
    ProgressConfigGameOver _progressConfig;
    std::shared_ptr<const CarInfo> carInfo;
    /// The whole screen, over the tap detector; hidden while the level is played.
    Ref<SceneObject> ResultPanel;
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
    void LoseView();
    void WinView();
    void GiveContinue();
    void Decline();
    void ShowFailedHeader();
    void Give3XCash();
    /// Credits the level's cash and reports the result window; once for a failure and once for a win.
    void LevelReward(const char* result);
    void ReportLoss();
    void LoadGameLoaderScene();
    void ShowToast(const std::string& text);
    void Buzz(ImpactType type);
    /// Stops the revive countdown's ticking.
    static void StopLoop();
    std::string LevelLabel(int level) const;
    Routine IncreaseCashEarnedText(int current, int final, float time);
    Routine IncreaseUnlockCarPercentageText(int current, int final, float time);
    void CoinSpray(SceneObject& from, SceneObject& to);

    static inline Ref<GameOverCanvasControl> _instance;

    Velmora::Currency::IWalletManager* _walletManager = nullptr;
    Velmora::Ads::IAdManager* _adManager = nullptr;
    Analytics::IGameAnalytics* _gameAnalytics = nullptr;
    ILevelProgressManager* _levelProgressManager = nullptr;
    IKeysManager* _keysManager = nullptr;
    ICharacterSkinsManager* _characterSkinsManager = nullptr;
    IGameplaySessionManager* _gameplaySessionManager = nullptr;
    IRateUsManager* _rateUsManager = nullptr;
    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    Velmora::Inventory::IInventoryManager* _inventoryManager = nullptr;

    bool _isRestarting = false;
    bool _sceneLoadAsked = false;
    /// This screen's decline has run; the countdown and the button lead to it once.
    bool _declined = false;
    bool _lossReported = false;
    bool _lossRewarded = false;
    bool _winRewarded = false;
    float _remaining = 5;
    Velmora::DisposableActions::CompositeDisposable _backButtonDisposable;
};
