/*
 * Runs one rate dialog from request to answer. Create makes a scene object, stores the texts and
 * calls Init, which asks the plugin to show the dialog. The answer comes back through
 * OnRatePopUpCallBack, which raises the shared completion event and destroys the object. Listeners
 * subscribe to that event, not to a single dialog.
 */
#include "features/rateus/android_rate_us_pop_up.h"

#include <charconv>
#include <cstdint>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "features/rateus/android_native.h"
#include "features/rateus/rate_pop_up_android.h"

namespace {

// Lives with the engine, so that a new engine starts with nobody listening.
struct PopupEvents final : EngineModule {
    AndroidRateUsPopUp::OnRateUSPopupComplete complete;
};

}  // namespace

Ref<AndroidRateUsPopUp> AndroidRateUsPopUp::Create() {
    return Create("Like the Game?", "Rate US");
}

Ref<AndroidRateUsPopUp> AndroidRateUsPopUp::Create(const std::string& title, const std::string& message) {
    return Create(title, message, "Rate Now", "Ask me later", "No, thanks");
}

Ref<AndroidRateUsPopUp> AndroidRateUsPopUp::Create(const std::string& title, const std::string& message,
                                                   const std::string& rate, const std::string& remind,
                                                   const std::string& declined) {
    auto& popup = Scenes::NewObject("AndroidRateUsPopUp").Add<AndroidRateUsPopUp>();
    popup.title = title;
    popup.message = message;
    popup.rate = rate;
    popup.remind = remind;
    popup.declined = declined;
    // Comes after the texts are set, since Init sends them at once. The store link is not among
    // them and is read only when the answer arrives, so it can be set on the returned dialog.
    popup.Init();
    return &popup;
}

AndroidRateUsPopUp::OnRateUSPopupComplete& AndroidRateUsPopUp::onRateUSPopupComplete() {
    return Engine::Module<PopupEvents>().complete;
}

void AndroidRateUsPopUp::RaiseOnOnRateUSPopupComplete(MessageState state) {
    onRateUSPopupComplete().Invoke(state);
}

void AndroidRateUsPopUp::Init() {
    // The handler, when there is one, hears of the new dialog before the plugin is asked for it.
    if (Ref<RatePopUpAndroid> handler = RatePopUpAndroid::Instance()) handler->NewPopupShown();
    AndroidNative::showRateUsPopUP(title, message, rate, remind, declined);
}

void AndroidRateUsPopUp::OnRatePopUpCallBack(const std::string& buttonIndex) {
    std::int16_t index = -1;
    const char* end = buttonIndex.data() + buttonIndex.size();
    auto [rest, error] = std::from_chars(buttonIndex.data(), end, index);
    // The whole text must be a number that fits: "1" means REMIND, while "1x", an empty text and
    // "70000" are refused.
    if (error == std::errc() && rest == end) {
        switch (index) {
            case 0:
                AndroidNative::RedirectToAppStoreRatingPage(appLink);
                RaiseOnOnRateUSPopupComplete(MessageState::RATED);
                break;
            case 1: RaiseOnOnRateUSPopupComplete(MessageState::REMIND); break;
            case 2: RaiseOnOnRateUSPopupComplete(MessageState::DECLINED); break;
            default: break;
        }
    }
    // Reached for every answer, including refused texts and unknown indexes.
    Owner().Destroy();
}
