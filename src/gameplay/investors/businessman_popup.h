#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/events/composite_disposable.h"
#include "engine/async/routine.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Button;
class Label;
class DigitRoller;
class InvestorRideCompletePanel;
namespace Velmora::Ads {
class IAdManager;
}
namespace UI::InfoDialog {
class ISystemMessageManager;
}
namespace Analytics {
class IGameAnalytics;
}
namespace Game::BackButton {
class IBackButtonManager;
}
namespace Gameplay::Player {
class PathFollowerAbility;
}

/// The offer of an investor at a pick-up point: pick them up for an ad, or say no and leave them cross at the kerb.
/// It also runs the investor's money counter during the ride and opens the ride-complete panel at the drop-off.
class BusinessmanPopup : public Component {
public:
    static Ref<BusinessmanPopup> Instance() { return _instance; }

    void Show();
    void Hide(bool isGet);
    /// "Yes": the rewarded ad, then the investor walks to the car.
    void OnPickUp();
    /// "No" or the back key: the investor stays behind.
    void OnSkip();
    void SetEnableCounter(bool isEnable);
    void ShowInvestorFinishRewardPanel(std::function<void()> onSuccess, std::function<void()> onSkip);
    bool CanInput() const { return _canInput; }

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<SceneObject> Panel;
    Ref<Label> ManPhrase, CashToGive;
    Ref<SceneObject> YesButton;
    Ref<Button> NoButton;
    Ref<Label> NoButtonText;
    std::vector<std::string> _phrases;
    Ref<InvestorRideCompletePanel> investorRewardFinishPanel;
    Ref<DigitRoller> investorCounter;

private:
    static Gameplay::Player::PathFollowerAbility* Follower();
    void HandleBackButton();
    Routine CountInvestorMoney();

    static inline Ref<BusinessmanPopup> _instance;

    Velmora::Ads::IAdManager* _adManager = nullptr;
    UI::InfoDialog::ISystemMessageManager* _systemMessageManager = nullptr;
    Analytics::IGameAnalytics* _gameAnalytics = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    bool _canInput = true;
    RoutineHandle _counterRoutine;
    Velmora::DisposableActions::CompositeDisposable _backButtonDisposable;
};
