/*
 * Runs the star window from Show to the end of its closing tween. Show stores the caller's
 * continuation and opens the panel only if the manager grants a show. Picking a star unlocks
 * submit; submit, exit and the back button all end in Hide, whose tween completion runs the store
 * redirect, if any, and then the continuation.
 */
#include "features/rateus/rate_us_window.h"

#include <string>
#include <utility>

#include "common/events/observable_extensions.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "features/rateus/android_native.h"
#include "features/rateus/rate_us_manager.h"
#include "flow/ui/back_button_manager.h"
#include "gameplay/people/game_data.h"
#include "monetization/analytics/game_analytics_interfaces.h"

using namespace Velmora::DisposableActions;

namespace {

/// The platform's public store, where the game's page is found by its identifier.
constexpr const char* StorePage = "https://play.google.com/store/apps/details?id=";

void SetButtonShown(const Ref<Button>& button, bool enabled) {
    if (button) button->Owner().SetActive(enabled);
}

}  // namespace

void RateUsWindow::Inject(Injector& inject) {
    // Optional, so that a screen without the game's services can still carry the window; it is then never due.
    inject.Optional(_rateUsAnalytics);
    inject.Optional(_gameAnalytics);
    inject.Optional(_rateUsManager);
    inject.Optional(_backButtonManager);
}

void RateUsWindow::OnCreate() {
    for (size_t i = 0; i < _buttons.size(); i++)
        if (_buttons[i]) AddTo(AddListener(*_buttons[i], [this, i] { OnRateValueClicked(int(i)); }), _buttonListeners);
    if (_exit) AddTo(AddListener(*_exit, [this] { Hide(); }), _buttonListeners);
    if (_rateUs) {
        AddTo(AddListener(*_rateUs, [this] { OnRateUsClicked(); }), _buttonListeners);
        // Submit stays locked until a star is picked; otherwise NoRating would reach the saved
        // record and analytics.
        _rateUs->interactable = false;
    }
    _rateValue = NoRating;
}

void RateUsWindow::OnDestroy() {
    // The listeners capture this, so they must go before the window does.
    _backButtonDisposable.Dispose();
    _buttonListeners.Dispose();
}

void RateUsWindow::Show(std::function<void()> doAfter) {
    _doAfter = std::move(doAfter);
    const Ref<GameData> data = GameData::Instance();
    // TryBeginWindowShow comes last because it counts a show when it succeeds; a missing manager
    // or GameData must not use one up.
    if (!_rateUsManager || !data || !_rateUsManager->TryBeginWindowShow(data->SessionLength)) {
        if (_doAfter) _doAfter();
        return;
    }
    // Clears what the previous show left: lit stars, buttons hidden by Hide, and the old rating.
    for (const Ref<SceneObject>& star : _buttonsClicked)
        if (star) star->SetActive(false);
    SetButtonShown(_exit, true);
    SetButtonShown(_rateUs, true);
    _rateValue = NoRating;
    if (_rateUs) _rateUs->interactable = false;

    Owner().SetActive(true);
    // Drops any earlier back-button listener, so one press does not call Hide twice.
    _backButtonDisposable.Dispose();
    if (_backButtonManager) AddTo(AddListener(*_backButtonManager, [this] { Hide(); }), _backButtonDisposable);
    if (_gameAnalytics) _gameAnalytics->PopUp("rate_us", "tap", "show");

    SceneObject& panel = Panel();
    // Stops a tween still running on the panel, which would compete with this one for the scale.
    Tweens::Kill(panel);
    panel.SetLocalScale(0.25f);
    // Unscaled time lets the window open even while the game's time scale is zero. OutBack
    // overshoots full size slightly before settling.
    Tweens::Scale(panel, 1.0f, PopSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

void RateUsWindow::OnRateValueClicked(int index) {
    // Index 2 lights stars 0 to 2, turns off the rest and gives a rating of 3, so a lower second
    // pick also dims stars.
    for (size_t k = 0; k < _buttonsClicked.size(); k++)
        if (_buttonsClicked[k]) _buttonsClicked[k]->SetActive(int(k) <= index);
    _rateValue = index + 1;
    if (_rateUs) _rateUs->interactable = true;
}

void RateUsWindow::OnRateUsClicked() {
    if (_rateUsManager) _rateUsManager->MarkRated(_rateValue);
    if (_rateUsAnalytics) _rateUsAnalytics->RateUsEvent(_rateValue);
    if (_gameAnalytics) _gameAnalytics->PopUp("rate_us", "tap", "accept");
    // The match is exact: with a threshold of 5, a rating of 4 just closes the window.
    if (_rateUsManager && _rateValue == _rateUsManager->GetRateThresholdForStoreRedirect()) {
        // The redirect runs after the closing tween, when the window may be gone, so the callback
        // tests a Ref instead of using this.
        Ref<RateUsWindow> self = this;
        Hide([self] {
            if (self) self->NavigateToStore();
        });
    } else {
        Hide();
    }
}

void RateUsWindow::Hide() {
    Hide(nullptr);
}

void RateUsWindow::Hide(std::function<void()> onComplete) {
    if (_gameAnalytics) _gameAnalytics->PopUp("rate_us", "tap", "close");
    // Released before the tween starts, so a back press during the closing does not start another
    // hide; exit and submit are hidden for the same reason.
    _backButtonDisposable.Dispose();
    SetButtonShown(_exit, false);
    SetButtonShown(_rateUs, false);

    SceneObject& panel = Panel();
    Tweens::Kill(panel);
    Ref<RateUsWindow> self = this;
    Tweens::Scale(panel, 0.0f, PopSeconds)
        .SetEase(Ease::OutExpo)
        .SetUnscaled()
        .OnComplete([self, onComplete = std::move(onComplete)] {
            // Runs before the continuation, so the store opens before the game moves on. It is
            // called even if the window is gone and does its own check.
            if (onComplete) onComplete();
            if (!self) return;
            // Taken first, so that a second hide cannot play what follows again.
            std::function<void()> doAfter = std::move(self->_doAfter);
            // A moved-from std::function has an unspecified value, so it is emptied explicitly.
            self->_doAfter = nullptr;
            if (doAfter) doAfter();
            self->Owner().SetActive(false);
        });
}

void RateUsWindow::NavigateToStore() {
    AndroidNative::RedirectToWebPage(StorePage + Device::Application().BundleId());
    if (_rateUsManager) _rateUsManager->MarkStoreRedirected();
}

SceneObject& RateUsWindow::Panel() {
    return _panel ? *_panel : Owner();
}
