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

#include "engine/core/frame_time.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_system.h"
#include "flow/home/best_prize.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/pickups/keys_manager.h"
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
        // The garage's tutorial on the third level would hold the finger that drives it here.
        std::ofstream(data / "Saves.Guest.Guest/TutorialManager.json")
            << R"({"CompletedTutorials":["3e6a9d40-7b21-4c5e-9f08-2d1c0b7a0002"]})";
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
    const std::int64_t before = Wallet();
    const std::int64_t billsBefore = Bills();
    // Until a button is up the back key does nothing; then it gives the car up, as the lose-it button does.
    const std::vector<Json> answers =
        Drive({"wait 20 HOLD TO DRIVE", "step 30", "drive careful", "wait 10 NEW CAR!", "step 30", "back", "step 10",
               "texts", "wait 3 LOSE IT", "step 5", "back", "wait 5 NEXT", "texts", "quit"});
    ASSERT_EQ(answers.size(), 14u);
    EXPECT_THAT(Texts(answers[7]), testing::Contains("NEW CAR!"));
    EXPECT_THAT(Texts(answers[7]), testing::Not(testing::Contains("COMPLETED")));
    EXPECT_THAT(Texts(answers[12]), testing::Not(testing::Contains("NEW CAR!")));
    EXPECT_THAT(Texts(answers[12]), testing::IsSupersetOf({"LEVEL 2", "COMPLETED", "NEXT"}));
    const Json skins = Skins();
    EXPECT_EQ(skins["SelectedType"], "CashChar");
    EXPECT_EQ(skins["UnlockedSkinKeys"].get<std::vector<std::string>>(), std::vector<std::string>{"CashChar:0"});
    EXPECT_EQ(skins["UnlockCarProgress"].get<float>(), 0.f);
    EXPECT_TRUE(Events(data, "skin_unlock").empty());
    EXPECT_TRUE(Events(data, "skin_change").empty());

    // Giving the car up costs nothing and pays nothing: the level's fares, its reward and the bills, as when it is
    // taken.
    const std::vector<Json> rewards = Events(data, "result_window");
    ASSERT_FALSE(rewards.empty());
    const int reward = rewards.back()["soft_reward"].get<int>();
    const std::int64_t earned = Wallet() - before, expected = 2 * reward + Bills() - billsBefore;
    EXPECT_GE(earned, expected);
    EXPECT_LE(earned, expected + reward / 4);
}

TEST_F(WonCarTest, TheDriversLevelsTurnsTheWonCarDownAndPlaysOn) {
    OneWinShortOfACar();
    const std::vector<Json> answers = Drive({"wait 20 HOLD TO DRIVE", "levels 1", "texts", "quit"});
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[1]["won"], 1) << answers[1];
    EXPECT_THAT(Texts(answers[2]), testing::IsSupersetOf({"LEVEL 3", "HOLD TO DRIVE"}));
    const Json skins = Skins();
    EXPECT_EQ(skins["UnlockCarProgress"].get<float>(), 0.f) << "the bar was full, and the panel was answered";
    EXPECT_EQ(skins["UnlockedSkinKeys"].get<std::vector<std::string>>(), std::vector<std::string>{"CashChar:0"});
    EXPECT_TRUE(Events(data, "skin_unlock").empty());
}

/// The game in this process, played to a won level on whose road the third key lies: the key box opens instead of the
/// result screen, as it does for a player who collects the third key.
class ChestRoomTest : public GameLaunchTest {
protected:
    void SetUp() override { Screen::Resize(540, 960); }

