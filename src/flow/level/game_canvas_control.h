#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action.h"
#include "engine/core/ref.h"
#include "engine/reflect/describe.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Camera;
class CanvasGroup;
class Label;
class Sprite;
class UiImage;
class ManControl;
class ProgressBarControl;
class GameOverCanvasControl;
class LevelProgressPanelControl;
class ILevelProgressManager;
class PoliceChaseStarAbility;
class Tween;
class IFreePassManager;
class ITutorialManager;
class RateUsWindow;
class IHapticFeedbackManager;
class TutorialConfig;
namespace Velmora::Ads {
class IAdManager;
}
namespace Analytics {
class IGameAnalytics;
}
namespace Velmora::Currency {
class IWalletManager;
}
namespace Velmora::SaveProgress {
class IProgressManager;
}
namespace Game {
class ITurnLeftProgressManager;
}
namespace Game::BackButton {
class IBackButtonManager;
}
namespace GameUI {
class ExitToMenuPopup;
}

/// One level's flow and its heads-up display: the city panel when the level is loaded, the first tap that starts it,
/// the hold that drives the car, the count of delivered pick-ups, and the hand-over to the result screen when the
/// level is completed or lost.
class GameCanvasControl : public Component {
public:
    /// The saved record: whether a started level was left without an end.
    class PersistentData final : public Object {
    public:
        /// True while the application is paused in the middle of a started level.
        bool IsNeedToSendFinishEventOnStart = false;
        bool IsFirstActivatedFreePass = true;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object), (IsNeedToSendFinishEventOnStart, IsFirstActivatedFreePass), (),
                             ())
    };
    static constexpr const char* SaveKey = "GameCanvasControl";

    static Ref<GameCanvasControl> Instance() { return _instance; }
    /// Fired at the end of `Initialize`.
    static Velmora::DisposableActions::DisposableAction<>& OnGameInitialize() { return _onGameInitialize; }
    /// Fired by the first tap of a level.
    static Velmora::DisposableActions::DisposableAction<>& OnGameStarted() { return _onGameStarted; }

    /// Once per level, by the level builder, with the level's passenger steps.
    void Initialize(int TotalPickUp);
    /// Paints the picture of that city's panel now if it is still to be: the level that opens on the panel then does
    /// not paint it in its first frame, which has the whole street to lay. The other cities' pictures are let go of,
    /// apart from the one this level shows.
    void PaintCityPicture(int city) const;
    // The tap detector's pointer events.
    void OnPinterDown();
    void OnPointerUp();
    void EnableCallForRidePanel();
    /// One pick-up or delivery step; the last one completes the level.
    void DetermineLevelOver();
    void HandleLevelComplete();
    /// Game over: the car died or was arrested. Ignored once the level is completed or failed.
    void ActivateInstructionText();
    /// Opens the result flow.
    void InitializeGameOverPanel();
    void PermitSelfCruising();
    void PlayAdditionalInstruction(const std::string& text);
    void StopAdditionalInstruction();
    void ShowNetError();
    void HideNetError();
    void ShowReviewPanel();
    Ref<Camera> UICamera() const { return _uiCamera; }
    /// The revive brought the car back: game over can come again, and the next tap resumes the level rather than
    /// starting it.
    void OnRevived();

    void Inject(Injector& inject) override;
    void OnCreate() override;
    /// Shows the level's number and the next one's.
    void OnStart() override;
    void OnDestroy() override;
    /// A pause in the middle of a level is remembered, so that a level left for good is reported as closed.
    void OnPause(bool paused) override;

    // The city panel.
    Ref<UiImage> CityNamePanel;
    Ref<CanvasGroup> CityNamePanelGroup;
    Ref<UiImage> CityImage;
    Ref<Label> levelNumberText, LocationNameText;
    Ref<SceneObject> CityUnlockParticle, CityPanelOverlaySprite;
    /// Indexed by city.
    std::vector<std::string> locationName;
    std::vector<Ref<Sprite>> cityNamePanelSprites;

    /// The full-screen touch area; result screens lie over it.
    Ref<SceneObject> tapDetector;
    Ref<Label> InstructionText, additionalInstructionText;

    // The call-for-ride panel.
    Ref<SceneObject> CallForRidePanel;
    Ref<UiImage> PickUpPeoplePicture;
    Ref<Label> CallForRideText;
    std::vector<Ref<Sprite>> ProfilePicturesMan, ProfilePicturesWoman;

    Ref<Label> CurrentLevelText, NextLevelText;
    Ref<ProgressBarControl> progressBar;
    Ref<LevelProgressPanelControl> levelProgressPanelControl;
    Ref<GameOverCanvasControl> gameOverCanvasControl;
    /// The key box.
    Ref<SceneObject> ChestPanel;
    /// The free-pass window, shown once when the offer opens before a level starts.
    Ref<SceneObject> FreePassControl;
    /// The merge-board tutorial, which unlocks the free pass beyond the first levels.
    const TutorialConfig* mergeTutorialConfig = nullptr;
    Ref<GameUI::ExitToMenuPopup> exitToMenuPopup;
    /// The rate-us window, shown before a result when it is due.
    Ref<RateUsWindow> _rateUs;
    Ref<SceneObject> _netError;
    Ref<Camera> _uiCamera;

    // Read by the rest of the level.
    /// True while the player holds the screen: the car accelerates.
    bool pointerDown = false;
    /// From the first tap until the result panel opens.
    bool gameStarted = false;
    /// Steps counted so far.
    int NumberOfPeople = 0;
    int TotalNumberOfPeopleThisLevel = 0;
    bool lastLevelofThisCity = false;
    /// Each passenger adds itself when spawned, in spawn order.
    std::vector<Ref<ManControl>> spawnedMan;
    /// The level ended in failure.
    bool gameOver = false;
    /// The level's key, when it holds one.
    Ref<SceneObject> Key;
    bool cityAnimationPlayed = false;
    bool IsCityProgressPanelVisible = true;
    bool IsPassengerProgressPanelVisible = true;

