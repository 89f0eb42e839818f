/*
 * Carries popup and page requests to the native plugin and its answers back to the scene. The
 * named functions only arrange their texts and go through CallStatic, which installs the answer
 * route before making the call. An answer arrives later as an object name, a method name and a
 * text, and is matched to the rate dialog.
 */
#include "features/rateus/android_native.h"

#include <exception>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "features/rateus/android_rate_us_pop_up.h"
#include "platform/review/native_popup_plugin.h"

namespace {

/// The plugin's answers, as the engine hands a message to a scene object: only the rate dialog's object listens.
void DeliverToObject(const std::string& object, const std::string& method, const std::string& argument) {
    // Looked up by name when the answer arrives, so a dialog that is already gone leads to the
    // warning below.
    Ref<SceneObject> target = Scenes::FindObject(object);
    Ref<AndroidRateUsPopUp> popup = target ? target->Get<AndroidRateUsPopUp>() : nullptr;
    if (!popup || method != "OnRatePopUpCallBack") {
        Log::Warning("AndroidNative: nobody receives {}.{}({})", object, method, argument);
        return;
    }
    popup->OnRatePopUpCallBack(argument);
}

}  // namespace

namespace AndroidNative {

// The texts are passed by position, so their order matters; the buttons run in the order of
// MessageState.
void showRateUsPopUP(const std::string& title, const std::string& message, const std::string& rate,
                     const std::string& remind, const std::string& declined) {
    CallStatic("ShowRatePopup", {title, message, rate, remind, declined});
}

void showDialog(const std::string& title, const std::string& message, const std::string& yes, const std::string& no) {
    CallStatic("ShowDialogPopup", {title, message, yes, no});
}

void showMessage(const std::string& title, const std::string& message, const std::string& ok) {
    CallStatic("ShowMessagePopup", {title, message, ok});
}

void RedirectToAppStoreRatingPage(const std::string& appLink) {
    CallStatic("OpenAppRatingPage", {appLink});
}

void RedirectToWebPage(const std::string& address) {
    CallStatic("OpenWebPage", {address});
}

void CallStatic(std::string_view methodName, const std::vector<std::string>& args) {
    try {
        INativePopupPlugin* plugin = NativePopupPlugin::Current();
        if (!plugin) throw std::runtime_error("the device has no native popup plugin");
        // Set before each call, so that the plugin it is about to use can deliver the answer.
        plugin->SetObjectMessenger(DeliverToObject);
        plugin->CallStatic(methodName, args);
    } catch (const std::exception& error) {
        // Standard exceptions stop here, including the one for a missing plugin, so callers get no
        // sign of failure.
        Log::Warning("{}", error.what());
    }
}

}  // namespace AndroidNative
