/*
 * Decides at level starts and after completed levels which race panel to put up, and moves the
 * panels in and out. Enabling the component links the manager first and then runs the level-start
 * check, while the level-complete event leads to the standings. A panel to be shown goes through
 * Open, which waits for the free pass window before Slide brings it up, subscribes its buttons and
 * shows the mask. Close drops the listeners first, fades the mask and slides the panel out.
 * Whether a race may be offered or standings shown is asked of RaceManager.
 */
#include "features/race/race_canvas.h"

#include "collection/skins/character_skins_manager.h"
#include "common/events/observable_extensions.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "features/race/end_race_ui.h"
#include "features/race/leaderboard_ui.h"
#include "features/race/race.h"
#include "features/race/race_manager.h"
#include "features/race/race_prompt_ui.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_progress_manager.h"

using namespace Velmora::DisposableActions;

namespace {

// Without a loader the level counts as an ordinary one, so the race checks still run.
bool InTurnLeftLevel() {
    Ref<GameLoader> loader = GameLoader::Instance();
    return loader && loader->IsTurnLeft();
}

}  // namespace

void RaceCanvas::Inject(Injector& inject) {
    inject(_levelProgressManager);
    inject.Optional(_characterSkinsManager);
}

void RaceCanvas::OnCreate() {
    _instance = this;
}

void RaceCanvas::OnEnable() {
    _raceManager = RaceManager::Instance();
    // A rect that has no size yet would give a slide of zero length, so `height` then keeps its
    // preset value.
    if (Ref<RectTransform> rect = Owner().Get<RectTransform>(); rect && rect->Rect().Size().y > 0)
        height = rect->Rect().Size().y;
    // The casts give both pointers the one type that the braced list needs.
    for (RaceUiBase* panel :
         {static_cast<RaceUiBase*>(_leaderboardUI.Get()), static_cast<RaceUiBase*>(_endRaceUI.Get())})
        if (panel && panel->canvasGroup) panel->canvasGroup->alpha = 0;

    Ref<GameCanvasControl> game = GameCanvasControl::Instance();
    _gameOverCanvasControl = game ? game->gameOverCanvasControl : nullptr;
    if (!_gameOverCanvasControl) {
        Log::Error("gameover not found ");
    } else {
        // Kept in `_resultEvents`, which OnDisable empties, so enabling the component again does
        // not leave two listeners on one event.
        AddTo(AddListener(_gameOverCanvasControl->onSessionEndGameOver, [this] { OnGameOverOver(); }), _resultEvents);
        AddTo(AddListener(_gameOverCanvasControl->onSessionEndLevelComplete, [this] { OnLevelComplete(); }),
              _resultEvents);
    }
    if (!_raceManager) return;
    if (sceneSettings) sceneSettings(*_raceManager);
    // Linking can record the end of a race whose target level has been reached. It has to come
    // before OnLevelStart, which reads the status and can then show the results at this same level
    // start.
    _raceManager->AfterLinkWithCanvas(this);
    OnLevelStart();
}

void RaceCanvas::OnDisable() {
    _resultEvents.Dispose();
}

void RaceCanvas::OnDestroy() {
    _resultEvents.Dispose();
    _promptEvents.Dispose();
    _leaderboardEvents.Dispose();
    _endEvents.Dispose();
}

void RaceCanvas::OnLevelStart() {
    if (InTurnLeftLevel() || !_raceManager) return;
    LevelStart(_levelProgressManager->CurrentLevel(), _raceManager->GetRaceStatus());
}

void RaceCanvas::LevelStart(int currentLevel, const RaceStatus& status) {
    TryRacePrompt(currentLevel, status, StartingLevel, TriggerEveryLevel);
    // `raceEndedOnLevel` is the level at which the time ran out. The results wait until the player
    // has moved on: time up on level 7 shows them from level 8.
    if (status.isRaceStarted && status.isRaceEnded && currentLevel != _raceManager->raceEndedOnLevel)
        TryEndRaceResults(status);
}

