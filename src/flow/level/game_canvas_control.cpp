/*
 * Steers a level's screens from set-up to result. Initialize comes first: it fetches the saved
 * data, fills the labels and leads to the city panel's entrance, which ends by permitting taps.
 * The first permitted tap starts the level. After that either the passenger count or a crash
 * decides the run, and _levelCompleted and _levelFailed keep one from overruling the other. The
 * result panel follows after a delay and clears gameStarted, so that a tap after a revive passes
 * through the start again.
 */
#include "flow/level/game_canvas_control.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include "features/cheats/cheat_manager_old.h"

#include "common/events/observable_extensions.h"
#include "engine/async/wait.h"
#include "engine/core/exceptions.h"
#include "engine/core/frame_time.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/inject/injector.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "features/freepass/free_pass_manager.h"
#include "features/rateus/rate_pop_up_android.h"
#include "features/rateus/rate_us_window.h"
#include "features/tutorial/tutorial_manager.h"
#include "flow/home/home_panel_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "flow/level/level_flow_links.h"
#include "flow/level/level_progress_panel_control.h"
#include "flow/level/show_sprite.h"
#include "flow/level/top_panel_control.h"
#include "flow/ui/back_button_manager.h"
#include "flow/ui/exit_to_menu_popup.h"
#include "gameplay/car/camera_follow.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/level/last_monument_buildings_control.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_progress_interfaces.h"
#include "gameplay/people/game_data.h"
#include "gameplay/people/man_control.h"
#include "gameplay/police/police_chase_star_ability.h"
#include "gameplay/turn_left/turn_left_loader.h"
#include "gameplay/turn_left/turn_left_progress_manager.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/ads/timer_manager.h"
#include "monetization/analytics/game_analytics_interfaces.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/save/progress_interfaces.h"

using namespace Velmora::DisposableActions;

namespace {

// An id shared by Initialize, which starts the blinking, and the first tap, which ends it, so that
// no tween has to be kept.
constexpr const char* TapTextTween = "TaptextAnimation";
// Where the ride panel waits; its slide sets out from here and comes back.
constexpr Vec2 CallForRideRest{0, 125};

// City 0 stands in while the link is not set.
int City() {
    return FlowLinks().determineCity ? FlowLinks().determineCity() : 0;
}

/// A run passes through every city, and a painted picture would otherwise stay for the rest of it: only the pictures
/// a panel shows now or next keep their pixels.
void LetGoOfCityPictures(const std::vector<Ref<Sprite>>& pictures, int keep, int alsoKeep) {
    // With keep 2 and alsoKeep 1, every picture but 1 and 2 is unpainted. Passing the same city
    // twice keeps just that one.
    for (int city = 0; city < int(pictures.size()); city++)
        if (city != keep && city != alsoKeep && pictures[std::size_t(city)])
            if (const SharedTexture& picture = pictures[std::size_t(city)]->Picture()) picture->Unpaint();
}

bool IsTurnLeft() {
    return FlowLinks().isTurnLeft && FlowLinks().isTurnLeft();
}

void SetAlpha(Label& label, float alpha) {
    label.color.a = alpha;
}

void StopAdTimer() {
    if (auto timer = Velmora::Ads::TimerManager::Instance()) timer->IncreaseTime();
}

std::string Upper(std::string text) {
    // The parameter is an unsigned char because std::toupper is undefined for the negative values
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// An empty reference is passed over, so callers need not test the fields that a scene may leave
// out.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    // Switches the whole object that carries the component, and so whatever else is on it.
    if (component) component->Owner().SetActive(shown);
}

}  // namespace

void GameCanvasControl::Inject(Injector& inject) {
    // Optional, so that a scene without the game's services can still carry the component and read its fields.
    inject.Optional(_adManager);
    // Initialize throws without the ads, analytics, level progress and save services; the
    // remaining ones are tested wherever they are used.
    inject.Optional(_gameAnalytics);
    inject.Optional(_levelProgressManager);
    inject.Optional(_progressManager);
    inject.Optional(_walletManager);
    inject.Optional(_freePassManager);
    inject.Optional(_tutorialManager);
    inject.Optional(_turnLeftProgressManager);
    inject.Optional(_hapticFeedbackManager);
    inject.Optional(_backButtonManager);
}