    bool Visible(const std::string& text) { return UiSystem::Current().FindVisible(text) != nullptr; }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const VisibleText& text : UiSystem::Current().VisibleTexts()) texts.push_back(text.text);
        return texts;
    }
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
    /// The phone's back key.
    void Back() {
        Input::ReportBack();
        Step();
    }
    std::int64_t Cash() {
        auto& configs = Service<Velmora::Configs::IConfigProvider>();
        return Service<Velmora::Currency::IWalletManager>().GetCurrentAmount(
            *configs.Get<Velmora::Currency::CurrencyConfig>(::Cash));
    }
    /// Two keys held and the third due at the first level's first drop-off, where the level lays it on the road.
    void HoldTwoKeysWithTheThirdOnTheRoad() {
        // The first start rolls the key schedule; it is rewritten after.
        Launch();
        WaitFor("HOLD TO DRIVE", 20);
        Close();
        const std::filesystem::path file = dataDir / "Saves.Guest.Guest/KeysManager.json";
        Json keys = ReadJson(file);
        keys["NumberOfKey"] = 2;
        keys["CurrentKeyGrabIndex"] = 0;
        keys["NextKeyGrabIndex"] = 1;
        std::ofstream(file) << keys.dump();
        // The next level's tutorial would hold the back key and the finger the screens here are tested with.
        std::ofstream(dataDir / "Saves.Guest.Guest/TutorialManager.json")
            << R"({"CompletedTutorials":["3e6a9d40-7b21-4c5e-9f08-2d1c0b7a0001"]})";
    }
    /// Drives the first level through with the finger held, collecting the third key on the way, to the key box.
    void WinALevelWithTheThirdKey() {
        HoldTwoKeysWithTheThirdOnTheRoad();
        Launch();
        WaitFor("HOLD TO DRIVE", 20);
        Step(30);
        Input::ReportPress({270, 670});
        WaitFor("OPEN", 60);
        Input::ReportRelease();
        Step();
        EXPECT_FALSE(Visible("COMPLETED")) << "the key box comes before the result screen";
        EXPECT_TRUE(Service<IKeysManager>().AllKeysCollected());
        EXPECT_EQ(Events(dataDir, "result_window").size(), 0u);
    }
    void OpenTheKeyBox() {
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
    /// What the result screen credited as the level's reward when it came back.
    int LevelReward() {
        const std::vector<Json> results = Events(dataDir, "result_window");
        EXPECT_EQ(results.size(), 1u) << "the result screen came back without paying again";
        return results.empty() ? 0 : results.back()["soft_reward"].get<int>();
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
    WinALevelWithTheThirdKey();
    OpenTheKeyBox();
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
    EXPECT_EQ(Cash() - before, ChestCoins() + LevelReward());
}

TEST_F(ChestRoomTest, ARefilledSetOpensSixChestsCountingTheAdInTheEvents) {
    WinALevelWithTheThirdKey();
    OpenTheKeyBox();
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
    EXPECT_EQ(Cash() - before, ChestCoins() + LevelReward());
    const std::vector<Json> cars = Events(dataDir, "skin_unlock");
    for (const Json& car : cars) EXPECT_EQ(car["unlock_type"], "chest");
    EXPECT_LE(cars.size(), 1u);
}

TEST_F(ChestRoomTest, TheBackKeyAnswersEachScreenOnlyOnceItsButtonIsUpAndQuitsFromTheHomeOverlay) {
    WinALevelWithTheThirdKey();
    // The key box: its open button is still coming in, so the key does nothing yet.
    Back();
    Step(10);
    EXPECT_FALSE(Visible("CHOOSE A CHEST"));
    Step(150);
    Back();
    WaitFor("CHOOSE A CHEST", 5);
    EXPECT_FALSE(Service<IKeysManager>().AllKeysCollected()) << "opening the box spent the keys";
    Step(150);

    // The chest room: no way out is shown before the third key is spent, nor while its buttons come in.
    const std::int64_t before = Cash();
    Back();
    Step(30);
    EXPECT_TRUE(Visible("CHOOSE A CHEST"));
    for (int slot : {2, 5, 7}) Tap("ChestSlot" + std::to_string(slot));
    Step(30);
    Back();
    Step(30);
    EXPECT_FALSE(Visible("COMPLETED"));
    Step(200);
    ASSERT_TRUE(Visible("No, thanks"));
    // Once it is up the key leaves, once: a second press while the button shrinks neither reopens nor pays.
    Back();
    Back();
    WaitFor("COMPLETED", 3);
    Step(60);
    EXPECT_EQ(Cash() - before, ChestCoins() + LevelReward());
    EXPECT_EQ(Events(dataDir, "chest_unlock").size(), 3u);

    // The result screen: the key goes on to the next level once its button is up.
    WaitFor("NEXT", 5);
    Step(60);
    Back();
    for (int frame = 0; frame < 20 * 60 && std::ranges::count(Texts(), std::string("LEVEL 2")) == 0; frame++) Step();
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"LEVEL 2", "HOLD TO DRIVE"})) << "the next level";
    EXPECT_FALSE(engine->IsQuitRequested());

    // The home overlay: the key leaves the game.
    Step(30);
    Back();
    Step();
    EXPECT_TRUE(engine->IsQuitRequested());
}

