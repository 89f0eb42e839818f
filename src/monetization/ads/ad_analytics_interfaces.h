#pragma once

#include <string>

namespace Velmora::Ads::Analytics {

/// What the ad service tells analytics: each request, each start and each outcome, and the revenue of each paid
/// impression.
class IAdAnalytics {
public:
    virtual ~IAdAnalytics() = default;

    /// "video_ads_available": `result` is "success", "not_available" or "not_available_cd".
    virtual void ReportVideoAdsAvailable(const std::string& adType, const std::string& placement,
                                         const std::string& result, bool connection) = 0;
    /// "video_ads_started": `result` is "start".
    virtual void ReportVideoAdsStarted(const std::string& adType, const std::string& placement,
                                       const std::string& result, bool connection) = 0;
    /// "video_ads_watch": `result` is "watched", "clicked", "canceled", "failed" or "leave".
    virtual void ReportVideoAdsWatch(const std::string& adType, const std::string& placement, const std::string& result,
                                     bool connection) = 0;
    virtual void TrackAdRevenueEvent(const std::string& platformID, double revenue, const std::string& networkName,
                                     const std::string& adUnitId, const std::string& placement,
                                     const std::string& adType, const std::string& country) = 0;
};

}  // namespace Velmora::Ads::Analytics
