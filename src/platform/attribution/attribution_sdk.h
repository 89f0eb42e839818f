#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Text pairs in the order the game wrote them.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

/// One paid ad impression as the attribution SDK logs it.
struct AttributionAdRevenue {
    std::string networkName;
    /// The SDK's own name for the ad-mediation SDK that served the ad.
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0;
    AttributionValues additionalParameters;
};

/// The install-attribution SDK as the device offers it. It learns who the player is and what happened, and may answer
/// once started with where the install came from: the conversion data, a JSON object as text, on the main thread.
class IAttributionSdk {
public:
    using ConversionDataHandler = std::function<void(std::string conversionData)>;

    virtual ~IAttributionSdk() = default;

    virtual void SetDebug(bool on) = 0;
    /// Without a handler the SDK keeps the conversion data to itself.
    virtual void Initialize(std::string_view devKey, std::string_view appId,
                            ConversionDataHandler onConversionData) = 0;
    virtual void SetCustomerUserId(std::string_view id) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(std::string_view name, const AttributionValues& values) = 0;
    virtual void LogAdRevenue(const AttributionAdRevenue& revenue) = 0;
    /// The push-messaging token that lets the SDK notice an uninstall.
    virtual void UpdateServerUninstallToken(std::string_view token) = 0;
};

namespace AttributionSdk {
/// Null when the device has no such SDK.
IAttributionSdk* Current();
/// Replaces the SDK; null removes it.
void Install(std::unique_ptr<IAttributionSdk> sdk);
}  // namespace AttributionSdk

/// The SDK's stand-in on this machine: it notes each call in the outbox "attribution" (never the key or the token)
/// and, in the frame after `Start`, answers an organic install to the conversion-data handler.
class LocalAttributionSdk final : public IAttributionSdk {
public:
    LocalAttributionSdk();

    void SetDebug(bool on) override;
    void Initialize(std::string_view devKey, std::string_view appId, ConversionDataHandler onConversionData) override;
    void SetCustomerUserId(std::string_view id) override;
    void Start() override;
    void SendEvent(std::string_view name, const AttributionValues& values) override;
    void LogAdRevenue(const AttributionAdRevenue& revenue) override;
    void UpdateServerUninstallToken(std::string_view token) override;

    static constexpr std::string_view Service = "attribution";
    static constexpr std::string_view OrganicConversionData = R"({"af_status":"Organic","is_first_launch":true})";

private:
    // Shared with the answer posted to the next frame, which may come after this stand-in has gone.
    std::shared_ptr<ConversionDataHandler> _onConversionData;
};
