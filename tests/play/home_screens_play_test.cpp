// The won car and the chest room in the running game: the driver plays to a full unlock bar and takes the car or gives
// it up, and the game in this process goes through the chest room with and without the key refill.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_system.h"
#include "flow/home/best_prize.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/wallet_manager.h"
#include "play/game_launch.h"
#include "services/configs/config_provider.h"
#include "support/temporary_folder.h"

namespace {

using Json = nlohmann::json;

constexpr const char* Cash = "3d4f4d2d-f83c-4deb-8cf7-c551834a10f0";

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

std::vector<Json> Events(const std::filesystem::path& data, const std::string& name) {
    std::vector<Json> events;
    std::ifstream in(data / "outbox/event-analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        Json event = Json::parse(line);
        if (event.value("name", "") == name) events.push_back(event["params"]);
    }
    return events;
}

/// The driver on a data folder of its own, a script at a time.
class WonCarTest : public testing::Test {
protected:
    std::vector<Json> Drive(const std::vector<std::string>& commands) {
        std::ofstream(_folder / "commands.txt") << fmt::format("{}\n", fmt::join(commands, "\n"));
        const std::string line =
            fmt::format("'{}' --data-dir '{}' --seed 7 < '{}' 2>'{}'", FARELOOP_DRIVE, data.string(),
                        (_folder / "commands.txt").string(), (_folder / "log.txt").string());
        std::vector<Json> answers;
        FILE* driver = popen(line.c_str(), "r");
        char buffer[65536];
        while (driver && std::fgets(buffer, sizeof buffer, driver)) answers.push_back(Json::parse(buffer));
        EXPECT_EQ(driver ? pclose(driver) : -1, 0);
        for (const Json& answer : answers) EXPECT_TRUE(answer["ok"]) << answer;
        return answers;
    }
    /// Wins the first level, then puts the unlock bar one win short of full, as four more wins would.
    void OneWinShortOfACar() {
        Drive({"wait 20 HOLD TO DRIVE", "step 30", "press 0.5 0.7", "wait 60 NEXT", "release", "step 10", "quit"});
        const std::filesystem::path file = data / "Saves.Guest.Guest/CharacterSkins.json";
        Json skins = ReadJson(file);
        EXPECT_FLOAT_EQ(skins["UnlockCarProgress"].get<float>(), 0.2f) << "a fifth of the bar for a first win";
        skins["UnlockCarProgress"] = 0.8f;
        std::ofstream(file) << skins.dump();
    }
    static std::vector<std::string> Texts(const Json& answer) {
        return answer["texts"].get<std::vector<std::string>>();
    }
    /// What the bills on the road have paid so far.
    std::int64_t Bills() const {
        std::int64_t paid = 0;
        for (const Json& event : Events(data, "soft_currency"))
            if (event["category"] == "coin_pickup") paid += event["value"].get<std::int64_t>();
        return paid;
    }
    Json Skins() const { return ReadJson(data / "Saves.Guest.Guest/CharacterSkins.json"); }
    std::int64_t Wallet() const {
        return ReadJson(data / "Saves.Guest.Guest/Wallet.json")["Wallets"]["meta"]["Current"][Cash].get<std::int64_t>();
    }

