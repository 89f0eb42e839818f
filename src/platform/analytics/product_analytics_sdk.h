#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// One parameter of a product-analytics event, in the three kinds the SDK takes.
struct ProductAnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

/// The four consent signals of the product-analytics SDK, and their two values.
enum class ProductAnalyticsConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class ProductAnalyticsConsentStatus { Granted, Denied };

/// The product-analytics SDK as the device offers it: events with typed parameters, and user properties that describe
/// the player. The dependency check answers later, on the main thread.
class IProductAnalyticsSdk {
public:
    using DependencyAnswer = std::function<void(bool available)>;

    virtual ~IProductAnalyticsSdk() = default;

    virtual void CheckAndFixDependencies(DependencyAnswer answer) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool on) = 0;
    /// Before the dependency check has answered, the SDK is not started and refuses with an
    /// `InvalidOperationException`.
    virtual void SetConsent(const std::map<ProductAnalyticsConsentType, ProductAnalyticsConsentStatus>& consent) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<ProductAnalyticsParameter>& parameters) = 0;
    /// None clears the property.
    virtual void SetUserProperty(std::string_view name, const std::optional<std::string>& value) = 0;
};

namespace ProductAnalyticsSdk {
/// Null when the device has no such SDK.
IProductAnalyticsSdk* Current();
/// Replaces the SDK; null removes it.
void Install(std::unique_ptr<IProductAnalyticsSdk> sdk);
}  // namespace ProductAnalyticsSdk

/// The SDK's stand-in on this machine: it notes each call in the outbox "product-analytics" and finds its dependencies
/// available in the next frame, from which on it is started.
class LocalProductAnalyticsSdk final : public IProductAnalyticsSdk {
public:
    void CheckAndFixDependencies(DependencyAnswer answer) override;
    void SetAnalyticsCollectionEnabled(bool on) override;
    void SetConsent(const std::map<ProductAnalyticsConsentType, ProductAnalyticsConsentStatus>& consent) override;
    void LogEvent(std::string_view name, const std::vector<ProductAnalyticsParameter>& parameters) override;
    void SetUserProperty(std::string_view name, const std::optional<std::string>& value) override;

    static constexpr std::string_view Service = "product-analytics";

private:
    // Tells the posted answer whether this stand-in is still there.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _started = false;
};
