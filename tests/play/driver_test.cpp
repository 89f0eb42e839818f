// The driver as outside scripts use it: a process that reads commands and answers each with one JSON line.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temporary_folder.h"

// Runs the driver program as a separate process and checks it only through what it leaves behind:
// JSON answers, log, exit status, screenshot and data folder. Most tests go through Drive, which
// feeds a whole command list at once and returns when the process has ended; RunningDriver keeps a
// process alive so that a second can be started beside it. Answers are matched to commands by
// position, so the indices in a test follow its command list. Runs within one test share one data
// folder, so a later run finds the progress an earlier one saved.
extern char** environ;

namespace {

using Json = nlohmann::json;

// A file that can't be opened gives no lines rather than an error, so Answers can poll before the
// driver has written anything.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream text(file);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

/// A driver kept running while the test goes on: commands are sent one at a time, answers and log go to files.
class RunningDriver {
public:
    RunningDriver(const std::filesystem::path& dataDir, std::filesystem::path answers, const std::filesystem::path& log)
        : _answers(std::move(answers)) {
        // Element 0 is the read end, which becomes the driver's standard input; element 1 is the
        // write end, which stays with the test.
        int commands[2];
        if (::pipe(commands) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, commands[0], 0);
        // The child must not keep the write end of its own input pipe: while any process holds it
        // open, reading never reaches end of input.
        posix_spawn_file_actions_addclose(&actions, commands[1]);
        posix_spawn_file_actions_addopen(&actions, 1, _answers.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::string program = FARELOOP_DRIVE, option = "--data-dir", folder = dataDir.string();
        char* arguments[] = {program.data(), option.data(), folder.data(), nullptr};
        // Returns an error number instead of setting errno. It is kept so that the file actions
        // and the read end are released before the failure is thrown.
        const int spawned = posix_spawn(&_pid, program.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(commands[0]);
        _commands = commands[1];
        if (spawned != 0) throw std::runtime_error("the driver did not start");
    }
    ~RunningDriver() { Kill(); }

    // Returns void because ASSERT_EQ needs it. A failed or short write leaves the function before
    // the count goes up, so Answers doesn't wait for a reply to a command that wasn't fully sent.
    void Send(const std::string& command) {
        const std::string line = command + "\n";
        ASSERT_EQ(::write(_commands, line.data(), line.size()), ssize_t(line.size()));
        _sent++;
    }
    /// The answers once there is one for every command sent, or what there is once the driver has ended. No time
    /// limit: a loaded machine only makes the answers come later, and a driver that hangs is the test run's to end.
    std::vector<Json> Answers() {
        std::vector<std::string> lines = Lines(_answers);
        // The whole file is read again on each round, and `_sent` counts from the start of the
        // process, so the result holds the earlier answers too: one command, then three more,
        // gives four answers with the newest at index 3.
        while (int(lines.size()) < _sent && Running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            lines = Lines(_answers);
        }
        // Written just before it ended.
        if (int(lines.size()) < _sent) lines = Lines(_answers);
        std::vector<Json> answers;
        for (const std::string& line : lines) answers.push_back(Json::parse(line));
        return answers;
    }
    // With WNOHANG, waitpid gives 0 while the child runs and its pid once it has ended, which also
    // reaps it. The pid may then belong to another process, so it is forgotten at once and Kill
    // won't signal it.
    bool Running() {
        if (_pid <= 0) return false;
        if (::waitpid(_pid, nullptr, WNOHANG) != _pid) return true;
        _pid = -1;
        return false;
    }
    // May be called repeatedly, by a test and again by the destructor: the pid and the pipe are
    // each reset once dealt with. The blocking waitpid means the process is really gone on return,
    // so a driver started next doesn't meet it.
    void Kill() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
            _pid = -1;
        }
        if (_commands >= 0) ::close(std::exchange(_commands, -1));
    }

private:
    std::filesystem::path _answers;
    pid_t _pid = -1;
    int _commands = -1;
    int _sent = 0;
};

// Gives each test a temporary folder of its own, with the command file, the log and the game's
// data folder inside.
class DriverTest : public testing::Test {
protected:
    /// Runs the driver on these commands and gives its answers, one for each line.
    std::vector<Json> Drive(const std::vector<std::string>& commands, bool expectSuccess = true) {
        // The stream is a temporary, closed at the end of this statement, so the commands are on
        // disk before the shell opens the file.
        std::ofstream(_folder / "commands.txt") << fmt::format("{}\n", fmt::join(commands, "\n"));
        // Answers come back through the pipe while the log goes to a file, so log lines can't get
        // between the JSON ones. Each run overwrites log.txt, so Log() tells of the latest Drive
        // only. The fixed seed is the same for every run.
        const std::string line =
            fmt::format("'{}' --data-dir '{}' --seed 7 < '{}' 2>'{}'", FARELOOP_DRIVE, (_folder / "data").string(),
                        (_folder / "commands.txt").string(), (_folder / "log.txt").string());
        std::vector<Json> answers;
        FILE* driver = popen(line.c_str(), "r");
        // An answer has to fit in this buffer with its newline; fgets would hand over a longer one
        // in pieces, which don't parse.
        char buffer[65536];
        while (driver && std::fgets(buffer, sizeof buffer, driver)) answers.push_back(Json::parse(buffer));
        // A wait status rather than a plain exit code: 0 means a normal exit with code 0, and the
        // -1 for a failed popen can't pass as success. Lists without "quit" are expected to
        // succeed as well, at the end of input.
        const int status = driver ? pclose(driver) : -1;
        if (expectSuccess)
            EXPECT_EQ(status, 0) << Log();
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
        return answers;
    }