    TemporaryFolder _temporary;
    const std::filesystem::path& _folder = _temporary.Path();
    std::filesystem::path data = _folder / "data";
};

TEST_F(WonCarTest, AFullBarOffersACarThatAnAdMakesTheCarOnTheRoad) {
    OneWinShortOfACar();
    const std::int64_t before = Wallet();
    const std::int64_t billsBefore = Bills();
    const std::vector<Json> answers = Drive({"wait 20 HOLD TO DRIVE",
                                             "step 30",
                                             "drive careful",
                                             "wait 10 NEW CAR!",
                                             "step 1",
                                             "step 30",
                                             "tap GetItButton",
                                             "wait 10 Reward earned",
                                             "tap AdClose",
                                             "wait 5 CONTINUE",
                                             "step 20",
                                             "back",
                                             "wait 5 NEXT",
                                             "texts",
                                             "tap NextButton",
                                             "wait 20 HOLD TO DRIVE",
                                             "texts",
                                             "step 30",
                                             "press 0.5 0.7",
                                             "step 10",
                                             "release",
                                             "quit"});
    ASSERT_EQ(answers.size(), 22u);
    EXPECT_THAT(Texts(answers[13]), testing::IsSupersetOf({"LEVEL 2", "COMPLETED", "NEXT"}));
    EXPECT_THAT(Texts(answers[16]), testing::Contains("2/48")) << "the home overlay counts the new car";

    const Json skins = Skins();
    EXPECT_EQ(skins["SelectedType"], "PercentageChar");
    const std::string won = "PercentageChar:" + std::to_string(skins["SelectedId"].get<int>());
    EXPECT_THAT(skins["UnlockedSkinKeys"].get<std::vector<std::string>>(), testing::Contains(won));
    EXPECT_EQ(skins["UnlockCarProgress"].get<float>(), 0.f);
    const std::string id = "percentagechar_" + std::to_string(skins["SelectedId"].get<int>());
    const std::vector<Json> unlocks = Events(data, "skin_unlock");
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(unlocks[0]["skin_name"], id);
    EXPECT_EQ(unlocks[0]["unlock_type"], "watch_ad");
    EXPECT_EQ(Events(data, "skin_change").back()["skin_name"], id);
    EXPECT_EQ(Events(data, "level_start").back()["skin_id"], id) << "the next level is driven in the new car";

    // The car costs nothing: the wallet grew by the level's fares and its reward, as the result screen said.
    const std::vector<Json> rewards = Events(data, "result_window");
    ASSERT_FALSE(rewards.empty());
    const int reward = rewards.back()["soft_reward"].get<int>();
    // Fares paid on the road and the same again as the level's reward, the bills driven through, and at most an escape
    // bonus from the police (a quarter of the fares) on top.
    const std::int64_t earned = Wallet() - before, expected = 2 * reward + Bills() - billsBefore;
    EXPECT_GE(earned, expected);
    EXPECT_LE(earned, expected + reward / 4);
}

TEST_F(WonCarTest, AWonCarGivenUpStaysLockedAndTheBarStartsAgain) {
    OneWinShortOfACar();
    const std::vector<Json> answers =
        Drive({"wait 20 HOLD TO DRIVE", "step 30", "drive careful", "wait 10 NEW CAR!", "step 1", "wait 3 LOSE IT",
               "step 5", "back", "wait 5 NEXT", "texts", "quit"});
    ASSERT_EQ(answers.size(), 11u);
    EXPECT_THAT(Texts(answers[9]), testing::Not(testing::Contains("NEW CAR!")));
    const Json skins = Skins();
    EXPECT_EQ(skins["SelectedType"], "CashChar");
    EXPECT_EQ(skins["UnlockedSkinKeys"].get<std::vector<std::string>>(), std::vector<std::string>{"CashChar:0"});
    EXPECT_EQ(skins["UnlockCarProgress"].get<float>(), 0.f);
    EXPECT_TRUE(Events(data, "skin_unlock").empty());
}

/// The game in this process, played to a won level whose keys open the chest room.
class ChestRoomTest : public GameLaunchTest {
protected:
    void SetUp() override { Screen::Resize(540, 960); }

