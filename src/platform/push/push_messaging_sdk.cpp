#include "platform/push/push_messaging_sdk.h"

#include "engine/async/main_thread.h"
#include "engine/device/application.h"
#include "engine/device/device.h"

namespace {

std::unique_ptr<IPushMessagingSdk>& Installed() {
    static std::unique_ptr<IPushMessagingSdk> sdk;
    return sdk;
}

}  // namespace

IPushMessagingSdk* PushMessagingSdk::Current() {
    return Installed().get();
}

void PushMessagingSdk::Install(std::unique_ptr<IPushMessagingSdk> sdk) {
    Installed() = std::move(sdk);
}

void LocalPushMessagingSdk::AddTokenReceivedListener(TokenHandler handler) {
    _state->listeners.push_back(std::move(handler));
}

void LocalPushMessagingSdk::GetToken(TokenAnswer answer) {
    MainThread::Post([weak = std::weak_ptr<State>(_state), answer = std::move(answer)] {
        auto state = weak.lock();
        if (!state) return;
        std::string token = Device::HasApplication() ? "push-" + Device::Application().DeviceId() : std::string();
        // The first token a device gets is announced as well as answered, as on a phone.
        if (!state->announced && !token.empty()) {
            state->announced = true;
            // Runs over a copy, because a listener may add another and so reallocate the list.
            for (const auto& listener : std::vector(state->listeners)) listener(token);
        }
        if (answer) answer(token, false);
    });
}
