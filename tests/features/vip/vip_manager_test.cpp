/*
 * Runs the VIP manager together with the ad-free mode, the organic-player manager and the no-ads
 * manager in one container. Run acts as one start of the game: it installs the device flags,
 * rebuilds the container and initializes the managers in order, so a second Run over the same
 * saves is a restart. Ad switches land in a single journal, which shows their order as well as
 * their final state. A store has to be installed before Run, because ownership is asked about at
 * start-up.
 */
#include "features/vip/vip_manager.h"

#include "../../monetization/ad_test_doubles.h"
#include "common/events/observable_extensions.h"
#include "engine/device/device.h"
#include "engine/device/platform_settings.h"
#include "features/vip/register_vip_types.h"
#include "monetization/ads/ad_free_mode.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "monetization/ads/ads_for_organic_users_manager.h"
#include "monetization/ads/no_ads_manager.h"
#include "monetization/ads/register_ad_types.h"
#include "monetization/analytics/providers/custom_apps_flyer_adapter.h"
#include "platform/store/purchase_store.h"
#include "support/ad_switch_journal.h"
#include "support/engine_test.h"

using namespace Velmora;

namespace {

class VipTest : public EngineTest {
protected:
    void Run(bool adFree, bool vip) {
        auto settings = std::make_unique<PlatformSettings>();
        settings->adFree = adFree;
        settings->vip = vip;
        Device::Install(std::move(settings));
        ::Ads::RegisterTypes();
        ::Vip::RegisterTypes();
        // Ends the old container and builds an empty one in the same place, so no binding or
        // manager of an earlier Run is carried over. The three manager pointers must therefore be
        // resolved again below.
        container.~Container();
        new (&container) Container();
        container.BindInstance(saves);
        container.BindInstance(ads);
        container.BindInstance(std::make_shared<Velmora::Analytics::AppsFlyer::CustomAppsFlyerAdapter>());
        container.BindInstance(std::make_shared<FakeRemoteConfig>());
        container.Bind<Velmora::Ads::AdFreeMode>();
        container.Bind<Controllers::AdsForOrganicUsersManager>();
        container.Bind<Velmora::Ads::NoAdsManager>();
        container.Bind<Velmora::Vip::VipManager>();
        mode = &container.Resolve<Velmora::Ads::AdFreeMode>();
        organic = &container.Resolve<Controllers::AdsForOrganicUsersManager>();
        vipManager = &container.Resolve<Velmora::Vip::VipManager>();
        // In the start-up list's order.
        Await(mode->Initialize());
        Await(organic->Initialize());
        Await(container.Resolve<Velmora::Ads::NoAdsManager>().Initialize());
        // VIP comes after the ad-free mode because that mode counts towards IsVipActive.
        Await(vipManager->Initialize());
    }
    void TearDown() override {
        // Device::Install takes preferences too, so the null pointer is typed to say which of the
        // two is removed.
        Device::Install(std::unique_ptr<PlatformSettings>());
        EngineTest::TearDown();
    }

    // Kept outside the container, so the saves survive its rebuilding. A test that wants a new
    // player puts a new object here before calling Run.
    std::shared_ptr<BoundSaves> saves = std::make_shared<BoundSaves>();
    std::shared_ptr<AdSwitchJournal> ads = std::make_shared<AdSwitchJournal>();
    Container container;
    Velmora::Ads::AdFreeMode* mode = nullptr;
    Controllers::AdsForOrganicUsersManager* organic = nullptr;
    Velmora::Vip::VipManager* vipManager = nullptr;
};

}  // namespace

TEST_F(VipTest, AdFreeOrSubscribedPlayersHaveVipAndNoBannerOrInterstitial) {
    struct Case {
        bool adFree, vip, active;
        std::vector<std::string> switches;
    };
    // The lists pin order and repeats, not just the outcome. An ad-free start switches the ads off
    // three times over, while a subscriber's ads first go on and are switched off later in the
    // same start.
    for (const Case& each :
         {Case{false, false, false, {"banner on", "interstitial on"}},
          Case{true,
               false,
               true,
               {"banner off", "interstitial off", "banner off", "interstitial off", "banner off", "interstitial off"}},
          Case{false, true, true, {"banner on", "interstitial on", "banner off", "interstitial off"}}}) {
        ads->switches.clear();
        // With the old saves the subscriber's case would still remember the ad-free one before it,
        // and WasEverActive would be true.
        saves = std::make_shared<BoundSaves>();
        Run(each.adFree, each.vip);
        EXPECT_EQ(vipManager->IsVipActive(), each.active) << each.adFree << each.vip;
        EXPECT_EQ(ads->switches, each.switches) << each.adFree << each.vip;
        // A subscription gives VIP but does not count as having been ad-free.
        EXPECT_EQ(mode->WasEverActive(), each.adFree);
    }
}

