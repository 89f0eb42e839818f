#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// How the game starts the advertising-events SDK: the platform's identifiers of this game on each store.
struct AdEventsSdkConfiguration {
    /// The access tokens: never logged or noted.
    std::string iosAccessToken;
    std::string iosAppId;
    std::string iosPlatformAppId;
    std::string androidAccessToken;
    std::string androidAppId;
    std::string androidPlatformAppId;
    bool autoEventTracking = true;
    bool verboseLogs = false;
};

/// The advertising-events SDK as the device offers it: it tells an advertising platform what the users it brought are
/// worth. Its start answers later, on the main thread.
class IAdEventsSdk {
public:
    using Property = std::pair<std::string, std::variant<double, std::string>>;
    using StartAnswer = std::function<void(bool success, int code, const std::string& message)>;

    virtual ~IAdEventsSdk() = default;

    virtual void Initialize(const AdEventsSdkConfiguration& configuration, StartAnswer answer) = 0;
    virtual void StartTracking() = 0;
    virtual void TrackAdRevenue(const std::vector<Property>& properties, std::string_view eventId) = 0;
};

namespace AdEventsSdk {
/// Null when the device has no such SDK.
IAdEventsSdk* Current();
/// Replaces the SDK; null removes it.
void Install(std::unique_ptr<IAdEventsSdk> sdk);
}  // namespace AdEventsSdk

/// The SDK's stand-in on this machine: it notes each call in the outbox "ad-events" (never the tokens) and answers its
/// start with success in the next frame.
class LocalAdEventsSdk final : public IAdEventsSdk {
public:
    void Initialize(const AdEventsSdkConfiguration& configuration, StartAnswer answer) override;
    void StartTracking() override;
    void TrackAdRevenue(const std::vector<Property>& properties, std::string_view eventId) override;

    static constexpr std::string_view Service = "ad-events";

private:
    // Tells the posted answer whether this stand-in is still there.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
