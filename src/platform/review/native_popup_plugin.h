#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The device's native-popup plugin: dialogs drawn by the system, and the store's and the web's pages opened outside
/// the game. It is reached as a phone reaches it, by the name of one of its static methods and its text arguments; it
/// answers a dialog by sending a message to a scene object, by that object's name.
class INativePopupPlugin {
public:
    /// Calls `method` of the scene object named `object` with one text.
    using ObjectMessenger =
        std::function<void(const std::string& object, const std::string& method, const std::string& argument)>;

    virtual ~INativePopupPlugin() = default;

    /// A method the plugin does not have, or the wrong number of arguments, is an `ArgumentException`.
    virtual void CallStatic(std::string_view method, const std::vector<std::string>& args) = 0;
    /// Where the plugin's answers go.
    virtual void SetObjectMessenger(ObjectMessenger messenger) = 0;
};

namespace NativePopupPlugin {
/// Null when the device has no such plugin.
INativePopupPlugin* Current();
/// Replaces the plugin; null removes it.
void Install(std::unique_ptr<INativePopupPlugin> plugin);
}  // namespace NativePopupPlugin

/// The plugin's stand-in on this machine: it notes each call in the outbox "native-popup" and opens nothing. The rate
/// dialog is answered in the next frame, on the main thread, with the button that `platform.json`'s `review` names
/// (the rate button, the remind button, the decline button, or none when the player never answers); it reports the
/// button's index, "0", "1" or "2", to the scene object "AndroidRateUsPopUp" as the plugin would.
class LocalNativePopupPlugin final : public INativePopupPlugin {
public:
    static constexpr std::string_view Service = "native-popup";
    static constexpr const char* AnswerObject = "AndroidRateUsPopUp";
    static constexpr const char* AnswerMethod = "OnRatePopUpCallBack";

    void CallStatic(std::string_view method, const std::vector<std::string>& args) override;
    void SetObjectMessenger(ObjectMessenger messenger) override;

private:
    void AnswerRatePopup();

    // Shared with the answer posted to the next frame, which may come after this stand-in has gone.
    std::shared_ptr<ObjectMessenger> _messenger = std::make_shared<ObjectMessenger>();
};