void GameCanvasControl::OnCreate() {
    _instance = this;
    if (_freePassManager)
        AddTo(AddListener(_freePassManager->OnActivated(), [this] { TryShowFreePassActivationPopup(); }),
              _freePassDisposable);
    // The end of a tutorial runs the same check as the offer's activation, since an offer that
    // came up during the tutorial was turned away.
    if (_tutorialManager) {
        AddTo(AddListener(_tutorialManager->TutorialComplete(), [this] { TryShowFreePassActivationPopup(); }),
              _freePassDisposable);
        AddTo(AddListener(_tutorialManager->TutorialStart(), [this] { HandleTutorialStart(); }), _freePassDisposable);
    }
}

void GameCanvasControl::TryShowFreePassActivationPopup() {
    // A started level is never interrupted by the popup; the check in Initialize gives it another
    // chance when a level is set up.
    if (gameStarted || !_freePassManager || !FreePassControl) return;
    if (!_freePassManager->IsActiveOffer() || !_freePassManager->NeedShowActivationPopup()) return;
    if (_tutorialManager && _tutorialManager->IsPlaying()) return;
    bool mergeDone =
        _tutorialManager && mergeTutorialConfig && _tutorialManager->IsTutorialCompleted(*mergeTutorialConfig);
    // Once the merge tutorial is completed the level does not matter. Without it level 5 still
    // passes and level 6 does not.
    if (!mergeDone && (!_levelProgressManager || _levelProgressManager->CurrentLevel() > 5)) return;
    _freePassManager->MarkActivationPopupShown();
    FreePassControl->SetActive(true);
}

void GameCanvasControl::HandleTutorialStart() {
    if (!FreePassControl || !FreePassControl->ActiveSelf()) return;
    FreePassControl->SetActive(false);
    // Takes back MarkActivationPopupShown: the tutorial cut the popup short, and the check that
    // runs at the tutorial's end may show it again.
    if (_freePassManager) _freePassManager->RestoreActivationPopupFlag();
}

void GameCanvasControl::OnStart() {
    if (!_levelProgressManager) return;
    int level = _levelProgressManager->CurrentLevel();
    if (CurrentLevelText) CurrentLevelText->SetText(std::to_string(level));
    // Widened before the addition, because adding 1 to the largest int would overflow.
    if (NextLevelText) NextLevelText->SetText(std::to_string(static_cast<long long>(level) + 1));
}

void GameCanvasControl::OnDestroy() {
    _oneShootDisposable.Dispose();
    _freePassDisposable.Dispose();
    _backButtonDisposable.Dispose();
    // An instance that has since taken this one's place stays registered.
    if (_instance.Get() == this) _instance = nullptr;
}

Tween GameCanvasControl::FadeLabel(const Ref<Label>& label, float alpha, float seconds) {
    // Callers chain SetDelay or append the result without testing the label, so a missing label
    // gives an empty tween.
    if (!label) return {};
    Label* text = label.Get();
    return Tweens::Fade(
        text, [text] { return text->color.a; }, [text](float a) { SetAlpha(*text, a); }, alpha, seconds);
}

void GameCanvasControl::OnPause(bool paused) {
    // _data is set only by Initialize, after it has checked for the save service, so this test
    // covers _progressManager as well.
    if (!gameStarted || !_data) return;
    // Raised when a running level is paused and lowered when it resumes. If the game is closed in
    // between, the saved flag stays up and the next Initialize reports the level as closed.
    _data->IsNeedToSendFinishEventOnStart = paused;
    _progressManager->SetDirty(SaveKey);
}

