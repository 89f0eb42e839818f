#pragma once

#include <cstdint>

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Label;
namespace Velmora::Currency {
class IWalletManager;
class CurrencyConfig;
}  // namespace Velmora::Currency

/// A cash counter: it counts up to the wallet's amount after a payment.
class CashDisplay : public Component {
public:
    /// Counts the shown amount towards the wallet's over `time` seconds.
    void IncreaseCashAnimation(float time);
    /// Shows the wallet's amount at once, unless a count-up is running.
    void DisplayCurrentCash();

    void Inject(Injector& inject) override;
    void OnEnable() override;
    void OnDisable() override;

    const Velmora::Currency::CurrencyConfig* currencyConfig = nullptr;
    Ref<Label> CashDisplaytext;
    /// The amount shown.
    int currentCash = 0;
    bool AnimatioRunning = false;

private:
    Routine CountUp(float time);
    std::int64_t WalletAmount() const;
    void Show(int amount);

    Velmora::Currency::IWalletManager* _walletManager = nullptr;
    RoutineHandle _countUp;
    /// What the text shows now; an interrupted count-up goes on from here.
    int _shown = 0;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
