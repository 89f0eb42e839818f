/*
 * Stands in for the native popup plugin, which is reached by method name and text arguments. A
 * call is checked against a table, recorded in the outbox and, for the rate dialog only, answered
 * by a message posted to the main thread.
 */
#include "platform/review/native_popup_plugin.h"

#include <fmt/format.h>

#include "engine/async/main_thread.h"
#include "engine/core/exceptions.h"
#include "engine/device/device.h"
#include "engine/device/outbox.h"
#include "engine/device/platform_settings.h"
#include "engine/json/json_value.h"

namespace {

std::unique_ptr<INativePopupPlugin>& Installed() {
    static std::unique_ptr<INativePopupPlugin> plugin;
    return plugin;
}

/// The plugin's static methods and how many texts each takes.
struct Method {
    std::string_view name;
    size_t arguments;
};
// A new plugin method needs a row here, or `CallStatic` refuses it.
constexpr Method Methods[] = {{"ShowRatePopup", 5},
                              {"ShowDialogPopup", 4},
                              {"ShowMessagePopup", 3},
                              {"OpenAppRatingPage", 1},
                              {"OpenWebPage", 1}};

}  // namespace

INativePopupPlugin* NativePopupPlugin::Current() {
    return Installed().get();
}

void NativePopupPlugin::Install(std::unique_ptr<INativePopupPlugin> plugin) {
    Installed() = std::move(plugin);
}

void LocalNativePopupPlugin::CallStatic(std::string_view method, const std::vector<std::string>& args) {
    const Method* known = nullptr;
    for (const Method& each : Methods)
        if (each.name == method) known = &each;
    if (!known) throw ArgumentException(fmt::format("the native popup plugin has no method '{}'", method));
    // Both checks come before the outbox entry, so a refused call leaves no trace there.
    if (args.size() != known->arguments)
        throw ArgumentException(fmt::format("'{}' takes {} arguments, not {}", method, known->arguments, args.size()));

    JsonValue texts = JsonValue::array();
    for (const std::string& text : args) texts.push_back(text);
    Device::Outbox().Record(Service, JsonValue{{"call", method}, {"args", texts}});
    if (method == "ShowRatePopup") AnswerRatePopup();
}

// Assigned inside the shared object, so an answer already posted reaches the new messenger and not
// the old one.
void LocalNativePopupPlugin::SetObjectMessenger(ObjectMessenger messenger) {
    *_messenger = std::move(messenger);
}

void LocalNativePopupPlugin::AnswerRatePopup() {
    const char* button = nullptr;
    switch (Device::Settings().review) {
        case ReviewAnswer::Rate: button = "0"; break;
        case ReviewAnswer::Later: button = "1"; break;
        case ReviewAnswer::Decline: button = "2"; break;
        case ReviewAnswer::None: return;
    }
    // Holds the messenger weakly: if the plugin has gone by then, or no messenger was set, the
    // answer is dropped. `button` points to a literal and stays valid.
    MainThread::Post([messenger = std::weak_ptr<ObjectMessenger>(_messenger), button] {
        if (auto alive = messenger.lock(); alive && *alive) (*alive)(AnswerObject, AnswerMethod, button);
    });
}