void GameCanvasControl::Initialize(int TotalPickUp) {
    if (!_adManager || !_gameAnalytics || !_levelProgressManager || !_progressManager)
        throw InvalidOperationException(
            "The level's screens need the ads, analytics, level progress and save services.");
    _data = _progressManager->GetOrCreateValue<PersistentData>(SaveKey);
    // A new level starts with nobody after the car.
    if (!_policeChaseStarAbility)
        _policeChaseStarAbility = Scenes::FindComponent<PoliceChaseStarAbility>(Inactive::Include);
    // The ability is looked up once, inactive objects included, and kept; the reset is made at
    // every Initialize.
    if (_policeChaseStarAbility) _policeChaseStarAbility->ResetChase();
    if (Ref<AudioManagerOld> sound = AudioManagerOld::Instance()) sound->SetMenuMusic();
    // Seconds become whole milliseconds: 3.2504 is sent as 3250.
    _gameAnalytics->Technical("main_screen_loaded", false, int(std::nearbyint(FrameTime::UnscaledNow() * 1000)));

    TotalNumberOfPeopleThisLevel = TotalPickUp;
    if (FlowLinks().initializeProgressBar) FlowLinks().initializeProgressBar(TotalPickUp);
    if (!IsTurnLeft())
        if (auto level = LevelManager::Instance()) lastLevelofThisCity = level->lastLevelInTheCity;

    if (InstructionText) {
        // Ends a blink that is still running, or two endless loops would pull at the same alpha.
        Tweens::Kill(TapTextTween);
        Sequence blink = Tweens::NewSequence();
        blink.Append(FadeLabel(InstructionText, 1, 0.5f));
        blink.Append(FadeLabel(InstructionText, 0.25f, 0.5f));
        blink.SetLoops(-1).SetId(TapTextTween).SetTarget(InstructionText.Get());
    }

    int city = City();
    // Remembered for PaintCityPicture, which must not unpaint the picture on show while it
    // prepares another.
    _shownCity = city;
    LetGoOfCityPictures(cityNamePanelSprites, city, city);
    // A city without an entry in the list leaves the picture as it is; the name below has its own
    // test, as the two lists may differ in length.
    if (CityImage && city >= 0 && city < int(cityNamePanelSprites.size()))
        ShowSprite(*CityImage, cityNamePanelSprites[city]);
    if (LocationNameText && city >= 0 && city < int(locationName.size()))
        LocationNameText->SetText(Upper(locationName[city]));
    if (levelNumberText) levelNumberText->SetText("LEVEL " + std::to_string(_levelProgressManager->CurrentLevel()));

    SetShown(levelProgressPanelControl, false);
    if (CallForRidePanel)
        if (auto rect = CallForRidePanel->Get<RectTransform>()) rect->SetAnchoredPosition(CallForRideRest);

    // The flag is only read here. PlayCityPanelAnimation clears it, possibly much later when an ad
    // is showing, and until then the overlay stands with the name and the instruction hidden.
    if (GameData::Instance()->NewCityUnlocked) {
        SetShown(CityNamePanel, false);
        SetShown(InstructionText, false);
        SetShown(CityPanelOverlaySprite, true);
    }

    if (_adManager->IsShowing()) {
        // The level was loaded under an ad: go on when it has been shown, or when it is gone without saying so.
        _oneShootDisposable.Dispose();
        AddTo(AddListener(_adManager->InterstitialAdShown(),
                          [this] {
                              _oneShootDisposable.Dispose();
                              PlayCityPanelAnimation();
                          }),
              _oneShootDisposable);
        // The component is passed as a parameter, not captured: a coroutine keeps its parameters
        // in its own frame, while captures would go with the temporary lambda at the end of this
        // statement.
        StartRoutine([](GameCanvasControl* self) -> Routine {
            // Also ends when the listener above has already played the entrance. The call below
            // then does nothing, because cityAnimationPlayed is set.
            co_await WaitWhile([self] { return self->_adManager->IsShowing() && !self->cityAnimationPlayed; });
            self->_oneShootDisposable.Dispose();
            self->PlayCityPanelAnimation();
        }(this));
    } else {
        PlayCityPanelAnimation();
    }

    if (gameOverCanvasControl) gameOverCanvasControl->ResetGameOverPanel();
    TryShowFreePassActivationPopup();
    // The review that the rate-us service asked for after the last result comes as the next level is set up.
    ShowReviewPanel();

    // The last level was left while it was being played: it ended there.
    if (_data->IsNeedToSendFinishEventOnStart) {
        // A bonus crossing left unfinished counts as the crossing it was.
        const int closed = IsTurnLeft() && _turnLeftProgressManager
                               ? _turnLeftProgressManager->CompletedTurnLeftLevelNum()
                               : _levelProgressManager->CurrentLevel();
        _gameAnalytics->LevelFinishEvent(closed, "game_closed");
        // Cleared and marked for saving, so that the closed level is reported once and not at
        // every later start.
        _data->IsNeedToSendFinishEventOnStart = false;
        _progressManager->SetDirty(SaveKey);
    }
    // Comes last, so that listeners find the labels, panels and saved flag already settled.
    OnGameInitialize().Invoke();
}

