#pragma once

#include <string_view>

#include "common/events/composite_disposable.h"
#include "common/factory/singleton.h"
#include "features/rateus/android_rate_us_pop_up.h"

namespace Analytics {
class IRateUsAnalytics;
}

/// Asks for the native rate dialog when the rate-us service wants a review, and turns its answer into analytics and
/// into the preference "AndriodRated", which stops every later request once the player has rated or declined.
class RatePopUpAndroid final : public Singleton<RatePopUpAndroid> {
public:
    /// Spelled as the earlier builds stored it.
    static constexpr std::string_view RatedPreference = "AndriodRated";
    /// The name the dialog's texts give the game.
    static constexpr std::string_view ProductName = "Fareloop";

    void Inject(Injector& inject) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Nothing while the device is offline or once the player has rated or declined.
    void RequestStoreReview();
    /// Only the first answer to a dialog counts.
    void OnRateUSPopupComplete(MessageState state);
    void NewPopupShown() { _isTouched = false; }

private:
    Analytics::IRateUsAnalytics* _rateUsAnalytics = nullptr;
    bool _isTouched = false;
    Velmora::DisposableActions::CompositeDisposable _popupComplete;
};
