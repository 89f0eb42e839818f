// The data folder as a player's phone may leave it: a save file, the preferences or the platform settings replaced by
// garbage, by JSON of the wrong shape or by numbers at their limits. The game starts every time, says what it refused
// and where, keeps the refused bytes, and the start after that is a clean one.
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "gameplay/level/level_progress_manager.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/wallet_manager.h"
#include "play/game_launch.h"
#include "services/configs/config_provider.h"

namespace {

constexpr const char* CashId = "3d4f4d2d-f83c-4deb-8cf7-c551834a10f0";

std::string Nested(int depth, std::string_view open = "[", std::string_view close = "]") {
    std::string text;
    for (int i = 0; i < depth; i++) text += open;
    for (int i = 0; i < depth; i++) text += close;
    return text;
}

struct DamagedFile {
    const char* name;
    /// The file, relative to the data folder.
    std::string file;
    std::string bytes;
    /// The file that holds the refused bytes afterwards (a copy, or the file itself); empty when nothing is refused.
    std::string keptAs;
    /// What `keptAs` must contain; empty: exactly the bytes.
    std::string held;
    /// What the log must name; empty: the file.
    std::vector<std::string> named;
};

std::ostream& operator<<(std::ostream& out, const DamagedFile& damaged) {
    return out << damaged.name;
}

const std::string Saves = "Saves.Guest.Guest/";

const DamagedFile Cases[] = {
    {"GarbageWallet", Saves + "Wallet.json", std::string("\x00\xff\xfe{\"Wallets\":", 13),
     Saves + "Wallet.json.corrupt"},
    {"EmptyWallet", Saves + "Wallet.json", "", Saves + "Wallet.json.corrupt"},
    {"WalletOfTheWrongShape", Saves + "Wallet.json", R"({"Wallets":[1,2,3],"$Version":1})",
     Saves + "Wallet.json.corrupt"},
    {"WalletPastTheLargestNumber", Saves + "Wallet.json",
     fmt::format(R"({{"Wallets":{{"meta":{{"Current":{{"{}":99999999999999999999}}}}}},"$Version":1}})", CashId),
     Saves + "Wallet.json.corrupt"},
    {"SavesNestedTenThousandDeep", Saves + "Saves.json", Nested(10'000), Saves + "Saves.json.corrupt"},
    {"SavesAsAList", Saves + "Saves.json", "[]", Saves + "Saves.json.corrupt"},
    {"SavesWithABadTimestamp", Saves + "Saves.json", R"({"Revision":-1,"Timestamp":"yesterday"})",
     Saves + "Saves.json.corrupt"},
    {"LevelAsText", Saves + "LevelProgressManager.json", R"({"MigratedFromPlayerPrefs":true,"CurrentLevel":"one"})",
     Saves + "LevelProgressManager.json.corrupt"},
    {"SkinsOfAnUnknownCar", Saves + "CharacterSkins.json",
     R"({"MigratedFromPlayerPrefs":true,"SelectedType":"NoSuchCar","SelectedId":2147483647,)"
     R"("UnlockedSkinKeys":["NoSuchCar:2147483647",7],"UnlockCarProgress":1e300})",
     Saves + "CharacterSkins.json.corrupt"},
    // Kept in the file itself, for a newer build that knows the kind.
    {"InventoryOfAnUnknownKind", Saves + "Inventory.json",
     R"({"Collections":{"garage":{"$type":"Game.NoSuchCollection, Game","Items":[{}]}},"$Version":1})",
     Saves + "Inventory.json", "Game.NoSuchCollection"},
    {"RewardsOfTheWrongShape", Saves + "Rewards.json", R"({"StagedRewards":"lots","$Version":1})",
     Saves + "Rewards.json.corrupt"},
    {"GarbagePreferences", "preferences.json", "\x01garbage", "preferences.json.corrupt"},
    {"PreferencesNestedTenThousandDeep", "preferences.json", Nested(10'000), "preferences.json.corrupt"},
    {"PreferencesOfTheWrongShape",
     "preferences.json",
     R"({"Velmora.TimeManager":"{\"Shift\":12,\"GlobalGameTime\":\"soon\"}","Velmora.Auth":"[[[["})",
     "",
     "",
     {"'Velmora.TimeManager'", "'Velmora.Auth'"}},
    {"GarbagePlatformSettings", "platform.json", "\xff\xfe not json", "platform.json"},
    {"PlatformSettingsOfTheWrongShape", "platform.json",
     R"({"online":"yes","ads":7,"gameServices":[],"addresses":{"https://x":5},"remoteConfig":[]})", "platform.json"},
    {"PlatformSettingsNestedTenThousandDeep", "platform.json", R"({"deep":)" + Nested(10'000) + "}", "platform.json"},
};

class DamagedFileTest : public GameLaunchTest, public testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, TheGameStartsSaysWhatItRefusedAndKeepsTheBytes) {
    const DamagedFile& damaged = GetParam();
    Launch();
    Step(10);
    Close();
    folder.Write(damaged.file, damaged.bytes);

    Launch();
    Step(120);
    const std::string fileName = std::filesystem::path(damaged.file).filename().string();
    for (const std::string& error : log.TakeErrors()) EXPECT_THAT(error, testing::HasSubstr(fileName));
    std::vector<std::string> named = damaged.named;
    if (named.empty() && !damaged.keptAs.empty()) named.push_back(fileName);
    for (const std::string& text : named) EXPECT_TRUE(log.Contains(text)) << "the log names " << text;
    if (!damaged.keptAs.empty()) {
        if (damaged.held.empty())
            EXPECT_EQ(folder.Read(damaged.keptAs), damaged.bytes) << "the refused bytes are kept";
        else
            EXPECT_THAT(folder.Read(damaged.keptAs), testing::HasSubstr(damaged.held));
    }
    Close();

    // What the game refused has been written afresh, and the start after is a clean one; the player's own settings
    // file is left as the player wrote it, and says the same again.
    Launch();
    Step(10);
    if (damaged.keptAs != damaged.file) EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    log.TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<DamagedFile>& info) { return info.param.name; });

using ExtremeSaveTest = GameLaunchTest;

TEST_F(ExtremeSaveTest, NumbersAtTheirLimitsLoadAsTheyAreAndDoNotOverflow) {
    Launch();
    Close();
    folder.Write(Saves + "LevelProgressManager.json",
                 R"({"MigratedFromPlayerPrefs":true,"CurrentLevel":2147483647,"Checkpoint":-3})");
    folder.Write(
        Saves + "Wallet.json",
        fmt::format(R"({{"Wallets":{{"meta":{{"Current":{{"{}":9223372036854775807}}}}}},"$Version":1}})", CashId));

    Launch();
    auto& levels = Service<ILevelProgressManager>();
    EXPECT_EQ(levels.CurrentLevel(), 2147483647);
    EXPECT_EQ(levels.GetCheckpoint(levels.CurrentLevel(), false), 0) << "a check point before the start is the start";

    auto& wallets = Service<Velmora::Currency::IWalletManager>();
    const auto& cash = *Service<Velmora::Configs::ConfigProvider>().Get<Velmora::Currency::CurrencyConfig>(CashId);
    wallets.IncreaseCurrencyAmount(cash, 1000, Velmora::Analytics::Placement::FromPlace("level_win"));
    EXPECT_EQ(wallets.GetCurrentAmount(cash), std::numeric_limits<std::int64_t>::max());
    Step(10);
}

}  // namespace