void GameCanvasControl::PlayCityPanelAnimation() {
    if (cityAnimationPlayed) return;
    cityAnimationPlayed = true;
    auto topPanel = TopPanelControl::Instance();
    GameData& data = *GameData::Instance();
    if (data.NewCityUnlocked) {
        // A tap now would start the level beneath the overlay. Taps stay blocked until the delayed
        // call below permits them, 1.5 s later.
        _isPermitTapping = false;
        SetShown(tapDetector, false);
        // Spent here, so the unlocking of a city plays once.
        data.NewCityUnlocked = false;
        for (const Ref<Label>& text : {levelNumberText, LocationNameText})
            if (text) {
                text->Owner().SetActive(false);
                // Both texts start from alpha 0, so that their later fades to 1 are seen in full.
                SetAlpha(*text, 0);
            }
        SetShown(CityPanelOverlaySprite, true);
        SetShown(CityUnlockParticle, true);
        if (LocationNameText) {
            LocationNameText->Owner().SetActive(true);
            FadeLabel(LocationNameText, 1, 0.25f).SetDelay(0.25f);
        }
        SetShown(CityNamePanel, true);
        // The new city's name has the screen to itself for 1.5 s; then the overlay goes and the
        // level number, instruction, home panel and cash display come in together.
        Tweens::DelayedCall(
            1.5f,
            [this, topPanel] {
                SetShown(CityPanelOverlaySprite, false);
                if (IsCityProgressPanelVisible) {
                    if (levelProgressPanelControl) levelProgressPanelControl->InitializeLevelProgressPanel(City());
                    if (levelNumberText) {
                        levelNumberText->Owner().SetActive(true);
                        FadeLabel(levelNumberText, 1, 0.25f);
                    }
                }
                SetShown(InstructionText, true);
                SetShown(tapDetector, true);
                if (auto home = HomePanelControl::Instance()) home->AppearAnimation();
                if (topPanel) topPanel->EnableCashDisplay();
                PermitTapping();
            },
            this);
        return;
    }
    if (auto home = HomePanelControl::Instance()) home->AppearAnimation();
    if (topPanel) topPanel->EnableCashDisplay();
    bool playableAds = LevelManager::Instance() && LevelManager::Instance()->playableadslevel;
    // A turn-left crossing and a playable-ads level have no city progress to show.
    if (!IsTurnLeft() && !playableAds && IsCityProgressPanelVisible && levelProgressPanelControl)
        levelProgressPanelControl->InitializeLevelProgressPanel(City());
    StartRoutine([](GameCanvasControl* self) -> Routine {
        // Real time, so a stopped game clock cannot hold back the permission to tap.
        co_await RealSeconds(0.1f);
        self->PermitTapping();
    }(this));
}

void GameCanvasControl::PermitTapping() {
    _isPermitTapping = true;
}

void GameCanvasControl::OnPinterDown() {
    // A refused tap leaves pointerDown alone too, so holding the finger until tapping is permitted
    // does not count as a press.
    if (!_isPermitTapping) return;
    if (!gameStarted) {
        // Listeners are called while gameStarted is still false.
        OnGameStarted().Invoke();
        if (auto timer = Velmora::Ads::TimerManager::Instance()) timer->RecordTime();
        gameStarted = true;
        // From now until the level's end the back key offers to leave it.
        _backButtonDisposable.Dispose();
        if (_backButtonManager)
            AddTo(AddListener(*_backButtonManager,
                              [popup = exitToMenuPopup] {
                                  if (popup) popup->Show();
                              }),
                  _backButtonDisposable);
        if (Ref<AudioManagerOld> sound = AudioManagerOld::Instance()) sound->SetGameplayMusic();
        Tweens::Kill(TapTextTween);
        FadeLabel(InstructionText, 0, 0.25f);
        // Also reports the start of the level, unless this tap resumes a revived run.
        HideCityPanel();
        if (auto home = HomePanelControl::Instance()) home->DisAppearAnimation();
        if (auto topPanel = TopPanelControl::Instance()) topPanel->EnableKeyDisplay();
    }
    pointerDown = true;
}