    std::string Log() const {
        std::ifstream log(_folder / "log.txt");
        return std::string(std::istreambuf_iterator<char>(log), {});
    }

    TemporaryFolder _temporary;
    // Refers into `_temporary`, so it must stay declared after it: members are initialized in
    // order of declaration.
    const std::filesystem::path& _folder = _temporary.Path();
};

TEST_F(DriverTest, AnswersEveryLineAndGoesOnAfterABadCommand) {
    const std::vector<Json> answers = Drive({"step 3", "fly away", "step many", "press 2 0.5", "tap NoSuchButton",
                                             "wait 0.5 No such text", "step 1", "stats", "quit", "step 1"});
    // Ten commands, nine answers: the last "step 1" comes after "quit". Indices 1 to 5 are the
    // commands that must fail, each in its own way, from an unknown word to a wait that runs out.
    ASSERT_EQ(answers.size(), 9u) << "nothing is answered after quit";
    for (int bad : {1, 2, 3, 4, 5}) {
        EXPECT_FALSE(answers[bad]["ok"]) << answers[bad];
        EXPECT_TRUE(answers[bad]["error"].is_string()) << answers[bad];
    }
    for (int good : {0, 6, 7, 8}) EXPECT_TRUE(answers[good]["ok"]) << answers[good];
    const Json& stats = answers[7];
    // "step 3" and "step 1" make four frames by themselves; the wait adds a number not fixed here,
    // hence a lower bound.
    EXPECT_GE(stats["frames"], 4) << "the frames of step and of the failed wait count";
    for (const char* figure : {"logic_ms_p50", "logic_ms_p99", "frame_ms_p50", "frame_ms_p99", "worst_ms", "draw_calls",
                               "triangles", "objects", "rss_mb", "errors"})
        EXPECT_TRUE(stats.contains(figure)) << figure;
    EXPECT_EQ(stats["errors"], 0) << Log();
}

TEST_F(DriverTest, TapsAVisibleButtonAndDrawsThePresentFrame) {
    const std::string shot = (_folder / "level.png").string();
    const std::vector<Json> answers =
        Drive({"wait 10 HOLD TO DRIVE", "texts", "tap SettingsButton", "render on", "step 2", "shot " + shot, "stats"});
    ASSERT_EQ(answers.size(), 7u);
    for (const Json& answer : answers) EXPECT_TRUE(answer["ok"]) << answer << Log();
    EXPECT_THAT(answers[1]["texts"].get<std::vector<std::string>>(), testing::Contains("HOLD TO DRIVE"));
    EXPECT_GT(answers[6]["draw_calls"], 0);
    EXPECT_GT(answers[6]["triangles"], 1000);

    std::ifstream png(shot, std::ios::binary);
    char signature[8] = {};
    png.read(signature, 8);
    // A PNG file starts with one non-text byte followed by these three letters. The buffer starts
    // zeroed, so a missing file fails the comparison.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST_F(DriverTest, ASecondDriverOnTheSameDataFolderSaysSoWhileTheFirstPlaysOnAndAKilledOneHoldsNothing) {
    RunningDriver first(_folder / "data", _folder / "first.txt", _folder / "first-log.txt");
    first.Send("wait 20 HOLD TO DRIVE");
    // Waiting for this answer makes sure the first driver is up on the data folder before the
    // second one tries it.
    ASSERT_EQ(first.Answers().size(), 1u) << "the first driver has started";

    EXPECT_THAT(Drive({"step 1", "quit"}, false), testing::IsEmpty());
    // This is the refused driver's log; the first one writes to first-log.txt.
    const std::vector<std::string> said = Lines(_folder / "log.txt");
    ASSERT_EQ(said.size(), 1u) << Log();
    EXPECT_THAT(said[0], testing::StartsWith("fareloop-drive: Another game is already running on the data folder"));

    first.Send("press 0.5 0.7");
    first.Send("step 5");
    first.Send("stats");
    const std::vector<Json> answers = first.Answers();
    ASSERT_EQ(answers.size(), 4u);
    for (const Json& answer : answers) EXPECT_TRUE(answer["ok"]) << answer;
    EXPECT_EQ(answers[3]["errors"], 0);

    // The operating system lets go of a killed game's lock: the next start is not kept out.
    first.Kill();
    const std::vector<Json> next = Drive({"wait 20 HOLD TO DRIVE", "quit"});
    ASSERT_EQ(next.size(), 2u);
    EXPECT_TRUE(next[0]["ok"]) << next[0] << Log();
}

TEST_F(DriverTest, HoldingDrivesTheFirstLevelFromAnEmptyDataFolderToItsResult) {
    const std::vector<Json> answers = Drive(
        {"wait 20 HOLD TO DRIVE", "step 60", "texts", "press 0.5 0.7", "wait 40 NEXT", "texts", "release", "stats"});
    // NEXT is awaited with the finger still down, and "release" comes only after the result texts
    // are read, so index 2 shows the screen before the drive and index 5 the one after.
    ASSERT_EQ(answers.size(), 8u);
    for (const Json& answer : answers) EXPECT_TRUE(answer["ok"]) << answer << Log();
    using testing::Contains;
    const auto before = answers[2]["texts"].get<std::vector<std::string>>();
    EXPECT_THAT(before, testing::IsSupersetOf({"NEW YORK", "LEVEL 1", "HOLD TO DRIVE"}));
    // Held all the way: the cab drives, stops for the passenger, drives on and delivers, and the level is won.
    const auto after = answers[5]["texts"].get<std::vector<std::string>>();
    EXPECT_THAT(after, testing::IsSupersetOf({"LEVEL 1", "COMPLETED", "NEXT"}));
    EXPECT_THAT(after, testing::Not(Contains("HOLD TO DRIVE")));
    EXPECT_THAT(after, Contains(testing::StartsWith("$"))) << "the fare is shown";
    EXPECT_EQ(answers[7]["errors"], 0) << Log();
}

/// The outbox's analytics events of one name, in order.
std::vector<Json> EventsNamed(const std::filesystem::path& dataDir, const std::string& name) {
    std::vector<Json> events;
    for (const std::string& line : Lines(dataDir / "outbox" / "event-analytics.jsonl")) {
        Json call = Json::parse(line);
        if (call["call"] == "event" && call["name"] == name) events.push_back(call["params"]);
    }
    return events;
}

// A missing or broken record makes the parse throw, which fails the test.
Json SavedRecord(const std::filesystem::path& dataDir, const std::string& key) {
    std::ifstream file(dataDir / "Saves.Guest.Guest" / (key + ".json"));
    return Json::parse(file);
}

TEST_F(DriverTest, PlaysThreeLevelsFromAnEmptyDataFolderAndTheNextStartContinuesAtTheFourth) {
    using testing::Contains;
    const std::vector<Json> answers = Drive(
        {"wait 20 HOLD TO DRIVE", "texts", "drive careful", "wait 5 NEXT", "texts", "levels 2", "texts", "stats"});
    ASSERT_EQ(answers.size(), 8u) << Log();
    for (const Json& answer : answers) EXPECT_TRUE(answer["ok"]) << answer << Log();
    EXPECT_THAT(answers[1]["texts"].get<std::vector<std::string>>(),
                testing::IsSupersetOf({"NEW YORK", "LEVEL 1", "HOLD TO DRIVE"}));
    EXPECT_EQ(answers[2]["result"], "won");
    EXPECT_GT(answers[2]["seconds"], 3);
    EXPECT_THAT(answers[4]["texts"].get<std::vector<std::string>>(),
                testing::IsSupersetOf({"LEVEL 1", "COMPLETED", "NEXT"}));
    // The level won by "drive careful" plus these two make three, so the game now stands at level
    // 4.
    EXPECT_EQ(answers[5]["won"], 2);
    EXPECT_EQ(answers[5]["failed"], 0);
    const auto atFourth = answers[6]["texts"].get<std::vector<std::string>>();
    EXPECT_THAT(atFourth, testing::IsSupersetOf({"LEVEL 4", "HOLD TO DRIVE"}));
    EXPECT_EQ(answers[7]["errors"], 0) << Log();

    // Each level paid its fares as they were delivered and the same again as its reward, the bills on the road paid
    // their own, and nothing was taken.
    const std::filesystem::path data = _folder / "data";
    std::vector<Json> rewards;
    std::int64_t rewarded = 0, bills = 0;
    // Splits the payments in two: bills picked up on the way, and level rewards, which must be the
    // only other category. Rewards keep their order, so entry 0 belongs to level 1.
    for (const Json& paid : EventsNamed(data, "soft_currency")) {
        EXPECT_GT(paid["value"], 0);
        if (paid["category"] == "coin_pickup") {
            bills += paid["value"].get<std::int64_t>();
            continue;
        }
        EXPECT_EQ(paid["category"], "level_win");
        rewards.push_back(paid);
        rewarded += paid["value"].get<std::int64_t>();
    }
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_GT(bills, 0) << "bills lie on the road";
    const Json wallet = SavedRecord(data, "Wallet")["Wallets"]["meta"]["Current"];
    ASSERT_EQ(wallet.size(), 1u);
    // The wallet has a single entry, so its amount is read without naming the currency's key.
    const std::int64_t cash = wallet.begin().value().get<std::int64_t>();
    // A light touch of traffic with a passenger aboard sets the police on; getting away pays up to a quarter of the
    // fares on top.
    EXPECT_GE(cash, 2 * rewarded + bills);
    // With rewards of 400 and bills of 50, for example, the wallet must hold between 850 and 950.
    EXPECT_LE(cash, 2 * rewarded + bills + rewarded / 4);
    EXPECT_THAT(atFourth, Contains(std::to_string(cash))) << "the top bar shows the wallet";

    const std::vector<Json> starts = EventsNamed(data, "level_start"), finishes = EventsNamed(data, "level_finish"),
                            windows = EventsNamed(data, "result_window");
    ASSERT_EQ(starts.size(), 3u);
    ASSERT_EQ(finishes.size(), 3u);
    ASSERT_EQ(windows.size(), 3u);
    for (int level = 1; level <= 3; level++) {
        const Json &start = starts[level - 1], &finish = finishes[level - 1], &window = windows[level - 1];
        EXPECT_EQ(start["level_number"], level);
        EXPECT_EQ(start["level_count"], level);
        EXPECT_EQ(start["start_type"], "new");
        EXPECT_EQ(finish["level_number"], level);
        EXPECT_EQ(finish["result"], "win");
        EXPECT_EQ(finish["location_name"], "new_york_city");
        // Progress is sent as text, so it is turned into a number before comparing.
        EXPECT_GE(std::stoi(finish["progress"].get<std::string>()), 90) << "the route was driven to its last stop";
        EXPECT_EQ(finish["soft_reward"], rewards[level - 1]["value"]);
        EXPECT_EQ(window["level_number"], level);
        EXPECT_EQ(window["soft_reward"], rewards[level - 1]["value"]);
        EXPECT_EQ(window["watch_ad"], 0);
    }

    // A new process on the same folder: what it shows can come only from the saved files.
    const std::vector<Json> again = Drive({"wait 20 HOLD TO DRIVE", "texts", "quit"});
    ASSERT_EQ(again.size(), 3u);
    EXPECT_TRUE(again[0]["ok"]) << again[0] << Log();
    EXPECT_THAT(again[1]["texts"].get<std::vector<std::string>>(), testing::IsSupersetOf({"LEVEL 4", "HOLD TO DRIVE"}));
    EXPECT_EQ(SavedRecord(data, "LevelProgressManager")["CurrentLevel"], 4);
}

}  // namespace