TEST_F(ChestRoomTest, NineChestsAlwaysHoldTheBestPrizeWhichTheBackKeyClaimsAndDrivesNext) {
    WinALevelWithTheThirdKey();
    OpenTheKeyBox();
    const std::int64_t before = Cash();
    // The won car's panel may come at any chest from the fourth; the back key claims it once its button is up.
    const auto claimIfWon = [this] {
        if (!Visible("ClaimButton")) return;
        Back();
        Step(200);
        EXPECT_FALSE(Visible("ClaimButton"));
    };
    OpenChests({0, 1, 2});
    RefillKeys();
    OpenChests({3, 4, 5});
    claimIfWon();
    RefillKeys();
    OpenChests({6, 7, 8});
    claimIfWon();
    ASSERT_TRUE(Visible("ContinueButton"));
    EXPECT_FALSE(Visible("No, thanks"));
    Back();
    WaitFor("COMPLETED", 3);

    const std::vector<Json> chests = Events(dataDir, "chest_unlock");
    ASSERT_EQ(chests.size(), 9u);
    int cars = 0;
    for (const Json& chest : chests) cars += chest["main_reward"].get<int>();
    EXPECT_EQ(cars, 1) << "the best prize, once a visit";
    EXPECT_EQ(chests.back()["ad_cnt"], 2);
    EXPECT_EQ(Cash() - before, ChestCoins() + LevelReward());
    const std::vector<Json> unlocks = Events(dataDir, "skin_unlock");
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(unlocks[0]["unlock_type"], "chest");
    const std::string car = unlocks[0]["skin_name"];
    EXPECT_TRUE(car.starts_with("chestchar_")) << car;
    EXPECT_EQ(Events(dataDir, "skin_change").back()["skin_name"], car);

    // The won car is the one on the road.
    WaitFor("NEXT", 5);
    Step(60);
    Tap("NextButton");
    WaitFor("HOLD TO DRIVE", 20);
    Step(30);
    Input::ReportPress({270, 670});
    Step(10);
    Input::ReportRelease();
    Step(10);
    EXPECT_EQ(Events(dataDir, "level_start").back()["skin_id"], car);
}

/// The game in this process from its first level, played with the finger and the back key.
class BackKeyTest : public ChestRoomTest {};

TEST_F(BackKeyTest, TheExitPopupFreezesTheRideAndLeavingForTheMenuStartsTheLevelAgain) {
    Launch();
    WaitFor("HOLD TO DRIVE", 20);
    Step(30);
    Input::ReportPress({270, 670});
    Step(120);
    Back();
    Step(10);
    ASSERT_TRUE(Visible("EXIT TO MENU"));
    EXPECT_FALSE(engine->IsQuitRequested());
    const auto car = [] { return Scenes::FindComponent<Gameplay::Player::PathFollowerAbility>()->Owner().Position(); };
    const Vec3 frozen = car();
    Step(60);
    EXPECT_EQ(car(), frozen) << "the world stands still under the popup, the finger down or not";
    Back();
    Step(60);
    EXPECT_FALSE(Visible("EXIT TO MENU"));
    EXPECT_GT(glm::distance(car(), frozen), 1.f) << "the ride goes on";
    Input::ReportRelease();

    // Leaving to the menu starts the same level again from its home overlay, at normal speed.
    Back();
    Step(30);
    Tap("ExitButton");
    Step(30);
    for (int frame = 0; frame < 20 * 60 && std::ranges::count(Texts(), std::string("HOLD TO DRIVE")) == 0; frame++)
        Step();
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"LEVEL 1", "HOLD TO DRIVE"}));
    EXPECT_FALSE(Visible("EXIT TO MENU"));
    EXPECT_FLOAT_EQ(FrameTime::Scale(), 1.f);

    // On the home overlay the settings take the key first; the next press leaves the game.
    Step(30);
    Tap("SettingsButton");
    ASSERT_TRUE(Visible("SETTINGS"));
    Back();
    Step(30);
    EXPECT_FALSE(Visible("SETTINGS"));
    EXPECT_FALSE(engine->IsQuitRequested());
    Back();
    Step();
    EXPECT_TRUE(engine->IsQuitRequested());
}

}  // namespace