void GameCanvasControl::OnPointerUp() {
    pointerDown = false;
}

void GameCanvasControl::HideCityPanel() {
    // The tap that goes on after a revive is no new start of the level.
    if (_resumingAfterRevive)
        _resumingAfterRevive = false;
    else
        _gameAnalytics->LevelStartEvent(_levelProgressManager->CurrentLevel());
    if (CityNamePanel && CityNamePanel->Owner().ActiveSelf()) {
        CanvasGroup* group = CityNamePanelGroup.Get();
        // The panel waits 0.25 s and fades for 0.25 s, so the passenger bar appears about half a
        // second after the tap. With no panel on show it appears at once.
        Tweens::DelayedCall(
            0.25f,
            [this, group] {
                auto hide = [this] {
                    SetShown(CityNamePanel, false);
                    if (IsPassengerProgressPanelVisible && FlowLinks().appearProgressBar)
                        FlowLinks().appearProgressBar();
                };
                // Without a group there is nothing to fade, and the panel goes as soon as the wait
                // is over.
                if (!group) return hide();
                Tweens::Fade(
                    group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0, 0.25f)
                    .OnComplete(hide);
            },
            this);
    } else if (IsPassengerProgressPanelVisible && FlowLinks().appearProgressBar) {
        FlowLinks().appearProgressBar();
    }
    // Delayed by the same 0.25 s as the panel, so that the labels fade along with it.
    FadeLabel(LocationNameText, 0, 0.25f).SetDelay(0.25f);
    FadeLabel(levelNumberText, 0, 0.25f).SetDelay(0.25f);
    if (levelProgressPanelControl) levelProgressPanelControl->DeactivateLevelProgressPanel();
}

void GameCanvasControl::EnableCallForRidePanel() {
    if (Quorrel::Cheats::CheatManagerOld::HidesGameplayHud()) return;
    // The count of passengers done is also the index of the next one. With three in all, the panel
    // comes up at 1 and 2, but not before the first or after the last.
    if (NumberOfPeople == 0 || NumberOfPeople == TotalNumberOfPeopleThisLevel) return;
    // The next passenger to pick up; without one there is nobody to show.
    if (NumberOfPeople < 0 || NumberOfPeople >= int(spawnedMan.size()) || !spawnedMan[NumberOfPeople]) return;
    if (!CallForRidePanel) return;
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
    if (Ref<AudioManagerOld> sound = AudioManagerOld::Instance()) sound->PlayPickUpPanelSound(0.5f);
    if (CallForRideText && FlowLinks().callForRideString) CallForRideText->SetText(FlowLinks().callForRideString());

    // A screen of 1080 by 2400 is tall, one of 1080 by 1920 is not. The tall one gets a smaller
    // panel that slides 30 units further.
    bool tall = Screen::Width() > 0 && Screen::Height() / Screen::Width() >= 2;
    CallForRidePanel->SetLocalScale(tall ? 0.9f : 1.f);
    if (auto rect = CallForRidePanel->Get<RectTransform>()) {
        RectTransform* r = rect.Get();
        auto get = [r] { return r->AnchoredPosition(); };
        auto set = [r](Vec2 p) { r->SetAnchoredPosition(p); };
        Sequence slide = Tweens::NewSequence();
        slide.Append(Tweens::AnchoredPosition(r, get, set, {CallForRideRest.x, tall ? -290.f : -260.f}, 0.5f)
                         .SetEase(Ease::OutQuint));
        // Half a second in, one second at rest and half a second out: the panel is back in its
        // waiting place after two seconds.
        slide.AppendInterval(1);
        slide.Append(Tweens::AnchoredPosition(r, get, set, CallForRideRest, 0.5f).SetEase(Ease::InQuint));
        slide.SetTarget(r);
    }

    GameData& data = *GameData::Instance();
    bool man = spawnedMan[NumberOfPeople]->sex == Sex::Male;
    const auto& pictures = man ? ProfilePicturesMan : ProfilePicturesWoman;
    const auto& order = man ? data.ProfilePicturesManNumber : data.ProfilePicturesWomanNumber;
    // A reference, so that the step made below is kept in GameData and the next passenger of that
    // sex gets the next picture.
    int& index = man ? data.CurrentManProfilePictureIndex : data.CurrentWomanProfilePictureIndex;
    if (index < 0 || index >= int(order.size())) index = 0;
    // The order holds picture numbers, so the index walks through the shuffled or plain sequence
    // there and not through the pictures themselves.
    int picture = order[index];
    if (PickUpPeoplePicture && picture >= 0 && picture < int(pictures.size()))
        ShowSprite(*PickUpPeoplePicture, pictures[picture]);
    // Wraps round: in an order of four, index 3 is followed by 0.
    index = (index + 1) % int(order.size());
    CallForRidePanel->SetActive(true);
}