void RaceCanvas::TryRacePrompt(int currentLevel, const RaceStatus& status, int startingLevel, int triggerEveryLevel) {
    if (_raceManager && _raceManager->CanOfferRace(currentLevel, status, startingLevel, triggerEveryLevel))
        ShowRacePrompt();
}

// With no prize left to give, the end panel stays closed even though the race has ended.
void RaceCanvas::TryEndRaceResults(const RaceStatus& status) {
    if (_raceManager && status.isRaceEnded && _raceManager->AvailablePrize()) ShowRaceEnd();
}

void RaceCanvas::OnLevelComplete() {
    if (InTurnLeftLevel() || !_raceManager) return;
    LevelComplete_B1(_levelProgressManager->CurrentLevel(), _raceManager->GetRaceStatus());
}

void RaceCanvas::LevelComplete_B1(int currentLevel, const RaceStatus& status) {
    if (_raceManager && _raceManager->ShouldShowLeaderboard(currentLevel, status)) ShowLeaderboard();
}

void RaceCanvas::ShowRacePrompt() {
    if (_racePromptUI) Open(*_racePromptUI);
}
void RaceCanvas::CloseRacePrompt() {
    if (_racePromptUI) Close(*_racePromptUI);
}
void RaceCanvas::ShowLeaderboard() {
    if (_leaderboardUI) Open(*_leaderboardUI);
}
void RaceCanvas::HideLeaderboard() {
    if (_leaderboardUI) Close(*_leaderboardUI);
}
void RaceCanvas::ShowRaceEnd() {
    if (_endRaceUI) Open(*_endRaceUI);
}
void RaceCanvas::CloseEndRace() {
    if (_endRaceUI) Close(*_endRaceUI);
}

// Each panel has its own set of listeners, so closing one leaves the buttons of the others
// working. The panel is recognised by its address, and one that is none of the three gets no
// listeners.
void RaceCanvas::Subscribe(RaceUiBase& panel) {
    Ref<RaceManager> manager = _raceManager;
    if (&panel == _racePromptUI.Get()) {
        AddTo(AddListener(_racePromptUI->onDeny, [this] { CloseRacePrompt(); }), _promptEvents);
        AddTo(AddListener(_racePromptUI->onAccept, [this] { CloseRacePrompt(); }), _promptEvents);
        AddTo(AddListener(_racePromptUI->onAccept,
                          [manager] {
                              // The manager is tested when the button is pressed, since it may
                              // have gone while the panel stood open.
                              if (manager) manager->AcceptRace();
                          }),
              _promptEvents);
        AddTo(AddListener(_racePromptUI->onDeny,
                          [manager] {
                              if (manager) manager->DenyRace();
                          }),
              _promptEvents);
    } else if (&panel == _leaderboardUI.Get()) {
        AddTo(AddListener(_leaderboardUI->onContinue, [this] { HideLeaderboard(); }), _leaderboardEvents);
    } else if (&panel == _endRaceUI.Get()) {
        AddTo(AddListener(_endRaceUI->onContinue, [this] { CloseEndRace(); }), _endEvents);
    }
}

void RaceCanvas::Unsubscribe(RaceUiBase& panel) {
    if (&panel == _racePromptUI.Get())
        _promptEvents.Dispose();
    else if (&panel == _leaderboardUI.Get())
        _leaderboardEvents.Dispose();
    else if (&panel == _endRaceUI.Get())
        _endEvents.Dispose();
}

// Returns at once; the panel appears at the earliest a frame later, when the routine gets past its
// waits.
void RaceCanvas::Open(RaceUiBase& panel) {
    StartRoutine(OpenWhenClear(&panel));
}

bool RaceCanvas::OtherWindowOpen() const {
    Ref<GameCanvasControl> game = GameCanvasControl::Instance();
    return game && game->FreePassControl && game->FreePassControl->ActiveSelf();
}

// Takes a Ref and not a reference because the routine outlives the call that started it, and the
// panel may be destroyed during the wait.
Routine RaceCanvas::OpenWhenClear(Ref<RaceUiBase> panel) {
    // The level's display decides on the free pass window in the frame the level is set up.
    co_await NextFrame();
    co_await WaitWhile([this] { return OtherWindowOpen(); });
    if (panel) Slide(*panel);
}

