#pragma once

#include <string>
#include <vector>

#include "common/events/disposable_action.h"
#include "common/initialization/initializable_async.h"
#include "engine/inject/container.h"

class IInternetConnectionManager {
public:
    virtual ~IInternetConnectionManager() = default;
    virtual bool IsConnected() const = 0;
    /// Raised when `IsConnected` changed; listeners read it themselves.
    virtual Velmora::DisposableActions::DisposableAction<>& ConnectionStateChanged() = 0;
};

/// Whether the device can reach the internet, found by sending small requests to a few public addresses every five
/// seconds of game time. The first probe to answer decides, whatever its answer; the others run on unheard. The
/// addresses are settings in the asset "WebAddresses" (member `ConnectivityProbes`), which `platform.json` can route
/// elsewhere or leave unsent.
class InternetConnectionManager final : public Object,
                                        public IInternetConnectionManager,
                                        public IInitializableAsync,
                                        public ITickable {
public:
    static constexpr float IntervalSeconds = 5;
    static constexpr float RequestTimeoutSeconds = 5;

    InternetConnectionManager();

    bool IsConnected() const override { return _isConnected; }
    Velmora::DisposableActions::DisposableAction<>& ConnectionStateChanged() override {
        return _connectionStateChanged;
    }
    /// One probe cycle; ends once it has decided.
    Task<> Initialize() override;
    /// Starts a cycle when the interval has passed since the last one started. Game time stands still while the
    /// game's time scale is 0, and so do the cycles.
    void Tick() override;

    const std::vector<std::string>& Addresses() const { return _addresses; }
    void SetAddresses(std::vector<std::string> addresses) { _addresses = std::move(addresses); }

private:
    Task<> UpdateState();
    static Task<bool> SendRequest(std::string address);

    Velmora::DisposableActions::DisposableAction<> _connectionStateChanged;
    bool _isConnected = false;
    std::vector<std::string> _addresses;
    double _lastCycleStart = 0;
};
