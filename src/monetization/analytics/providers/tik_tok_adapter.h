#pragma once

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "monetization/analytics/analytics_interfaces.h"

namespace Velmora::Configs {
class IConfigProvider;
}

namespace Game {

class TikTokAdapterConfig;

/// Tells the advertising platform what each paid ad impression earned, so that it can value the users it brought. It
/// hears the analytics events but forwards none of them.
class TikTokAdapter final : public Object,
                            public Velmora::Analytics::IAnalyticsAdapter,
                            public Velmora::Analytics::IAdRevenueReceiver,
                            public IInitializableAsync {
public:
    void Inject(Injector& inject) override;
    /// Starts the SDK when the config enables it for this store; done before it returns.
    Task<> Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }
    void ReportEvent(const std::string&, const Velmora::Analytics::AnalyticsParameters&,
                     const Velmora::Analytics::AnalyticsParameters&) override {}
    /// Dropped until the SDK is started; the platform id is not sent. Debug builds log what is sent.
    void SendAdRevenue(const std::string& platformID, double revenue, const std::string& networkName,
                       const std::string& adUnitId, const std::string& placement, const std::string& adType,
                       const std::string& country) override;

private:
    bool _isInitialized = false;
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    TikTokAdapterConfig* _config = nullptr;
};

}  // namespace Game
