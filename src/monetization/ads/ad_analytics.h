#pragma once

#include <vector>

#include "monetization/ads/ad_analytics_interfaces.h"
#include "monetization/analytics/base_analytics_manager.h"

namespace Velmora::Analytics {
class IAdRevenueReceiver;
}

namespace Velmora::Ads::Analytics {

/// Turns the ad service's requests, starts and outcomes into the events "video_ads_available", "video_ads_started"
/// and "video_ads_watch", and hands the revenue of each paid impression to every revenue receiver.
class AdAnalytics final : public Velmora::Analytics::BaseAnalyticsManager, public IAdAnalytics {
public:
    void Inject(Injector& inject) override;
    void SetRevenueReceivers(std::vector<Velmora::Analytics::IAdRevenueReceiver*> receivers);

    void ReportVideoAdsAvailable(const std::string& adType, const std::string& placement, const std::string& result,
                                 bool connection) override;
    void ReportVideoAdsStarted(const std::string& adType, const std::string& placement, const std::string& result,
                               bool connection) override;
    void ReportVideoAdsWatch(const std::string& adType, const std::string& placement, const std::string& result,
                             bool connection) override;
    /// A negative revenue reaches the receivers as 0. A receiver that throws stops the others for this impression.
    void TrackAdRevenueEvent(const std::string& platformID, double revenue, const std::string& networkName,
                             const std::string& adUnitId, const std::string& placement, const std::string& adType,
                             const std::string& country) override;

private:
    void Report(const std::string& name, const std::string& adType, const std::string& placement,
                const std::string& result, bool connection);

    std::vector<Velmora::Analytics::IAdRevenueReceiver*> _adRevenueReceivers;
};

}  // namespace Velmora::Ads::Analytics