void GameCanvasControl::DetermineLevelOver() {
    NumberOfPeople++;
    // Equality lets the level complete at the last passenger and not again at a higher count.
    if (NumberOfPeople == TotalNumberOfPeopleThisLevel) HandleLevelComplete();
}

void GameCanvasControl::HandleLevelComplete() {
    if (_levelCompleted) return;
    // A crash has already decided this run: the lose screen is on its way, and a revived car has no passenger left to
    // finish with, so it finishes as soon as it is back.
    if (_levelFailed) {
        // Picked up by OnRevived, which then calls this method again.
        _completeOnRevive = true;
        return;
    }
    _levelCompleted = true;
    if (Ref<AudioManagerOld> sound = AudioManagerOld::Instance()) sound->PlayFinishSound(0.5f);
    StopAdTimer();
    // A save at the last level there is stays there instead of wrapping round to a negative one.
    const int level = _levelProgressManager->CurrentLevel();
    _levelProgressManager->SetCurrentLevel(level < std::numeric_limits<int>::max() ? level + 1 : level);
    if (Ref<TurnLeftLoader> turnLeft = TurnLeftLoader::Instance()) turnLeft->IncreaseCompletedLevelsCount();
    if (auto camera = Scenes::FindComponent<CameraFollow>()) camera->stopFollowing = true;
    // InitializeGameOverPanel reads this flag when its delay is over, both for the bonus and for
    // which result to show.
    gameOver = false;
    if (auto follower = Scenes::FindComponent<Gameplay::Player::PathFollowerAbility>(Inactive::Include))
        follower->levelComplete = true;

    float cruise = 1.5f, result = 2;
    if (lastLevelofThisCity) {
        // Makes the set-up of the next level play the unlocking in place of the ordinary entrance.
        GameData::Instance()->NewCityUnlocked = true;
        if (FlowLinks().animateCityCamera) FlowLinks().animateCityCamera();
        // The city camera's animation needs more time: cruising starts after 3 s instead of 1.5
        // and the result comes after 4.5 s instead of 2.
        cruise = 3;
        result = 4.5f;
    } else {
        IPreferences& preferences = Device::Preferences();
        preferences.SetInt("lastDropoffBuildingIndex", preferences.GetInt("lastDropoffBuildingIndex", 0) + 1);
    }
    CallAfter(cruise, [this] { PermitSelfCruising(); });
    CallAfter(result, [this] { InitializeGameOverPanel(); });
    // A finger still held down no longer counts, and further taps are refused, since the level is
    // over.
    pointerDown = false;
    _isPermitTapping = false;
    GameData::Instance()->SessionLength++;
}

// Ends the run as lost. Unlike a win it leaves the level number alone, so the same level is played
// again.
void GameCanvasControl::ActivateInstructionText() {
    // A crash after the finish, or a second one of a wreck, changes nothing: the result is decided.
    if (_levelCompleted || _levelFailed) return;
    _levelFailed = true;
    StopAdTimer();
    // Tells the result panel, due in 0.75 s, that the run was lost and earns no bonus.
    gameOver = true;
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
    if (auto camera = Scenes::FindComponent<CameraFollow>()) camera->stopFollowing = true;
    CallAfter(0.75f, [this] { InitializeGameOverPanel(); });
}

void GameCanvasControl::OnRevived() {
    _levelFailed = false;
    gameOver = false;
    // Used up by the next tap in HideCityPanel, which then sends no second start event for the
    // same level.
    _resumingAfterRevive = true;
    if (auto camera = Scenes::FindComponent<CameraFollow>()) camera->stopFollowing = false;
    // _levelFailed has to be cleared before this point, or HandleLevelComplete would just set
    // _completeOnRevive again.
    if (_completeOnRevive) {
        _completeOnRevive = false;
        HandleLevelComplete();
    }
}

