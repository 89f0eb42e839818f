/*
 * Builds the native rate dialog and records its answer. RequestStoreReview only starts the dialog;
 * the answer arrives separately through the pop-up's completion event, which is listened to only
 * between OnEnable and OnDisable. The saved preference links the two halves: the handler writes it
 * and the next request reads it.
 */
#include "features/rateus/rate_pop_up_android.h"

#include <string>

#include "common/events/observable_extensions.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/platform_settings.h"
#include "engine/device/preferences.h"
#include "engine/inject/injector.h"
#include "features/rateus/native_rate_us.h"
#include "monetization/analytics/game_analytics_interfaces.h"

using namespace Velmora::DisposableActions;

void RatePopUpAndroid::Inject(Injector& inject) {
    inject.Optional(_rateUsAnalytics);
}

void RatePopUpAndroid::OnEnable() {
    // Clears an earlier subscription first, so enabling twice cannot leave two listeners.
    _popupComplete.Dispose();
    AddTo(AddListener(AndroidRateUsPopUp::onRateUSPopupComplete(),
                      [this](const MessageState& state) { OnRateUSPopupComplete(state); }),
          _popupComplete);
}

void RatePopUpAndroid::OnDisable() {
    _popupComplete.Dispose();
}

void RatePopUpAndroid::RequestStoreReview() {
    if (!Device::Settings().online || Device::Preferences().GetInt(RatedPreference) != 0) return;
    const std::string name(ProductName);
    NativeRateUS request("Rate " + name,
                         "If you enjoy playing " + name +
                             ", please take a moment to review it. It wont take more than a "
                             "minute. Thanks",
                         "Rate", "Later", "No, thanks");
    // The market scheme opens the page in the store app itself, found by the bundle identifier.
    request.SetAppLink("market://details?id=" + Device::Application().BundleId());
    request.InitRateUS();
}

void RatePopUpAndroid::OnRateUSPopupComplete(MessageState state) {
    if (_isTouched) return;
    _isTouched = true;
    int rating = 0;
    // Only DECLINED and RATED write the preference; REMIND leaves it alone, so a later request can
    // ask again. The dialog gives no star count, so analytics gets a fixed 0, 1 or 5.
    switch (state) {
        case MessageState::DECLINED:
            Device::Preferences().SetInt(RatedPreference, 1);
            rating = 0;
            break;
        case MessageState::REMIND: rating = 1; break;
        case MessageState::RATED:
            Device::Preferences().SetInt(RatedPreference, 1);
            rating = 5;
            break;
        default: return;
    }
    if (_rateUsAnalytics) _rateUsAnalytics->RateUsEvent(rating);
}
