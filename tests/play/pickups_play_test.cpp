// Keys, bills and investors met on the running game, through the driver.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace {

using Json = nlohmann::json;
using testing::Contains;

// Plays the game in a separate process and judges it from outside, by the driver's answers, its
// log, and the save and analytics files it leaves in a temporary data folder. A test may prepare
// that folder first, through StartOnLevel or by editing a save between two runs, and then hands a
// command list to Drive, which returns once the process has ended. Saved, Events and Count read
// the files afterwards. The folder outlives a single run, so a second Drive goes on from the saves
// and events of the first unless the test removes them.
class PickupsPlayTest : public testing::Test {
protected:
    /// Runs the driver on these commands with this seed and gives its answers, one for each line.
    std::vector<Json> Drive(const std::vector<std::string>& commands, int seed) {
        // The temporary stream closes at the end of this statement, so the command file is
        // complete before the shell opens it as the driver's input.
        std::ofstream(_folder / "commands.txt") << fmt::format("{}\n", fmt::join(commands, "\n"));
        const std::string line =
            fmt::format("'{}' --data-dir '{}' --seed {} < '{}' 2>'{}'", FARELOOP_DRIVE, Data().string(), seed,
                        (_folder / "commands.txt").string(), (_folder / "log.txt").string());
        std::vector<Json> answers;
        FILE* driver = popen(line.c_str(), "r");
        char buffer[65536];
        while (driver && std::fgets(buffer, sizeof buffer, driver)) answers.push_back(Json::parse(buffer));
        // Waits for the driver to exit, so callers read its files after it has stopped writing. A
        // driver that could not be started counts as -1 and fails the same check as a non-zero
        // exit.
        EXPECT_EQ(driver ? pclose(driver) : -1, 0) << Log();
        for (const Json& answer : answers) EXPECT_TRUE(answer["ok"]) << answer << Log();
        return answers;
    }
    std::filesystem::path Data() const { return _folder / "data"; }
    std::string Log() const { return Read(_folder / "log.txt"); }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream text(file);
        return std::string(std::istreambuf_iterator<char>(text), {});
    }
    // A missing save reads as empty text, which does not parse, so the exception fails the test
    // instead of passing on a default.
    Json Saved(const std::string& key) const {
        return Json::parse(Read(Data() / "Saves.Guest.Guest" / (key + ".json")));
    }
    std::vector<Json> Events() const {
        std::vector<Json> events;
        std::ifstream text(Data() / "outbox" / "event-analytics.jsonl");
        for (std::string line; std::getline(text, line);) events.push_back(Json::parse(line));
        return events;
    }
    // Counts the events of this name that carry at least these parameters; extra ones on the event
    // are ignored. With value 5 asked for, an event without a value compares null with 5 and is
    // left out. A missing event file gives 0.
    int Count(const std::string& name, const Json& params) const {
        int count = 0;
        for (const Json& event : Events())
            if (event.value("name", "") == name) {
                bool all = true;
                for (auto& [key, value] : params.items()) all = all && event["params"].value(key, Json()) == value;
                count += all;
            }
        return count;
    }
    /// A data folder that starts on `level` with rewarded ads that fill.
    void StartOnLevel(int level) {
        // Output streams do not create folders, so this comes first; it also creates the data
        // folder above, where platform.json and preferences.json go.
        std::filesystem::create_directories(Data() / "Saves.Guest.Guest");
        std::ofstream(Data() / "platform.json") << R"({"ads":"fill"})";
        std::ofstream(Data() / "Saves.Guest.Guest" / "LevelProgressManager.json")
            << fmt::format(R"({{"MigratedFromPlayerPrefs":true,"CurrentLevel":{},"Checkpoint":0}})", level);
        // A player this far on accepted the terms at an earlier start.
        std::ofstream(Data() / "preferences.json") << R"({"cons": 1, "constpver": "1.0"})";
        // And has had the tutorials of the early levels.
        std::ofstream(Data() / "Saves.Guest.Guest" / "TutorialManager.json")
            << R"({"CompletedTutorials":["3e6a9d40-7b21-4c5e-9f08-2d1c0b7a0001","3e6a9d40-7b21-4c5e-9f08-2d1c0b7a0002"]})";
    }
    std::vector<std::string> Texts(const Json& answer) const { return answer["texts"].get<std::vector<std::string>>(); }

    // Has to stand before _folder, which is initialised from its path: members are initialised in
    // the order they are declared.
    TemporaryFolder _temporary;
    const std::filesystem::path& _folder = _temporary.Path();
};

