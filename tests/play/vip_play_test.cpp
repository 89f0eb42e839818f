// The VIP perks in the running game: a subscription bought from the home overlay's badge during a level welcomes the
// player with the VIP cars and pays the gift, and a VIP whose last gift is a day old gets the next one on the first
// level of the run.
#include <fstream>

#include "collection/skins/character_skins_manager.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/ui/ui_system.h"
#include "features/vip/vip_canvas_control.h"
#include "features/vip/vip_manager.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/wallet_manager.h"
#include "play/driven_game.h"
#include "services/configs/config_provider.h"

namespace {

constexpr const char* Cash = "3d4f4d2d-f83c-4deb-8cf7-c551834a10f0";

class VipPlayTest : public DrivenGame {
protected:
    template <class T>
    T& Service() {
        return Engine::Services().Resolve<T>();
    }
    std::int64_t Wallet() {
        auto& cash = *Service<Velmora::Configs::IConfigProvider>().Get<Velmora::Currency::CurrencyConfig>(::Cash);
        return Service<Velmora::Currency::IWalletManager>().GetCurrentAmount(cash);
    }
    bool Visible(const std::string& name) { return UiSystem::Current().FindVisible(name) != nullptr; }
};

TEST_F(VipPlayTest, ASubscriptionBoughtInALevelGivesTheCarsTheWelcomeAndTheGift) {
    Launch();
    Do("wait 20 HOLD TO DRIVE");
    Do("step 30");
    const std::int64_t before = Wallet();

    // The badge offers the subscription; the device's store sells it in the next frame.
    Do("tap VIPButton");
    Do("step 30");
    std::ifstream sold(folder.Path() / "data-1" / "outbox" / "store.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(sold, line));
    EXPECT_EQ(Json::parse(line)["product"], "vip_subscription");
    EXPECT_EQ(Json::parse(line)["outcome"], "bought");
    EXPECT_TRUE(Service<Velmora::Vip::VipManager>().IsVipAccessGranted());
    EXPECT_TRUE(Visible("VIPContinueButton"));
    EXPECT_TRUE(Service<ICharacterSkinsManager>().IsUnlocked("VIPChar", 2));
    Do("step 90");
    ASSERT_TRUE(Visible("VIPCollectButton"));
    Do("tap VIPCollectButton");
    Do("step 240");
    EXPECT_EQ(Wallet(), before + 250);
    EXPECT_FALSE(Visible("VIPCollectButton"));
    Do("tap VIPContinueButton");
    Do("step 30");
    EXPECT_FALSE(Visible("VIPContinueButton"));
    EXPECT_TRUE(Visible("VIPButton")) << "the home overlay shows the perks held";
    EXPECT_EQ(Events("skin_unlock").size(), 3u);
    ASSERT_EQ(Events("soft_currency").size(), 1u);
    EXPECT_EQ(Events("soft_currency")[0]["category"], "vip_gift");

    // The subscription ends while a VIP car is driven: the cab comes back.
    Service<ICharacterSkinsManager>().SetSelected("VIPChar", 1);
    Service<Velmora::Vip::VipManager>().SetVipAccessGranted(false);
    EXPECT_EQ(Service<ICharacterSkinsManager>().GetSelected(), (std::pair<std::string, int>{"CashChar", 0}));
    EXPECT_EQ(Do("levels 1")["won"], 1);
}

TEST_F(VipPlayTest, APurchaseThePlayerCancelsChangesNothingAndTheLevelStillPlays) {
    Launch(R"({"purchase": "cancel"})");
    Do("wait 20 HOLD TO DRIVE");
    Do("step 30");
    Do("tap VIPButton");
    Do("step 30");
    EXPECT_FALSE(Service<Velmora::Vip::IVipManager>().IsVipActive());
    EXPECT_FALSE(Visible("VIPContinueButton"));
    EXPECT_TRUE(Visible("VIPButton")) << "the offer stays";
    EXPECT_TRUE(Events("skin_unlock").empty());
    EXPECT_EQ(Do("levels 1")["won"], 1);
}

}  // namespace
