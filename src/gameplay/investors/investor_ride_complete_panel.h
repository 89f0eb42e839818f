#pragma once

#include <functional>

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Button;
class Label;
namespace Velmora::Ads {
class IAdManager;
}
namespace Velmora::Currency {
class IWalletManager;
class CurrencyConfig;
}  // namespace Velmora::Currency
namespace UI::InfoDialog {
class ISystemMessageManager;
}
namespace Analytics {
class IGameAnalytics;
}
namespace Game::BackButton {
class IBackButtonManager;
}

/// The investor's goodbye at the drop-off: their share once more for an ad, or "lose it" and only the fare. The lose
/// button shows only after a few seconds.
class InvestorRideCompletePanel : public Component {
public:
    void Open(int rewardCount, std::function<void()> claimAction, std::function<void()> looseAction);
    void Claim();
    void LooseIt();
    bool IsOpen() const;

    void Inject(Injector& inject) override;

    /// Their clicks reach `Claim` and `LooseIt`; the panel hides them with itself.
    Ref<Button> claimBtn, looseItBtn;
    Ref<Label> rewardCountText;
    float looseItDelay = 3;
    const Velmora::Currency::CurrencyConfig* cashCurrency = nullptr;

private:
    void Close();
    void HandleBackButton();

    Velmora::Ads::IAdManager* _adManager = nullptr;
    Velmora::Currency::IWalletManager* _walletManager = nullptr;
    UI::InfoDialog::ISystemMessageManager* _systemMessageManager = nullptr;
    Analytics::IGameAnalytics* _gameAnalytics = nullptr;
    Game::BackButton::IBackButtonManager* _backButtonManager = nullptr;
    int _rewardCount = 0;
    std::function<void()> _claimAction, _looseAction;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
