/*
 * Tests the investor's goodbye panel against a real wallet and back button manager, with only the
 * ads faked. The constructor binds the services before it resolves the wallet, waits for the
 * wallet to initialize, and then builds the panel hidden. Open shows it with an offer of 280 and
 * records which callback answers, so a test can compare the money, the open state and the answers
 * after each claim, loss or back key.
 */
#include "gameplay/investors/investor_ride_complete_panel.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "flow/ui/back_button_manager.h"
#include "gameplay/investors/register_investors_types.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/economy_fixture.h"
#include "support/quiet_ads.h"

namespace {

using namespace EconomyTest;

/// Rewarded ads that end as the test says, inside the request.
class InstantAds final : public QuietAds {
public:
    bool DisableAds() const override { return false; }
    bool IsRewardedReady() const override { return true; }
    // Exactly one outcome is reported before this returns, so the panel has to cope with an answer
    // arriving in the middle of its own request. The last callback is left unused, and the
    // placement is noted even when the ad is then skipped.
    void ShowRewarded(const std::string& placement, Callback success, Callback skipped, Callback) override {
        placements.push_back(placement);
        if (watched && success) success();
        if (!watched && skipped) skipped();
    }

    // Read at each request, so a test can switch from a skipped ad to a watched one while the same
    // panel stays open.
    bool watched = true;
    std::vector<std::string> placements;
};

/// The investor's goodbye panel with the real wallet and back key behind it.
class RideCompletePanelTest : public EconomyFixture {
protected:
    RideCompletePanelTest() {
        GameplayInvestors::RegisterTypes();
        Container& services = engine.Services();
        services.BindInstance(progress);
        services.BindExisting(provider);
        services.BindInstance(ads);
        services.Bind<Velmora::Currency::WalletManager>();
        services.Bind<Game::BackButton::BackButtonManager>().OnNewObject("BackButtonManager",
                                                                         Scenes::NewObject("Root"));
        wallet = &services.Resolve<Velmora::Currency::WalletManager>();
        // The wallet must be ready before a test reads or changes an amount.
        Await(wallet->Initialize());
        backKey = &services.Resolve<Game::BackButton::BackButtonManager>();

        SceneObject& object = Scenes::NewObject("Goodbye");
        object.Add<RectTransform>();
        panel = object.Add<InvestorRideCompletePanel>();
        panel->cashCurrency = cash;
        SceneObject& lose = object.AddChild("Lose");
        lose.Add<RectTransform>();
        panel->looseItBtn = lose.Add<Button>();
        // Hidden only after its currency and button are set, so each test starts from a closed
        // panel and opens it itself.
        object.SetActive(false);
        Step();
    }
    void Open() {
        panel->Open(
            280, [this] { answers.push_back("claim"); }, [this] { answers.push_back("lose"); });
    }

    std::shared_ptr<InstantAds> ads = std::make_shared<InstantAds>();
    Velmora::Currency::WalletManager* wallet = nullptr;
    Game::BackButton::BackButtonManager* backKey = nullptr;
    Ref<InvestorRideCompletePanel> panel;
    std::vector<std::string> answers;
};

TEST_F(RideCompletePanelTest, AWatchedAdPaysTheShareOnceAndClosesWhileASkippedOneLeavesItOpen) {
    Open();
    ads->watched = false;
    panel->Claim();
    EXPECT_TRUE(panel->IsOpen()) << "a skipped ad moves no money";
    EXPECT_EQ(wallet->GetCurrentAmount(*cash), 0);
    EXPECT_TRUE(answers.empty());

    ads->watched = true;
    // The same open panel is claimed again, which shows that a skipped ad does not use up the
    // offer. The balance of exactly 280 rules out a double payment.
    panel->Claim();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(wallet->GetCurrentAmount(*cash), 280);
    EXPECT_EQ(answers, std::vector<std::string>{"claim"});
    // The outer parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(ads->placements, (std::vector<std::string>{"vip_reward", "vip_reward"}));
}

TEST_F(RideCompletePanelTest, LosingItIsOfferedOnlyAfterThreeSecondsAndTheBackKeyWaitsForIt) {
    Open();
    EXPECT_FALSE(panel->looseItBtn->Owner().ActiveSelf());
    backKey->Invoke();
    EXPECT_TRUE(panel->IsOpen()) << "the back key does nothing while the lose button is hidden";

    // The extra tenth of a second carries the test past the three-second mark without depending on
    // the exact frame.
    StepSeconds(3.1f);
    EXPECT_TRUE(panel->looseItBtn->Owner().ActiveSelf());
    // The same key press that was ignored before now takes the lose path, so it records "lose" and
    // pays nothing into the wallet.
    backKey->Invoke();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(answers, std::vector<std::string>{"lose"});
    EXPECT_EQ(wallet->GetCurrentAmount(*cash), 0) << "the fare alone is the thanks panel's to pay";
}

}  // namespace
