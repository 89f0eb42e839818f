// The ad library's own service, which paces interstitials by real time, over the game's adapter and a scripted SDK.
#include "monetization/ads/ad_manager.h"
#include "../ad_test_doubles.h"
#include "common/factory/object_creator.h"
#include "monetization/ads/ad_manager_config.h"
#include "monetization/ads/app_lovin_config.h"
#include "monetization/ads/custom_app_lovin_adapter.h"
#include "monetization/ads/register_ad_types.h"
#include "support/engine_test.h"

using namespace Velmora::Ads;

namespace {

// Fixture over the real manager and adapter; only the SDK and the services around them are fakes.
// A test adjusts the config, calls Start, and calls it again to play a second run.
class LibraryAdManagerTest : public EngineTest {
protected:
    void SetUp() override {
        Ads::RegisterTypes();
        auto owned = std::make_unique<ScriptedAdSdk>();
        // The raw pointer is taken before the move, because the unique pointer is empty once
        // Install has taken ownership.
        sdk = owned.get();
        AdMediationSdk::Install(std::move(owned));
        AppLovinConfig& units = configs->Add<AppLovinConfig>();
        units.AndroidRewardedIdentifier = "rw";
        units.AndroidInterstitialIdentifier = "in";
        settings = &configs->Add<AdManagerConfig>();
        // The three lengths differ on purpose, so the time left after an event shows which
        // cooldown was started: 20, 30 or 10 seconds.
        settings->InterstitialCooldownBeforeFirst = 20;
        settings->InterstitialCooldownAfterInterstitial = 30;
        settings->InterstitialCooldownAfterRewarded = 10;
    }
    void TearDown() override {
        // The container goes first, so the manager and adapter it made are gone before the SDK is
        // taken away from under them.
        container.reset();
        AdMediationSdk::Install(nullptr);
        EngineTest::TearDown();
    }

    /// A new run: a new container over the same saves, with the SDK initialized; what start-up reported is dropped
    /// unless kept.
    AdManager& Start(bool keepReports = false) {
        // Replacing the container ends the previous run, so a reference returned by an earlier
        // Start must not be used after this. The configs, reports and saves are fixture members
        // and carry over.
        container = std::make_unique<Container>();
        container->BindInstance(configs);
        container->BindInstance(std::make_shared<FakeIdentity>());
        container->BindInstance(std::make_shared<FakeConnection>());
        container->BindInstance(analytics);
        container->BindInstance(std::make_shared<FakeAdFreeMode>());
        container->BindInstance(saves);
        container->Bind<Velmora::Factory::ObjectCreator>();
        container->Bind<CustomAppLovinAdapter>();
        container->Bind<AdManager>();
        adapter = &container->Resolve<CustomAppLovinAdapter>();
        ads = &container->Resolve<AdManager>();
        Await(adapter->Initialize());
        Await(ads->Initialize());
        // The test plays the SDK's own callback here, after both services have initialized.
        adapter->OnSdkInitialized();
        // Cleared last, so reports made during initialization do not show up in the lists the
        // tests compare.
        if (!keepReports) analytics->reports.clear();
        return *ads;
    }
    // The tests call this before Start, since the protected length takes the place of the first
    // cooldown of a run.
    void Protect(int seconds) {
        settings->isProtectFirstInterstitialCooldownEnabled = true;
        settings->protectFirstInterstitialCooldown = seconds;
    }
    void WatchInterstitial() {
        // Opens and closes the ad with no time in between, so the cooldown that follows can be
        // read at its full length. Callers first step past the running cooldown, or the show would
        // be refused.
        ads->ShowInterstitial("on_level_finished", {}, {});
        adapter->OnInterstitialHidden(Info());
    }
    /// A rewarded ad that takes `seconds` of real time and ends with its reward, or without.
    void WatchRewarded(float seconds, bool earned = true) {
        ads->ShowRewarded("merge_window", {}, {}, {});
        // Time passes between the show and the callbacks, so the manager sees an ad that really
        // lasted this long.
        StepSeconds(seconds);
        // The reward has to arrive before the hidden callback; an ad hidden without one is
        // reported as cancelled instead of watched.
        if (earned) adapter->OnRewardReceived(Info());
        adapter->OnRewardedHidden(Info());
    }
    AdInfo Info() const { return {.adUnitIdentifier = "rw", .networkName = "Net", .adFormat = "REWARDED"}; }

