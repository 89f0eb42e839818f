#include "services/app/internet_connection_manager.h"

#include "engine/core/frame_time.h"
#include "engine/device/device.h"
#include "engine/device/http.h"
#include "services/app/web_addresses.h"

InternetConnectionManager::InternetConnectionManager() : _addresses(WebAddresses::Load().ConnectivityProbes) {}

Task<> InternetConnectionManager::Initialize() {
    return UpdateState();
}

void InternetConnectionManager::Tick() {
    if (FrameTime::Now() > _lastCycleStart + IntervalSeconds) (void)UpdateState();
}

Task<> InternetConnectionManager::UpdateState() {
    // The next cycle is due an interval after this one started, however long its probes take.
    _lastCycleStart = FrameTime::Now();
    std::vector<Task<bool>> probes;
    for (const std::string& address : _addresses) probes.push_back(SendRequest(address));
    bool connected = false;
    if (!probes.empty()) {
        const int first = co_await WhenAny(std::vector<AnyTask>(probes.begin(), probes.end()));
        connected = probes[first].Result();
    }
    const bool changed = connected != _isConnected;
    _isConnected = connected;
    if (changed) _connectionStateChanged.Invoke();
}

Task<bool> InternetConnectionManager::SendRequest(std::string address) {
    HttpRequest request{.method = "GET", .url = std::move(address), .timeoutSeconds = RequestTimeoutSeconds};
    HttpResponse response = co_await Device::Http().Send(std::move(request));
    co_return response.IsSuccess();
}
