#pragma once

#include <map>
#include <string>
#include <string_view>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "monetization/analytics/analytics_interfaces.h"

namespace Velmora::Configs {
class IConfigProvider;
}

namespace Velmora::Analytics::Firebase {

class FirebaseConfig;

/// Delivers analytics events to the product-analytics SDK with typed parameters. The general parameters go out as
/// user properties, each only when its value has changed in this run; each paid ad impression goes out as
/// "ad_impression". Texts longer than the config allows are shortened with an ellipsis. Debug builds log each event.
class FirebaseAnalyticsAdapter final : public Object,
                                       public IAnalyticsAdapter,
                                       public IAdRevenueReceiver,
                                       public IInitializableAsync {
public:
    static constexpr const char* UserIdParameter = "user_id";
    static constexpr const char* UserIdProperty = "cuid";
    static constexpr const char* Ellipsis = "...";

    void Inject(Injector& inject) override;
    /// Completes once the SDK has answered its dependency check; collection is on when they are available.
    Task<> Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }
    /// Also before the dependency check has answered: the SDK takes events from the start.
    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters,
                     const AnalyticsParameters& generalParameters) override;
    void SendAdRevenue(const std::string& platformID, double revenue, const std::string& networkName,
                       const std::string& adUnitId, const std::string& placement, const std::string& adType,
                       const std::string& country) override;

    /// The first `maxLength` 16-bit units of a longer text, the last three of them given to "..." when there is room.
    static std::string Truncate(std::string_view value, int maxLength);

private:
    void SetUserProperties(const AnalyticsParameters& generalParameters);
    void ReportEventInternal(const std::string& name, const AnalyticsParameters& parameters);
    const FirebaseConfig& Config();

    bool _isInitialized = false;
    FirebaseConfig* _config = nullptr;
    /// The last text set for each user property, before shortening.
    std::map<std::string, std::string, std::less<>> _userProperties;
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
};

}  // namespace Velmora::Analytics::Firebase