    bool Visible(const std::string& text) { return UiSystem::Current().FindVisible(text) != nullptr; }
    void WaitFor(const std::string& text, float seconds) {
        for (int frame = 0; frame < int(seconds * 60) && !Visible(text); frame++) Step();
        ASSERT_TRUE(Visible(text)) << text;
    }
    void Tap(const std::string& name) {
        Ref<SceneObject> element = UiSystem::Current().FindVisible(name);
        ASSERT_TRUE(element) << name;
        Input::ReportPress(*UiSystem::Current().ScreenCenterOf(*element));
        Step();
        Input::ReportRelease();
        Step();
    }
    std::int64_t Cash() {
        auto& configs = Service<Velmora::Configs::IConfigProvider>();
        return Service<Velmora::Currency::IWalletManager>().GetCurrentAmount(
            *configs.Get<Velmora::Currency::CurrencyConfig>(::Cash));
    }
    /// Plays the first level through; the keys held at its end open the key box instead of the result screen, as
    /// the result screen does when the key service says all are collected.
    void WinALevelWithAllKeys() {
        Launch();
        WaitFor("HOLD TO DRIVE", 20);
        Step(30);
        Input::ReportPress({270, 670});
        WaitFor("NEXT", 60);
        Input::ReportRelease();
        Step();
        auto hud = GameCanvasControl::Instance();
        ASSERT_TRUE(hud && hud->ChestPanel);
        hud->gameOverCanvasControl->ResultPanel->SetActive(false);
        hud->ChestPanel->SetActive(true);
        WaitFor("OPEN", 5);
        Step(150);
        Tap("OpenButton");
        WaitFor("CHOOSE A CHEST", 5);
        Step(150);
    }
    void OpenChests(std::initializer_list<int> slots) {
        for (int slot : slots) Tap("ChestSlot" + std::to_string(slot));
        Step(200);
    }
    void RefillKeys() {
        Tap("VideoAdButton");
        // The ad runs on the device's clock: its seconds pass for real.
        const auto earned = [] {
            return std::ranges::any_of(UiSystem::Current().VisibleTexts(),
                                       [](const VisibleText& text) { return text.text.starts_with("Reward earned"); });
        };
        for (int wait = 0; wait < 1500 && !earned(); wait++) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Step();
        }
        ASSERT_TRUE(earned());
        Tap("AdClose");
        Step(90);
    }
    /// What the chest room reported it paid.
    int ChestCoins() {
        int coins = 0;
        for (const Json& chest : Events(dataDir, "chest_unlock")) {
            std::string reward = chest["reward"];
            if (reward.starts_with("soft:")) coins += std::stoi(reward.substr(5));
        }
        return coins;
    }
};

TEST_F(ChestRoomTest, ThreeChestsThenLeavingPaysWhatTheyShowAndBringsTheResultBack) {
    WinALevelWithAllKeys();
    const std::int64_t before = Cash();
    OpenChests({0, 4, 8});
    Step(60);
    EXPECT_TRUE(Visible("No, thanks"));
    Tap("NoThanksButton");
    WaitFor("COMPLETED", 3);
    Step(10);
    const std::vector<Json> chests = Events(dataDir, "chest_unlock");
    ASSERT_EQ(chests.size(), 3u);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(chests[i]["keys_used"], i + 1);
        EXPECT_EQ(chests[i]["ad_cnt"], 0);
        EXPECT_EQ(chests[i]["main_reward"], 0) << "the first three chests never hold the best prize";
    }
    EXPECT_EQ(Cash() - before, ChestCoins());
    EXPECT_EQ(Events(dataDir, "result_window").size(), 1u) << "the result screen came back without paying again";
}

TEST_F(ChestRoomTest, ARefilledSetOpensSixChestsCountingTheAdInTheEvents) {
    WinALevelWithAllKeys();
    const std::int64_t before = Cash();
    OpenChests({0, 1, 2});
    RefillKeys();
    EXPECT_TRUE(Visible("CHOOSE A CHEST"));
    OpenChests({3, 4, 5});
    Step(150);
    if (Visible("ClaimButton")) {
        Tap("ClaimButton");
        Step(150);
    }
    Tap("NoThanksButton");
    WaitFor("COMPLETED", 3);
    const std::vector<Json> chests = Events(dataDir, "chest_unlock");
    ASSERT_EQ(chests.size(), 6u);
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(chests[i]["keys_used"], i % 3 + 1);
        EXPECT_EQ(chests[i]["ad_cnt"], i / 3);
    }
    EXPECT_EQ(Cash() - before, ChestCoins());
    const std::vector<Json> cars = Events(dataDir, "skin_unlock");
    for (const Json& car : cars) EXPECT_EQ(car["unlock_type"], "chest");
    EXPECT_LE(cars.size(), 1u);
}

}  // namespace