private:
    void PlayCityPanelAnimation();
    void HideCityPanel();
    void PermitTapping();
    void PlayKeyAnimation();
    void TryShowFreePassActivationPopup();
    void HandleTutorialStart();
    Tween FadeLabel(const Ref<Label>& label, float alpha, float seconds);

    static inline Ref<GameCanvasControl> _instance;
    static inline Velmora::DisposableActions::DisposableAction<> _onGameInitialize;
    static inline Velmora::DisposableActions::DisposableAction<> _onGameStarted;

    Velmora::Ads::IAdManager* _adManager = nullptr;
    Analytics::IGameAnalytics* _gameAnalytics = nullptr;
    ILevelProgressManager* _levelProgressManager = nullptr;
    Velmora::Currency::IWalletManager* _walletManager = nullptr;
    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    IFreePassManager* _freePassManager = nullptr;
    ITutorialManager* _tutorialManager = nullptr;
    Game::ITurnLeftProgressManager* _turnLeftProgressManager = nullptr;
    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    std::shared_ptr<PersistentData> _data;

    bool _isPermitTapping = false;
    bool _levelCompleted = false;
    bool _levelFailed = false;
    /// The last passenger arrived after the crash that failed the level: a revive completes it.
    bool _completeOnRevive = false;
    /// The next tap goes on after a revive: it reports no second start.
    bool _resumingAfterRevive = false;
    /// The police bonus of this level went to the wallet.
    bool _policeBonusCredited = false;
    /// The city whose picture the level opened on.
    int _shownCity = -1;
    int _policeBonus = 0;
    Ref<PoliceChaseStarAbility> _policeChaseStarAbility;
    Velmora::DisposableActions::CompositeDisposable _oneShootDisposable, _freePassDisposable, _backButtonDisposable;
};
