#pragma once

#include <optional>
#include <string>

#include "common/events/disposable_action.h"
#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "monetization/analytics/analytics_interfaces.h"

class IApplicationIdentityManager;

namespace Velmora::Configs {
class IConfigProvider;
}

namespace Velmora::Analytics::AppsFlyer {

class AppsFlyerCallbackListener;
class AppsFlyerConfig;

/// Starts the install-attribution SDK, tells it who the player is, forwards analytics events (all, or only those
/// whose names carry the configured prefix) as text and logs each paid ad impression; in return it passes on where
/// the install came from.
class AppsFlyerAdapter : public Object,
                         public IAnalyticsAdapter,
                         public IAdRevenueReceiver,
                         public IInitializableAsync {
public:
    /// The SDK's name for the ad-mediation SDK that serves the game's ads.
    static constexpr const char* MediationNetwork = "ad_mediation";

    void Inject(Injector& inject) override;
    void SetServices(Velmora::Configs::IConfigProvider* configs, IApplicationIdentityManager* identity,
                     AppsFlyerCallbackListener* listener);

    Task<> Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }
    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters,
                     const AnalyticsParameters& generalParameters) override;
    void SendAdRevenue(const std::string& platformID, double revenue, const std::string& networkName,
                       const std::string& adUnitId, const std::string& placement, const std::string& adType,
                       const std::string& country) override;

    /// The conversion value for the key; none before the SDK answered, or for a key it did not send.
    std::optional<std::string> GetConversionData(const std::string& key) const;
    /// Raised after each answer of the SDK.
    Velmora::DisposableActions::DisposableAction<>& OnConversionDataSuccess() { return _onConversionDataSuccess; }

protected:
    /// Whether nothing may reach the SDK now.
    virtual bool IsSilenced() const { return false; }

private:
    bool _isInitialized = false;
    Velmora::DisposableActions::DisposableAction<> _onConversionDataSuccess;
    AppsFlyerCallbackListener* _appsFlyerCallbackListener = nullptr;
    AppsFlyerConfig* _config = nullptr;
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    IApplicationIdentityManager* _applicationIdentityManager = nullptr;
};

}  // namespace Velmora::Analytics::AppsFlyer