    ScriptedAdSdk* sdk = nullptr;
    std::shared_ptr<FakeConfigs> configs = std::make_shared<FakeConfigs>();
    std::shared_ptr<FakeAdAnalytics> analytics = std::make_shared<FakeAdAnalytics>();
    // Shared with each container that Start builds, which is how a later run finds what an earlier
    // one saved.
    std::shared_ptr<BoundSaves> saves = std::make_shared<BoundSaves>();
    AdManagerConfig* settings = nullptr;
    std::unique_ptr<Container> container;
    CustomAppLovinAdapter* adapter = nullptr;
    AdManager* ads = nullptr;
};

}  // namespace

TEST_F(LibraryAdManagerTest, InterstitialsWaitForRealTimeSinceStartThenSinceTheLastAd) {
    Start();
    ads->ShowInterstitial("on_level_finished", {}, {});
    // A refused interstitial is still reported, with the cooldown as the reason.
    EXPECT_THAT(analytics->reports,
                testing::ElementsAre("available interstitial on_level_finished not_available_cd online"));
    // 19 of the 20 seconds have passed, so one is left; a further 1.1 brings the total to 20.1,
    // just over the limit.
    StepSeconds(19);
    EXPECT_FALSE(ads->CanShowInterstitial());
    EXPECT_NEAR(ads->TimeUntilNextInterstitial(), 1, 0.05f);
    StepSeconds(1.1f);
    EXPECT_TRUE(ads->CanShowInterstitial()) << "the cooldown before the first ad has run out";

    WatchInterstitial();
    EXPECT_NEAR(ads->TimeUntilNextInterstitial(), 30, 0.05f) << "after an interstitial";
    // 31 seconds outlast the 30 after an interstitial, so the 10 read next can only come from the
    // rewarded ad. It is a full 10 and not 8, because the cooldown runs from the close of the
    // two-second ad.
    StepSeconds(31);
    WatchRewarded(2);
    EXPECT_NEAR(ads->TimeUntilNextInterstitial(), 10, 0.05f) << "after a rewarded ad";
    EXPECT_EQ(analytics->reports.back(), "watch rewarded merge_window watched online");

    // The ad lasts one second and earns nothing, so the running cooldown simply goes from 10 to 9.
    WatchRewarded(1, false);
    EXPECT_EQ(analytics->reports.back(), "watch rewarded merge_window cancelled online")
        << "this library spells the early close its own way";
    EXPECT_NEAR(ads->TimeUntilNextInterstitial(), 9, 0.05f) << "an ad closed early restarts nothing";
}

TEST_F(LibraryAdManagerTest, CooldownsSetByTheGameOutliveStartUpButNotTheRunningOne) {
    AdManager& first = Start();
    // The results below show the order of the arguments: 5 after an interstitial, nothing set
    // after a rewarded ad, 50 before the first.
    first.SetInterstitialCooldowns(5.f, std::nullopt, 50.f);
    EXPECT_NEAR(first.TimeUntilNextInterstitial(), 20, 0.05f) << "the running cooldown stays";
    // A second initialization of the same manager starts the first cooldown again, now with the 50
    // set above instead of the config's 20.
    Await(first.Initialize());
    EXPECT_NEAR(first.TimeUntilNextInterstitial(), 50, 0.05f) << "start-up keeps the value set before first";
    StepSeconds(51);
    WatchInterstitial();
    EXPECT_NEAR(first.TimeUntilNextInterstitial(), 5, 0.05f);
    StepSeconds(6);
    WatchRewarded(0);
    EXPECT_NEAR(first.TimeUntilNextInterstitial(), 10, 0.05f) << "the config's after-rewarded value, never set";
}