namespace {

TEST_F(DriverTest, LevelsAnswersTheKeyBoxAndTheChestRoomThatTheThirdKeyOpens) {
    // This first run is there to create the save files, so that the key record below can be edited
    // rather than made up.
    ASSERT_EQ(Drive({"wait 20 HOLD TO DRIVE", "quit"}).size(), 2u);
    // Two keys held and the third due at the first level's first drop-off.
    const std::filesystem::path keys = _folder / "data" / "Saves.Guest.Guest" / "KeysManager.json";
    // Only three fields are changed; the rest of the record stays as the game wrote it.
    Json record = SavedRecord(_folder / "data", "KeysManager");
    record["NumberOfKey"] = 2;
    record["CurrentKeyGrabIndex"] = 0;
    record["NextKeyGrabIndex"] = 1;
    std::ofstream(keys) << record.dump();

    const std::vector<Json> answers = Drive({"wait 20 HOLD TO DRIVE", "levels 1", "texts", "quit"});
    ASSERT_EQ(answers.size(), 4u) << Log();
    EXPECT_EQ(answers[1]["won"], 1) << answers[1];
    EXPECT_THAT(answers[2]["texts"].get<std::vector<std::string>>(),
                testing::IsSupersetOf({"LEVEL 2", "HOLD TO DRIVE"}));
    // Two keys from the edited record and one picked up in the level make three.
    EXPECT_EQ(EventsNamed(_folder / "data", "chest_unlock").size(), 3u) << "one chest for each key";
    EXPECT_EQ(SavedRecord(_folder / "data", "KeysManager")["NumberOfKey"], 0) << "the keys are spent";
}

}  // namespace
