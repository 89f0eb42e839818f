#pragma once

#include <climits>
#include <functional>
#include <vector>

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Button;
class IRateUsManager;
namespace Analytics {
class IGameAnalytics;
class IRateUsAnalytics;
}  // namespace Analytics
namespace Game::BackButton {
class IBackButtonManager;
}

/// The game's own five-star window, offered before a level's result when the rate-us service allows it. The player
/// picks the stars and submits, or closes it; the top rating sends them on to the store's page. Whatever was to follow
/// the window comes once it has closed, or at once when it is not due.
class RateUsWindow final : public Component {
public:
    /// The rating before a star is picked.
    static constexpr int NoRating = INT_MIN;
    static constexpr float PopSeconds = 0.25f;

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnDestroy() override;

    void Show(std::function<void()> doAfter);
    void Hide();
    void Hide(std::function<void()> onComplete);
    /// The star at `index`, from 0, and every star before it light up; the rating is index + 1.
    void OnRateValueClicked(int index);
    void OnRateUsClicked();
    void NavigateToStore();

    int RateValue() const { return _rateValue; }

    /// The star buttons in order, and the lit star of each, index for index.
    std::vector<Ref<Button>> _buttons;
    std::vector<Ref<SceneObject>> _buttonsClicked;
    Ref<Button> _rateUs, _exit;
    /// What pops in and shrinks away; the window's own object when unset.
    Ref<SceneObject> _panel;

private:
    SceneObject& Panel();

    int _rateValue = NoRating;
    std::function<void()> _doAfter;
    Velmora::DisposableActions::CompositeDisposable _backButtonDisposable, _buttonListeners;
    Analytics::IRateUsAnalytics* _rateUsAnalytics = nullptr;
    Analytics::IGameAnalytics* _gameAnalytics = nullptr;
    IRateUsManager* _rateUsManager = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
};