TEST_F(PickupsPlayTest, TheFirstLevelsKeyAndBillsAreCollectedAndSaved) {
    // The first start rolls when the first key falls due; here it is made due at the level's second drop-off, its last.
    Drive({"wait 20 HOLD TO DRIVE", "quit"}, 3);
    // Starts from the schedule the first run saved, so the fields not replaced here stay as the
    // game wrote them.
    Json schedule = Saved("KeysManager");
    schedule["CurrentKeyGrabIndex"] = 0;
    schedule["NextKeyGrabIndex"] = 2;
    std::ofstream(Data() / "Saves.Guest.Guest" / "KeysManager.json") << schedule.dump();
    const std::vector<Json> answers =
        Drive({"wait 20 HOLD TO DRIVE", "step 30", "press 0.5 0.7", "wait 60 NEXT", "release", "quit"}, 3);
    ASSERT_EQ(answers.size(), 6u);
    const Json keys = Saved("KeysManager");
    EXPECT_EQ(keys["NumberOfKey"], 1) << keys;
    EXPECT_EQ(keys["KeyGrabbed"], true);
    EXPECT_EQ(keys["LastkeyGrabLevel"], 1);

    // Every bill on the way paid five and was counted for the level.
    const int bills = Count("soft_currency", {{"category", "coin_pickup"}, {"item_id", "coin_collect"}, {"value", 5}});
    // The events and the save record the same bills separately: this count from the events is held
    // against the saved one below.
    EXPECT_GE(bills, 3);
    const Json perLevel = Saved("BillsCollected")["LifetimeTotal"]["BillsPerLevel"];
    ASSERT_EQ(perLevel.size(), 1u) << perLevel;
    EXPECT_EQ(perLevel[0]["Level"], 1);
    EXPECT_EQ(perLevel[0]["Count"], bills);
    EXPECT_THAT(Log(), testing::Not(testing::HasSubstr("[error]")));
}

TEST_F(PickupsPlayTest, AnInvestorTakenForAnAdRidesAlongAndOneTurnedDownStaysBehindCross) {
    StartOnLevel(3);
    const std::vector<Json> taken =
        Drive({"wait 20 HOLD TO DRIVE", "step 30", "press 0.5 0.7", "wait 30 🤵", "release", "step 30",
               "tap PickUpInvestorButton", "wait 10 Reward earned! Close the ad", "tap AdClose", "step 60", "texts",
               "drive careful", "wait 30 NEXT", "texts", "release", "quit"},
              7);
    // An answer has the index of its command: 10 is the first "texts", 60 steps after the ad is
    // closed, and 13 the second, once NEXT has come up.
    ASSERT_EQ(taken.size(), 16u);
    EXPECT_THAT(Texts(taken[10]), Contains("$")) << "the investor's counter runs during the ride";
    EXPECT_THAT(Texts(taken[13]), testing::IsSupersetOf({"LEVEL 3", "COMPLETED"}));
    EXPECT_EQ(Count("pop_up", {{"pop_up_id", "businessman"}, {"show_reason", "first_launch"}, {"result", "show"}}), 1);
    EXPECT_EQ(Count("pop_up", {{"pop_up_id", "businessman"}, {"show_reason", "tap"}, {"result", "get"}}), 1);
    EXPECT_EQ(Count("video_ads_watch", {{"placement", "pick_up_businessman"}}), 1);

    // The same level again: the offer is turned down once its "no" can be pressed.
    std::filesystem::remove_all(Data());
    // The events of the first ride went with the folder, so the counts below belong to this run
    // alone.
    StartOnLevel(3);
    const std::vector<Json> declined =
        Drive({"wait 20 HOLD TO DRIVE", "step 30", "press 0.5 0.7", "wait 30 🤵", "release", "wait 5 No, thanks",
               "step 40", "tap SkipInvestorButton", "step 20", "texts", "drive careful", "step 1", "quit"},
              7);
    ASSERT_EQ(declined.size(), 13u);
    EXPECT_THAT(Texts(declined[9]), Contains("😠")) << "the investor is cross at the kerb";
    EXPECT_THAT(Texts(declined[9]), testing::Not(Contains("🤵")));
    EXPECT_EQ(Count("pop_up", {{"pop_up_id", "businessman"}, {"show_reason", "tap"}, {"result", "close"}}), 1);
    EXPECT_EQ(Count("video_ads_started", {{"placement", "pick_up_businessman"}}), 0);
}

}  // namespace
