// The driver as outside scripts use it: a process that reads commands and answers each with one JSON line.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

class DriverTest : public testing::Test {
protected:
    /// Runs the driver on these commands and gives its answers, one for each line.
    std::vector<Json> Drive(const std::vector<std::string>& commands) {
        std::ofstream(_folder / "commands.txt") << fmt::format("{}\n", fmt::join(commands, "\n"));
        const std::string line =
            fmt::format("'{}' --data-dir '{}' --seed 7 < '{}' 2>'{}'", FARELOOP_DRIVE, (_folder / "data").string(),
                        (_folder / "commands.txt").string(), (_folder / "log.txt").string());
        std::vector<Json> answers;
        FILE* driver = popen(line.c_str(), "r");
        char buffer[65536];
        while (driver && std::fgets(buffer, sizeof buffer, driver)) answers.push_back(Json::parse(buffer));
        EXPECT_EQ(driver ? pclose(driver) : -1, 0) << Log();
        return answers;
    }

    std::string Log() const {
        std::ifstream log(_folder / "log.txt");
        return std::string(std::istreambuf_iterator<char>(log), {});
    }

    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path _folder = [] {
        auto folder = std::filesystem::temp_directory_path() /
                      fmt::format("fareloop-driver-{}", testing::UnitTest::GetInstance()->random_seed() ^ getpid());
        std::filesystem::create_directories(folder);
        return folder;
    }();
};

TEST_F(DriverTest, AnswersEveryLineAndGoesOnAfterABadCommand) {
    const std::vector<Json> answers = Drive({"step 3", "fly away", "step many", "press 2 0.5", "tap NoSuchButton",
                                             "wait 0.5 No such text", "step 1", "stats", "quit", "step 1"});
    ASSERT_EQ(answers.size(), 9u) << "nothing is answered after quit";
    for (int bad : {1, 2, 3, 4, 5}) {
        EXPECT_FALSE(answers[bad]["ok"]) << answers[bad];
        EXPECT_TRUE(answers[bad]["error"].is_string()) << answers[bad];
    }
    for (int good : {0, 6, 7, 8}) EXPECT_TRUE(answers[good]["ok"]) << answers[good];
    const Json& stats = answers[7];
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
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST_F(DriverTest, HoldingDrivesTheFirstLevelFromAnEmptyDataFolderToItsResult) {
    const std::vector<Json> answers = Drive(
        {"wait 20 HOLD TO DRIVE", "step 60", "texts", "press 0.5 0.7", "wait 40 NEXT", "texts", "release", "stats"});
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

}  // namespace
