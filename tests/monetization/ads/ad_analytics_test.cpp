/*
 * Checks that AdAnalytics sends video ad steps to an analytics adapter and ad revenue to a list of
 * receivers. The two paths differ in timing: steps reach the adapter only once Initialize has
 * finished, while revenue goes straight to the receivers without it. The fixture wires one
 * recording adapter and two recording receivers, and each test compares what they heard.
 */
#include "monetization/ads/ad_analytics.h"

#include "monetization/analytics/analytics_interfaces.h"
#include "monetization/analytics/recording_adapter.h"
#include "support/engine_test.h"

using namespace Velmora::Analytics;
using testing::ElementsAre;
using Velmora::Ads::Analytics::AdAnalytics;

namespace {

class RecordingRevenueReceiver final : public Object, public IAdRevenueReceiver {
public:
    void SendAdRevenue(const std::string& platformID, double revenue, const std::string& networkName,
                       const std::string& adUnitId, const std::string& placement, const std::string& adType,
                       const std::string& country) override {
        // Throws before recording, so a failed call leaves nothing in heard.
        if (fail) throw InvalidOperationException("the receiver broke");
        heard.push_back(fmt::format("{} {} {} {} {} {} {}", platformID, revenue, networkName, adUnitId, placement,
                                    adType, country));
    }
    std::vector<std::string> heard;
    bool fail = false;
};

}  // namespace

class AdAnalyticsTest : public EngineTest {
protected:
    // Stops short of Initialize, so every test begins with analytics not yet started.
    void SetUp() override {
        analytics.Construct({&adapter});
        analytics.SetRevenueReceivers({&firstReceiver, &secondReceiver});
    }

    // Declared before analytics, which is given their addresses, so they are destroyed after it.
    RecordingAdapter adapter;
    RecordingRevenueReceiver firstReceiver, secondReceiver;
    AdAnalytics analytics;
};

TEST_F(AdAnalyticsTest, ReportsEachStepWithItsFourParametersOnceAnalyticsHasStarted) {
    analytics.ReportVideoAdsAvailable("rewarded", "on_continue_pressed", "success", true);
    analytics.ReportVideoAdsStarted("rewarded", "on_continue_pressed", "start", true);
    EXPECT_TRUE(adapter.events.empty());

    Await(analytics.Initialize());
    analytics.ReportVideoAdsWatch("interstitial", "on_level_finished", "leave", false);

    // The two steps reported before Initialize were held back, not lost, and come out first in
    // their original order.
    EXPECT_THAT(adapter.Names(), ElementsAre("video_ads_available", "video_ads_started", "video_ads_watch"));
    EXPECT_EQ(adapter.events[0].parameters, (AnalyticsParameters{{"ad_type", "rewarded"},
                                                                 {"placement", "on_continue_pressed"},
                                                                 {"result", "success"},
                                                                 {"connection", true}}));
    // Comparing the JSON text also pins the parameter order and shows the connection as a bare
    // false, not a quoted string.
    EXPECT_EQ(ToJsonText(adapter.events[2].parameters),
              R"({"ad_type":"interstitial","placement":"on_level_finished","result":"leave","connection":false})");
}

TEST_F(AdAnalyticsTest, RevenueReachesEveryReceiverInOrderANegativeOneAsZero) {
    analytics.TrackAdRevenueEvent("platform", -0.5, "Network", "unit-1", "Free_Pass", "REWARDED", "DE");
    analytics.TrackAdRevenueEvent("platform", 0.25, "Network", "unit-1", "free_pass", "REWARDED", "DE");
    // The -0.5 arrives as 0 instead of being dropped, and the placement keeps its letter case.
    EXPECT_THAT(firstReceiver.heard, ElementsAre("platform 0 Network unit-1 Free_Pass REWARDED DE",
                                                 "platform 0.25 Network unit-1 free_pass REWARDED DE"));
    EXPECT_EQ(secondReceiver.heard, firstReceiver.heard);
}

TEST_F(AdAnalyticsTest, AReceiverThatFailsStopsTheOnesAfterItAndTheCallerHearsOfIt) {
    firstReceiver.fail = true;
    EXPECT_THROW(analytics.TrackAdRevenueEvent("p", 1, "n", "u", "x", "BANNER", "FR"), InvalidOperationException);
    // The first receiver's exception ends the pass before the second one's turn.
    EXPECT_TRUE(secondReceiver.heard.empty());
}
