// The ad-mediation SDK's own event tracking, over a scripted SDK.
#include "monetization/analytics/providers/app_lovin_analytics_adapter.h"
#include "../../ad_test_doubles.h"
#include "monetization/analytics/register_analytics_types.h"
#include "support/engine_test.h"
#include "support/quiet_ads.h"

using namespace Velmora::Analytics::AppLovin;

namespace {

/// An ad service that says whether an ad is open, and tells when that may have changed.
class OpenAds final : public QuietAds {
public:
    bool IsShowing() const override { return showing; }
    bool showing = false;
};

// Runs the adapter over saves and an ad service that outlive the container, so a test can end one
// run and begin another.
class AppLovinAnalyticsAdapterTest : public EngineTest {
protected:
    void SetUp() override {
        Velmora::Analytics::RegisterAnalyticsTypes();
        auto owned = std::make_unique<ScriptedAdSdk>();
        // Kept for reading the calls back, since ownership moves to the installed SDK on the next
        // line.
        sdk = owned.get();
        AdMediationSdk::Install(std::move(owned));
    }
    void TearDown() override {
        // The adapter goes with its container before the SDK it talks to is removed.
        container.reset();
        AdMediationSdk::Install(nullptr);
        EngineTest::TearDown();
    }

    /// A new run over the same saves; what the SDK heard before it is forgotten.
    AppLovinAnalyticsAdapter& Start() {
        container = std::make_unique<Container>();
        container->BindInstance(saves);
        container->BindInstance(ads);
        container->Bind<AppLovinAnalyticsAdapter>();
        adapter = &container->Resolve<AppLovinAnalyticsAdapter>();
        // Emptied between resolving and initializing, so the `app_open` sent at start-up is still
        // there for the test to see.
        sdk->Take();
        Await(adapter->Initialize());
        return *adapter;
    }

    ScriptedAdSdk* sdk = nullptr;
    std::shared_ptr<BoundSaves> saves = std::make_shared<BoundSaves>();
    std::shared_ptr<OpenAds> ads = std::make_shared<OpenAds>();
    std::unique_ptr<Container> container;
    // Belongs to the container, so it is good only until the next `Start` or the end of the test.
    AppLovinAnalyticsAdapter* adapter = nullptr;
};

}  // namespace

TEST_F(AppLovinAnalyticsAdapterTest, SendsOnlyItsOwnEventsWithTextParameters) {
    Start();
    EXPECT_THAT(sdk->Take(), testing::ElementsAre("event app_open {}"));
    adapter->ReportEvent("level_start", {{"level_number", 3}}, {{"ab_group", std::string("b")}});
    EXPECT_THAT(sdk->Take(), testing::IsEmpty()) << "the analytics fan-out is not this SDK's";

    adapter->LevelStart("12");
    adapter->LevelComplete("12");
    // Six calls give five events. The repeat of "merge_window" is swallowed, while an empty name
    // is not remembered and goes out both times. Clearing "merge_window" lets it report once more,
    // and clearing with an empty name forgets the names held, so the last call goes out too.
    adapter->RewardedAdOpportunity("merge_window");
    adapter->RewardedAdOpportunity("merge_window");
    adapter->RewardedAdOpportunity("");
    adapter->RewardedAdOpportunity("");
    adapter->ClearRewardedOpportunities("merge_window");
    adapter->RewardedAdOpportunity("merge_window");
    adapter->ClearRewardedOpportunities("");
    adapter->RewardedAdOpportunity("merge_window");
    EXPECT_THAT(sdk->Take(),
                testing::ElementsAre("event level_start {level_number=12}", "event level_complete {level_number=12}",
                                     "event rewarded_ad_opportunity {}", "event rewarded_ad_opportunity {}",
                                     "event rewarded_ad_opportunity {}", "event rewarded_ad_opportunity {}",
                                     "event rewarded_ad_opportunity {}"));

    // Pointers to members let one loop call ten methods that take nothing. The first seven send
    // one event each, in this order; the last three send nothing.
    for (auto each :
         {&IAppLovinAnalytics::AdView, &IAppLovinAnalytics::AdClicked, &IAppLovinAnalytics::TutorialComplete,
          &IAppLovinAnalytics::EnergyDepleted, &IAppLovinAnalytics::GameShopEnter, &IAppLovinAnalytics::Login,
          &IAppLovinAnalytics::AppOpen, &IAppLovinAnalytics::RemoveUserData, &IAppLovinAnalytics::EnableUserData,
          &IAppLovinAnalytics::ForceReportEvents})
        (adapter->*each)();
    EXPECT_THAT(sdk->Take(), testing::ElementsAre("event ad_view {}", "event ad_clicked {}",
                                                  "event tutorial_complete {}", "event energy_depleted {}",
                                                  "event game_shop_enter {}", "event login {}", "event app_open {}"));
}

TEST_F(AppLovinAnalyticsAdapterTest, PendingTransactionAmountsGoOutWithEveryLaterReport) {
    Start();
    sdk->Take();
    // Held back as pending with its sign dropped, so 5 waits and no event is sent.
    adapter->ResourceTransaction(-5, true);
    EXPECT_THAT(sdk->Take(), testing::IsEmpty());
    // 3 plus the pending 5 gives 8, and 8 again at the repeat, since sending does not use the
    // pending amount up. The -1 counts as 1 and gives 6.
    adapter->ResourceTransaction(3, false);
    adapter->ResourceTransaction(3, false);
    adapter->ResourceTransaction(-1, false);
    EXPECT_THAT(sdk->Take(), testing::ElementsAre("event virtual_resource_transaction {transaction_amount=8}",
                                                  "event virtual_resource_transaction {transaction_amount=8}",
                                                  "event virtual_resource_transaction {transaction_amount=6}"));
}

TEST_F(AppLovinAnalyticsAdapterTest, ARunThatEndedDuringAnAdReportsTheViewAtTheNextStart) {
    Start();
    // Set before the signal, which carries no value: the adapter has to find out for itself
    // whether an ad is open.
    ads->showing = true;
    ads->InterstitialIsReadyStateChanged().Invoke();
    // The flag has to be in the save while the ad is still open, as a run that ends there gets no
    // later chance to write it.
    EXPECT_NE(saves->Saved("AppLovinAnalyticsAdapter").find("\"IsAdShow\":true"), std::string::npos);

    saves->Restart();
    Start();
    // The view is reported once, after `app_open`, on behalf of the run that ended.
    EXPECT_THAT(sdk->Take(), testing::ElementsAre("event app_open {}", "event ad_view {}"));

    ads->showing = false;
    // The signal of the other ad format clears the flag just as well, so the third start has no
    // view to report.
    ads->RewardedIsReadyStateChanged().Invoke();
    saves->Restart();
    Start();
    EXPECT_THAT(sdk->Take(), testing::ElementsAre("event app_open {}"));
}
