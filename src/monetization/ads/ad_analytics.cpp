/*
 * Turns ad reports into analytics events with one shared set of parameters and passes paid revenue
 * on to a list of receivers. The three video reports differ only in the event name they give to
 * Report, which builds the parameters and calls ReportEvent. Revenue takes a separate path: it
 * raises no event here and goes straight to the receivers in list order.
 */
#include "monetization/ads/ad_analytics.h"

#include <algorithm>

#include "engine/inject/injector.h"
#include "monetization/analytics/analytics_interfaces.h"

namespace Velmora::Ads::Analytics {

void AdAnalytics::Inject(Injector& inject) {
    BaseAnalyticsManager::Inject(inject);
    inject(_adRevenueReceivers);
}

// Replaces the whole list, including whatever Inject put there; with an empty one revenue goes
// nowhere. The pointers are not owned, so the receivers must stay alive while they are listed.
void AdAnalytics::SetRevenueReceivers(std::vector<Velmora::Analytics::IAdRevenueReceiver*> receivers) {
    _adRevenueReceivers = std::move(receivers);
}

void AdAnalytics::ReportVideoAdsAvailable(const std::string& adType, const std::string& placement,
                                          const std::string& result, bool connection) {
    Report("video_ads_available", adType, placement, result, connection);
}

void AdAnalytics::ReportVideoAdsStarted(const std::string& adType, const std::string& placement,
                                        const std::string& result, bool connection) {
    Report("video_ads_started", adType, placement, result, connection);
}

void AdAnalytics::ReportVideoAdsWatch(const std::string& adType, const std::string& placement,
                                      const std::string& result, bool connection) {
    Report("video_ads_watch", adType, placement, result, connection);
}

void AdAnalytics::TrackAdRevenueEvent(const std::string& platformID, double revenue, const std::string& networkName,
                                      const std::string& adUnitId, const std::string& placement,
                                      const std::string& adType, const std::string& country) {
    const double paid = std::max(revenue, 0.0);
    for (Velmora::Analytics::IAdRevenueReceiver* receiver : _adRevenueReceivers)
        receiver->SendAdRevenue(platformID, paid, networkName, adUnitId, placement, adType, country);
}

void AdAnalytics::Report(const std::string& name, const std::string& adType, const std::string& placement,
                         const std::string& result, bool connection) {
    ReportEvent(name, {{"ad_type", adType}, {"placement", placement}, {"result", result}, {"connection", connection}});
}

}  // namespace Velmora::Ads::Analytics