TEST_F(VipTest, TheAdFreeModeRemembersItWasEverActiveAndARefundTurnsAdsBackOn) {
    Run(true, false);
    EXPECT_NE(saves->Saved("AdFreeMode").find("\"WasEverActive\":true"), std::string::npos);
    // The saved data carries over into the next Run, which starts with the ad-free flag off, as
    // after a refund.
    saves->Restart();
    ads->switches.clear();
    Run(false, false);
    EXPECT_TRUE(mode->WasEverActive());
    // The last run was ad-free and this one is not, which counts as a change even though nothing
    // was switched during play.
    EXPECT_TRUE(mode->ChangedThisRun());
    EXPECT_FALSE(vipManager->IsVipActive());
    EXPECT_TRUE(ads->banner);
    EXPECT_TRUE(ads->interstitial);

    // The mode changing during the run re-decides the ads.
    std::vector<bool> told;
    auto listening = DisposableActions::AddListener(vipManager->VipChangeActiveAction(),
                                                    [&](bool active) { told.push_back(active); });
    mode->SetActive(true);
    EXPECT_FALSE(ads->banner);
    EXPECT_FALSE(ads->interstitial);
    vipManager->SetVipAccessGranted(true);
    vipManager->SetVipAccessGranted(false);
    // The ad-free mode is still on when the last notice says false, so the event's value is not
    // the whole answer; IsVipActive counts the mode as well.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(VipTest, OrganicPlayersLoseAdsOnlyWhenTheRemoteSwitchSaysSo) {
    Run(false, false);
    ads->switches.clear();
    organic->HandleConversionDataSuccess(std::string("campaign"), false);
    EXPECT_TRUE(organic->IsEnableAds()) << "a player from a campaign keeps ads";
    // No campaign name means an organic player. With the flag true nothing is switched, so the
    // journal stays empty; the same player with false loses both kinds of ads.
    organic->HandleConversionDataSuccess(std::nullopt, true);
    EXPECT_TRUE(ads->switches.empty());
    organic->HandleConversionDataSuccess(std::nullopt, false);
    EXPECT_FALSE(organic->IsEnableAds());
    EXPECT_THAT(ads->switches, testing::ElementsAre("interstitial off", "banner off"));
    vipManager->UpdateAdsState();
    EXPECT_FALSE(ads->banner) << "VIP's own rule keeps them off for organic players";
}

TEST_F(VipTest, TheBadgeAndTheGiftTimeAreSaved) {
    Run(false, false);
    vipManager->SetIndicatorVIP(true);
    vipManager->SetVipGiftLastTimeBinary(638000000000000000);
    // The whole text is compared, so the key names, their order and the time written as plain
    // digits are all part of the saved format.
    EXPECT_EQ(saves->Saved("VipManager"), R"({"IndicatorVIP":true,"VipGiftLastTimeBinary":638000000000000000})");
}

namespace {

/// A store whose dialog the test answers.
class ScriptedStore final : public IPurchaseStore {
public:
    bool Owns(std::string_view product) const override { return owned && product == PurchaseStore::VipSubscription; }
    void Purchase(std::string_view product, Done done) override {
        asked.emplace_back(product);
        // The answer is held back until Answer is called, which leaves the dialog open for as long
        // as the test likes.
        pending = std::move(done);
    }
    void Answer(bool bought) {
        // Ownership changes before the callback runs, so a callback that asks Owns gets the new
        // answer.
        owned = bought;
        // The callback is taken out before it is called, so it may start another purchase without
        // losing it, and a second Answer calls nothing.
        if (Done done = std::exchange(pending, nullptr)) done(bought);
    }

    bool owned = false;
    std::vector<std::string> asked;
    Done pending;
};

}  // namespace

TEST_F(VipTest, TheBadgeBuysTheSubscriptionAndOnlyABoughtOneStartsThePerks) {
    auto owned = std::make_unique<ScriptedStore>();
    // This player already owns the subscription when the game starts, while the device flag passed
    // to Run is false.
    owned->owned = true;
    PurchaseStore::Install(std::move(owned));
    Run(false, false);
    // The store's word at start-up is what counts, not the device flag.
    EXPECT_TRUE(vipManager->IsVipActive());

    auto installed = std::make_unique<ScriptedStore>();
    // Install takes ownership; this pointer is for answering the dialog and must not be used once
    // another store is installed.
    ScriptedStore* store = installed.get();
    PurchaseStore::Install(std::move(installed));
    // New saves and a store that owns nothing make the second Run a player without VIP.
    saves = std::make_shared<BoundSaves>();
    Run(false, false);
    std::vector<bool> changes;
    auto listening = DisposableActions::AddListener(vipManager->VipChangeActiveAction(),
                                                    [&](bool active) { changes.push_back(active); });
    ads->switches.clear();

    vipManager->BuyVipAccess();
    vipManager->BuyVipAccess();  // a second press while the store's dialog is open
    // A refusal changes nothing and raises no event, but it does free the badge: the next press
    // asks the store again.
    store->Answer(false);
    EXPECT_FALSE(vipManager->IsVipActive());
    EXPECT_TRUE(changes.empty());

    vipManager->BuyVipAccess();
    store->Answer(true);
    EXPECT_TRUE(vipManager->IsVipActive());
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(ads->switches, (std::vector<std::string>{"banner off", "interstitial off"}));
    // A VIP is offered nothing more.
    vipManager->BuyVipAccess();
    // Four presses reach the store twice: the one during the open dialog and the one by a player
    // who already has VIP are dropped.
    EXPECT_EQ(store->asked.size(), 2u);
    // The listener writes into a local vector while the manager belongs to the fixture, so it is
    // removed before the vector goes.
    listening->Dispose();
    PurchaseStore::Install(nullptr);
}
