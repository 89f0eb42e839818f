// Achievements earned on the running game, through the driver, with and without a signed-in player.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace {

using Json = nlohmann::json;

class AchievementsPlayTest : public testing::Test {
protected:
    /// Runs the driver on these commands with this `platform.json` and gives its answers, one for each line.
    std::vector<Json> Drive(const std::vector<std::string>& commands, const std::string& platform) {
        std::filesystem::create_directories(Data());
        std::ofstream(Data() / "platform.json") << platform;
        std::ofstream(_folder / "commands.txt") << fmt::format("{}\n", fmt::join(commands, "\n"));
        const std::string line = fmt::format("'{}' --data-dir '{}' < '{}' 2>'{}'", FARELOOP_DRIVE, Data().string(),
                                             (_folder / "commands.txt").string(), (_folder / "log.txt").string());
        std::vector<Json> answers;
        FILE* driver = popen(line.c_str(), "r");
        char buffer[65536];
        while (driver && std::fgets(buffer, sizeof buffer, driver)) answers.push_back(Json::parse(buffer));
        EXPECT_EQ(driver ? pclose(driver) : -1, 0) << Read(_folder / "log.txt");
        for (const Json& answer : answers) EXPECT_TRUE(answer["ok"]) << answer << Read(_folder / "log.txt");
        return answers;
    }
    std::filesystem::path Data() const { return _folder / "data"; }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream text(file);
        return std::string(std::istreambuf_iterator<char>(text), {});
    }
    /// A saved file of the account the game played on.
    Json Saved(const std::string& account, const std::string& file) const {
        const std::string text = Read(Data() / account / (file + ".json"));
        return text.empty() ? Json() : Json::parse(text);
    }
    /// What the platform's achievements heard: "id percent" of each report, "sign in" for each silent sign-in.
    std::vector<std::string> Platform() const {
        std::vector<std::string> calls;
        std::ifstream text(Data() / "outbox" / "achievements.jsonl");
        for (std::string line; std::getline(text, line);) {
            const Json call = Json::parse(line);
            if (call["call"] == "progress" && !call.contains("refused"))
                calls.push_back(fmt::format("{} {}", call["id"].get<std::string>(), call["percent"].get<double>()));
            else if (call["call"] == "sign_in_silently")
                calls.push_back("sign in");
        }
        return calls;
    }

    static constexpr const char* SignedIn = R"({"gameServices": {"signIn": "ok", "playerId": "p1"}})";
    static constexpr const char* Guest = R"({})";

private:
    TemporaryFolder _folder;
};

TEST_F(AchievementsPlayTest, TheFirstRideIsKeptWhileNobodyIsSignedInAndSentOnceSomebodyIs) {
    Drive({"levels 1"}, Guest);
    EXPECT_EQ(Saved("Saves.Guest.Guest", "LevelProgressManager")["CurrentLevel"], 2);
    EXPECT_EQ(Saved("Saves.Guest.Guest", "Achievement")["first_ride"],
              Json::parse(R"({"Progress":100.0,"IsCompleted":true})"));
    EXPECT_THAT(Platform(), testing::Not(testing::Contains("first_ride 100"))) << "nobody to send it to";

    // The next runs have a player to sign in: the completion that never reached the platform goes out as soon as the
    // silent sign-in answers, and only once over two runs.
    Drive({"step 120"}, SignedIn);
    Drive({"step 120"}, SignedIn);
    EXPECT_EQ(std::ranges::count(Platform(), "first_ride 100"), 1);
    EXPECT_TRUE(std::filesystem::exists(Data() / "achievements" / "p1.json"));
}

TEST_F(AchievementsPlayTest, ASignedInPlayerEarnsTheFirstRideAndTheBillsOnTheRoad) {
    Drive({"levels 1"}, SignedIn);
    const std::vector<std::string> calls = Platform();
    EXPECT_THAT(calls, testing::Contains("first_ride 100"));
    EXPECT_THAT(calls, testing::Contains(testing::StartsWith("bills_25 "))) << "the bills count on the way";
    const Json sent = Json::parse(Read(Data() / "achievements" / "p1.json"));
    EXPECT_EQ(sent["first_ride"], 100.0);
}

TEST_F(AchievementsPlayTest, ASignInThatFailsIsTriedAgainThreeTimes) {
    Drive({"step 300"}, R"({"gameServices": {"signIn": "fail"}})");
    EXPECT_EQ(Platform(), std::vector<std::string>(4, "sign in"));
}

}  // namespace
