// The free pass in the running game: reached by play, its window opens by itself once, the home overlay's button
// opens it again, and a free step pays into the wallet with its events.
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/ui/ui_system.h"
#include "features/freepass/free_pass_manager.h"
#include "flow/ui/time_formatter.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/wallet_manager.h"
#include "play/driven_game.h"
#include "services/configs/config_provider.h"

namespace {

constexpr const char* Cash = "3d4f4d2d-f83c-4deb-8cf7-c551834a10f0";

class FreePassPlayTest : public DrivenGame {
protected:
    template <class T>
    T& Service() {
        return Engine::Services().Resolve<T>();
    }
    std::int64_t Wallet() {
        auto& cash = *Service<Velmora::Configs::IConfigProvider>().Get<Velmora::Currency::CurrencyConfig>(::Cash);
        return Service<Velmora::Currency::IWalletManager>().GetCurrentAmount(cash);
    }
    bool Visible(const std::string& text) { return UiSystem::Current().FindVisible(text) != nullptr; }
    std::vector<std::string> Actions() {
        std::vector<std::string> actions;
        for (const Json& event : Events("free_pass"))
            actions.push_back(event["action"].get<std::string>() + ":" + event["rewardNumber"].dump());
        return actions;
    }
};

TEST_F(FreePassPlayTest, ReachedByPlayItsWindowShowsOnceAndAFreeStepPays) {
    Launch();
    Do("wait 20 HOLD TO DRIVE");
    auto& pass = Service<IFreePassManager>();
    EXPECT_EQ(Do("levels 2")["won"], 2);
    Do("wait 20 HOLD TO DRIVE");
    EXPECT_FALSE(pass.IsActiveOffer()) << "level 3 is below the offer's level";
    EXPECT_FALSE(Visible("FreePassButton"));

    // Level 4 opens it, and its window comes up by itself before the first touch.
    EXPECT_EQ(Do("levels 1")["won"], 1);
    Do("wait 20 HOLD TO DRIVE");
    Do("step 30");
    ASSERT_TRUE(pass.IsActiveOffer());
    ASSERT_TRUE(Visible("FreePassCloseButton"));
    EXPECT_FALSE(pass.NeedShowActivationPopup()) << "shown once for the opening";
    EXPECT_THAT(Actions(), testing::ElementsAre("open:\"\""));
    const std::vector<std::string> texts = Texts();
    EXPECT_THAT(texts, testing::Contains("00/06"));
    EXPECT_THAT(texts, testing::Contains(
                           Scripts::Utility::Format::TimeFormatter::ToShortTime(pass.GetRemainingActiveTime(), 2)));

    const std::int64_t before = Wallet();
    Do("tap FreePassFreeButton0");
    Do("step 90");
    EXPECT_EQ(Wallet(), before + 100);
    EXPECT_EQ(pass.GetCurrentProgress(), 1);
    EXPECT_THAT(Texts(), testing::Contains("01/06"));
    EXPECT_THAT(Actions(), testing::ElementsAre("open:\"\"", "take_reward:1"));

    Do("back");
    Do("step 30");
    EXPECT_FALSE(Visible("FreePassCloseButton"));
    // The race offer of level 4 waited for the window; it is turned down.
    Do("step 30");
    Do("tap NoThanksButton");
    Do("step 60");

    // The home overlay's button brings it back.
    ASSERT_TRUE(Visible("FreePassButton"));
    Do("tap FreePassButton");
    Do("step 30");
    EXPECT_TRUE(Visible("FreePassCloseButton"));
    EXPECT_THAT(Actions(), testing::ElementsAre("open:\"\"", "take_reward:1", "open:\"\""));
    Do("tap FreePassCloseButton");
    Do("step 30");
    EXPECT_FALSE(Visible("FreePassCloseButton"));
    EXPECT_EQ(pass.GetCurrentProgress(), 1);
}

}  // namespace