void GameCanvasControl::PaintCityPicture(int city) const {
    // Room is made before the new picture is painted, but the one on show is kept. A city outside
    // the list still lets the others go.
    LetGoOfCityPictures(cityNamePanelSprites, city, _shownCity);
    if (city < 0 || city >= int(cityNamePanelSprites.size()) || !cityNamePanelSprites[std::size_t(city)]) return;
    // Pixels() is called for its effect alone: the picture is painted now instead of when it is
    // first shown.
    if (const SharedTexture& picture = cityNamePanelSprites[std::size_t(city)]->Picture()) picture->Pixels();
}

void GameCanvasControl::InitializeGameOverPanel() {
    if (auto monument = Scenes::FindComponent<LastMonumentBuildingsControl>()) monument->turnOffVibration = true;

    if (gameOverCanvasControl) {
        // The bonus goes to the wallet once a level; a reopened result screen shows it again. Only a won level has
        // escaped: an arrest or a crash pays nothing, and leaves the bonus to a revived run that gets away.
        if (!gameOver && !_policeBonusCredited) {
            // Set even when the bonus turns out to be 0, so the link is asked once and later
            // openings show the stored sum.
            _policeBonusCredited = true;
            int bonus =
                FlowLinks().policeBonus ? FlowLinks().policeBonus(gameOverCanvasControl->cashEarnedInThisLevel) : 0;
            // A negative answer counts as no bonus and takes nothing from the wallet.
            _policeBonus = std::max(bonus, 0);
            if (_policeBonus > 0 && _walletManager && gameOverCanvasControl->currencyConfig)
                _walletManager->IncreaseCurrencyAmount(*gameOverCanvasControl->currencyConfig, _policeBonus,
                                                       std::make_shared<Velmora::Analytics::Placement>());
        }
        // With a bonus of 50 a won run shows 50 and a lost one 0, whatever was stored before.
        gameOverCanvasControl->cashBonusEscapeThePolice = gameOver ? 0 : _policeBonus;
    }
    if (_policeChaseStarAbility) _policeChaseStarAbility->AddDeactivator(*this);

    // From here OnPause no longer marks the level as left, and the next permitted tap counts as a
    // start.
    gameStarted = false;
    _backButtonDisposable.Dispose();
    // The rate-us window comes first when it is due; the result follows once it is closed, or at once.
    if (_rateUs) {
        // The window may be closed after this component has gone, so the callback holds a
        // reference that it can test instead of a bare pointer.
        Ref<GameCanvasControl> self = this;
        _rateUs->Show([self] {
            if (self && self->gameOverCanvasControl) self->gameOverCanvasControl->Initialize(self->gameOver, false);
        });
        return;
    }
    // Reached only without a rate-us window; otherwise its callback makes the same call, so the
    // result is filled in once.
    if (gameOverCanvasControl) gameOverCanvasControl->Initialize(gameOver, false);
}

void GameCanvasControl::PermitSelfCruising() {
    if (auto follower = Scenes::FindComponent<Gameplay::Player::PathFollowerAbility>(Inactive::Include))
        follower->selfCruise = true;
}

void GameCanvasControl::PlayAdditionalInstruction(const std::string& text) {
    if (!additionalInstructionText) return;
    additionalInstructionText->SetText(text);
    additionalInstructionText->Owner().SetActive(true);
}

void GameCanvasControl::StopAdditionalInstruction() {
    if (!additionalInstructionText) return;
    additionalInstructionText->SetText("");
    additionalInstructionText->Owner().SetActive(false);
}

void GameCanvasControl::ShowNetError() {
    SetShown(_netError, true);
}

void GameCanvasControl::HideNetError() {
    SetShown(_netError, false);
}

void GameCanvasControl::ShowReviewPanel() {
    GameData& data = *GameData::Instance();
    if (!data.ShowReview) return;
    // The request is spent before the prompt is looked up, so it is dropped if there is no prompt
    // to carry it.
    data.ShowReview = false;
    if (Ref<RatePopUpAndroid> prompt = RatePopUpAndroid::Instance()) prompt->RequestStoreReview();
}