void RaceCanvas::Slide(RaceUiBase& panel) {
    Ref<RectTransform> rect = panel.Owner().Get<RectTransform>();
    Ref<RaceCanvas> self = this;
    Ref<RaceUiBase> opened = &panel;
    // Held back until the tween starts, by which time the canvas or the panel may be gone, hence
    // the Refs and the test.
    const auto start = [self, opened] {
        if (!self || !opened) return;
        self->Subscribe(*opened);
        self->ShowMask();
        opened->OnOpen();
    };
    // A panel without a rect cannot slide, so it opens on the spot.
    if (!rect) {
        start();
        return;
    }
    RectTransform* moved = rect.Get();
    // Read before the panel is moved down, since it is where the slide ends. With a home y of 0
    // and a height of 1920, the panel jumps to -1920 and rises to 0.
    const Vec2 home = moved->AnchoredPosition();
    Tweens::Kill(*moved);
    moved->SetAnchoredPosition({home.x, -height});
    Tweens::AnchoredPosition(
        moved, [moved] { return moved->AnchoredPosition(); }, [moved](Vec2 p) { moved->SetAnchoredPosition(p); }, home,
        transitionTime)
        .SetEase(_uiEase)
        .SetUnscaled()
        .OnStart(start);
}

void RaceCanvas::Close(RaceUiBase& panel) {
    // The listeners go before the slide out begins, so a second press on a moving panel does
    // nothing.
    Unsubscribe(panel);
    Ref<RectTransform> rect = panel.Owner().Get<RectTransform>();
    HideMask();
    if (!rect) {
        panel.OnClose();
        return;
    }
    RectTransform* moved = rect.Get();
    const Vec2 home = moved->AnchoredPosition();
    Ref<RaceUiBase> closed = &panel;
    Tweens::Kill(*moved);
    Tweens::AnchoredPosition(
        moved, [moved] { return moved->AnchoredPosition(); }, [moved](Vec2 p) { moved->SetAnchoredPosition(p); },
        {home.x, -height}, transitionTime)
        .SetEase(_uiEase)
        .SetUnscaled()
        .OnComplete([closed, moved, home] {
            if (!closed) return;
            closed->OnClose();
            // Slide takes the panel's current position as its goal. Left at -1920, the panel would
            // next time slide from -1920 to -1920 and stay out of view.
            moved->SetAnchoredPosition(home);
        });
}

void RaceCanvas::ShowMask() {
    if (!_mask) return;
    UiImage* mask = _mask.Get();
    // A fade-out still under way ends by switching the mask off, so it must be stopped before the
    // mask is shown again.
    Tweens::Kill(*mask);
    mask->color = Color{0, 0, 0, 0};
    mask->Owner().SetActive(true);
    Tweens::FadeTint(
        mask, [mask] { return mask->color; }, [mask](Color c) { mask->color = c; }, MaskAlpha, transitionTime)
        .SetEase(_uiEase)
        .SetUnscaled();
}

// Fades from whatever tint the mask has now, so closing during the fade-in does not make it jump.
// The object is switched off only once the fade is complete.
void RaceCanvas::HideMask() {
    if (!_mask) return;
    UiImage* mask = _mask.Get();
    Tweens::Kill(*mask);
    Tweens::FadeTint(
        mask, [mask] { return mask->color; }, [mask](Color c) { mask->color = c; }, 0, transitionTime)
        .SetEase(_uiEase)
        .SetUnscaled()
        .OnComplete([mask] { mask->Owner().SetActive(false); });
}

// Opens the panel directly, with no wait, slide, mask or button listeners; HideCanvasGroup is its
// counterpart.
void RaceCanvas::ShowCanvasGroup(RaceUiBase& panel) {
    panel.OnOpen();
}

void RaceCanvas::HideCanvasGroup(RaceUiBase& panel) {
    panel.OnClose();
}
