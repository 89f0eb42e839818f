// The player's cash on a real data folder through a restart, an upgrade, a rollback to the older build and an upgrade
// back: it never goes backwards by more than the older build spent.
#include <filesystem>
#include <fstream>

#include "engine/json/json_value.h"

#include "persistence/economy/currency_config.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/save/progress_manager.h"
#include "play/game_launch.h"
#include "services/configs/config_provider.h"
#include "support/http_test_server.h"

namespace {

class SaveVersionsTest : public GameLaunchTest {
protected:
    const Velmora::Currency::CurrencyConfig& Cash() {
        return *Service<Velmora::Configs::ConfigProvider>().Get<Velmora::Currency::CurrencyConfig>(
            "3d4f4d2d-f83c-4deb-8cf7-c551834a10f0");
    }
    std::int64_t Balance() { return Service<Velmora::Currency::IWalletManager>().GetCurrentAmount(Cash()); }
    void Earn(std::int64_t amount) {
        Service<Velmora::Currency::IWalletManager>().IncreaseCurrencyAmount(
            Cash(), amount, Velmora::Analytics::Placement::FromPlace("level_win"));
        Step(2);
    }
    void Spend(std::int64_t amount) {
        ASSERT_TRUE(Service<Velmora::Currency::IWalletManager>().TryReduceCurrencyAmount(
            Cash(), amount, Velmora::Analytics::Placement::FromPlace("garage")));
        Step(2);
    }
    bool OnDisk(const std::string& name) { return std::filesystem::exists(folder / "Saves.Guest.Guest" / name); }
};

TEST_F(SaveVersionsTest, CashSurvivesARestartAnUpgradeARollbackAndTheUpgradeBack) {
    Launch("1.0.0");
    Earn(8);
    Close();
    Launch("1.0.0");
    EXPECT_EQ(Balance(), 8);
    Close();

    Launch("1.1.0");
    EXPECT_TRUE(OnDisk("Wallet.json.bak")) << "the older build's file is kept before the newer one writes";
    EXPECT_EQ(Balance(), 8);
    Earn(7);
    Close();

    // The older build cannot be sure of the newer file's form: it plays on from its own copy, with the newer
    // progress merged in, and keeps the newer file for the way back.
    Launch("1.0.0");
    EXPECT_EQ(Balance(), 15);
    Spend(5);
    Close();
    // Written a few files a frame, and all of them by the quit at the latest.
    EXPECT_TRUE(OnDisk("Wallet.json.future"));

    Launch("1.1.0");
    EXPECT_EQ(Balance(), 10);
    Step(2);
    Close();
    Launch("1.1.0");
    EXPECT_EQ(Balance(), 10);
}

}  // namespace

namespace {

TEST_F(SaveVersionsTest, ASecondPhoneSignedInToTheSameAccountStartsWithTheCashOfTheFirst) {
    // Signing in needs the network: the connectivity probes reach a loopback server.
    HttpTestServer server;
    server.On("/probe", {.status = 204});
    std::ifstream file(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/WebAddresses.json");
    const JsonValue shipped = JsonValue::parse(file);
    JsonValue addresses = JsonValue::object();
    for (const auto& probe : shipped["ConnectivityProbes"]) addresses[probe.get<std::string>()] = server.Url("/probe");
    TemporaryFolder cloud, secondPhone;
    const std::string settings =
        JsonValue{{"online", true},
                  {"addresses", addresses},
                  {"gameServices", {{"signIn", "ok"}, {"playerId", "driver-7"}, {"cloudDir", cloud.Path().string()}}}}
            .dump();
    folder.Write("platform.json", settings);
    Launch({}, 20'000);
    EXPECT_EQ(Balance(), 0);
    Earn(12);
    // The cloud takes what the device pushes; the push at quit would not finish before the process ends.
    Task<> push = Service<Velmora::SaveProgress::ProgressManager>().ForcePushAll();
    for (int frame = 0; frame < 600 && !push.IsCompleted(); frame++) Step();
    ASSERT_TRUE(push.IsCompleted());
    Close();

    secondPhone.Write("platform.json", settings);
    dataDir = secondPhone.Path();
    Launch({}, 20'000);
    EXPECT_EQ(Balance(), 12);
    EXPECT_TRUE(std::filesystem::exists(secondPhone / "Saves.GameServices.driver-7/Wallet.json"));
    // Before the second phone's folder goes: the quit writes the saves once more.
    Close();
}

}  // namespace