TEST_F(LibraryAdManagerTest, AProtectedFirstCooldownResumesAfterARestart) {
    Protect(60);
    Start();
    EXPECT_TRUE(ads->IsFirstInterstitialCooldownProtected());
    EXPECT_NEAR(ads->TimeUntilNextInterstitial(), 60, 0.05f) << "the protected length, not the one before first";
    StepSeconds(40);
    // 60 seconds less the 40 that passed; this remainder is what the next run picks up.
    EXPECT_NEAR(ads->Data()->ProtectFirstInterstitialCooldownRemaining, 20, 0.05f);

    saves->Restart();
    Start();
    // The wide tolerance covers the time since the last save, which a restart loses.
    EXPECT_NEAR(ads->TimeUntilNextInterstitial(), 20, 1.1f) << "saved about once a second";
    StepSeconds(21);
    EXPECT_TRUE(ads->Data()->IsProtectFirstInterstitialCooldownExpired);
    EXPECT_EQ(ads->Data()->ProtectFirstInterstitialCooldownRemaining, 0);

    saves->Restart();
    Start();
    // The flag saved by the second run keeps protection from starting again although the config
    // still asks for it, so the plain 20 seconds apply.
    EXPECT_FALSE(ads->IsFirstInterstitialCooldownProtected()) << "an expired protection is over for good";
    EXPECT_NEAR(ads->TimeUntilNextInterstitial(), 20, 0.05f);
}

TEST_F(LibraryAdManagerTest, NoProtectionWhenItIsShorterThanTheCooldownBeforeFirstOrZero) {
    // 19 is one second below the cooldown before the first ad, and 0 stands for no length at all.
    for (int seconds : {19, 0}) {
        Protect(seconds);
        Start();
        EXPECT_FALSE(ads->IsFirstInterstitialCooldownProtected()) << seconds;
        // -1 means no protection was started, unlike the 0 left behind by one that has run out.
        EXPECT_EQ(ads->Data()->ProtectFirstInterstitialCooldownRemaining, -1) << seconds;
        EXPECT_NEAR(ads->TimeUntilNextInterstitial(), 20, 0.05f) << seconds;
    }
}

TEST_F(LibraryAdManagerTest, ARewardedAdDoesNotUseUpTheProtectedCooldownUntilItHasRunOut) {
    Protect(60);
    Start();
    StepSeconds(10);
    // 10 of the 60 seconds were used before the ad. Its 15 seconds would leave 35, but the
    // remainder returns to 50.
    WatchRewarded(15);
    EXPECT_NEAR(ads->TimeUntilNextInterstitial(), 50, 0.1f) << "the time of the ad is given back";
    EXPECT_TRUE(ads->IsFirstInterstitialCooldownProtected());
    WatchRewarded(5, false);
    EXPECT_NEAR(ads->TimeUntilNextInterstitial(), 50, 0.1f) << "also for an ad closed early";

    // One second more than the 50 left ends the protection, so the next rewarded ad starts its own
    // cooldown again.
    StepSeconds(51);
    WatchRewarded(0);
    EXPECT_FALSE(ads->IsFirstInterstitialCooldownProtected());
    EXPECT_NEAR(ads->TimeUntilNextInterstitial(), 10, 0.05f) << "once run out, the after-rewarded cooldown";
}

TEST_F(LibraryAdManagerTest, AnAdLeftOpenAndTheSwitchesComeBackFromThisServicesOwnRecord) {
    settings->IsSendLeaveAdAnalytics = true;
    Start();
    ads->SetInterstitialEnabled(false, false);
    ads->ShowRewarded("merge_window", {}, {}, {});
    // The record is saved as soon as the ad opens, because a game that ends during the ad never
    // gets the callback that closes it.
    EXPECT_NE(saves->Saved("AdManager").find(R"("LeaveAdDataList":[{"Type":"rewarded","Placement":"merge_window")"),
              std::string::npos)
        << "the game ends during the ad";

    saves->Restart();
    analytics->reports.clear();
    Start(true);
    // The reports were emptied before this run, so the leave report can only come from start-up
    // reading the saved record.
    EXPECT_THAT(analytics->reports, testing::ElementsAre("watch rewarded merge_window leave online"));
    // The record is emptied once reported, so a later start does not report the same ad again.
    EXPECT_TRUE(ads->Data()->LeaveAdDataList.empty());
    EXPECT_FALSE(ads->IsInterstitialEnabled());
    // 21 seconds outlast the first cooldown, which leaves the saved switch as the reason for the
    // refusal.
    StepSeconds(21);
    bool failed = false;
    ads->ShowInterstitial("on_level_finished", {}, [&] { failed = true; });
    EXPECT_TRUE(failed) << "interstitials stay switched off";
}
