#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The push-messaging SDK as the device offers it, as far as the game uses it: the device's push token, announced
/// when the SDK gets one and answered when asked for.
class IPushMessagingSdk {
public:
    using TokenHandler = std::function<void(std::string token)>;
    /// An empty token with `failed` false means the SDK has none.
    using TokenAnswer = std::function<void(std::string token, bool failed)>;

    virtual ~IPushMessagingSdk() = default;

    virtual void AddTokenReceivedListener(TokenHandler handler) = 0;
    virtual void GetToken(TokenAnswer answer) = 0;
};

namespace PushMessagingSdk {
/// Null when the device has no such SDK.
IPushMessagingSdk* Current();
/// Replaces the SDK; null removes it.
void Install(std::unique_ptr<IPushMessagingSdk> sdk);
}  // namespace PushMessagingSdk

/// The SDK's stand-in on this machine: the token is made from the device id, announced to the listeners and answered
/// in the frame after it is asked for, on the main thread. It sends nothing anywhere, so it notes nothing.
class LocalPushMessagingSdk final : public IPushMessagingSdk {
public:
    void AddTokenReceivedListener(TokenHandler handler) override;
    void GetToken(TokenAnswer answer) override;

private:
    struct State {
        std::vector<TokenHandler> listeners;
        bool announced = false;
    };
    // Shared with the answer posted to the next frame, which may come after this stand-in has gone.
    std::shared_ptr<State> _state = std::make_shared<State>();
};
