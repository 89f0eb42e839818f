/*
 * Exercises the local achievements service against game services kept in a test device's folder,
 * and checks it from three sides: the callbacks, the JSON file it stores and the calls noted in
 * the outbox. Reports and sign-ins are answered in a later frame, so the tests step the engine
 * before they look at a result. One test takes a player from refusal before sign-in to stored
 * progress; the other covers a failed sign-in and an unreadable progress file.
 */
#include "platform/gameservices/platform_achievements.h"

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/device/game_services.h"
#include "platform/gameservices/folder_game_services.h"
#include "support/engine_test.h"
#include "support/test_device.h"

namespace {

class LocalPlatformAchievementsTest : public EngineTest {
protected:
    /// The device's game services, as `platform.json` would have them sign in.
    void InstallGameServices(SignInOutcome outcome) {
        Device::Install(std::make_unique<FolderGameServices>(
            GameServicesSettings{.available = true, .signIn = outcome, .playerId = "p/1", .cloudDir = "cloud"}));
    }
    /// Reports and gives the answer, which comes in a later frame.
    std::string Report(const std::string& id, double percent) {
        std::optional<std::string> answer;
        // The callback writes to a local by reference, so the answer has to come in the single
        // Step below; if none came, Report gives "none".
        achievements.ReportProgress({id}, percent, [&](bool success, const std::optional<GameServicesError>& error) {
            answer = success ? "ok" : fmt::format("failed {}", error ? error->code : 0);
        });
        EXPECT_FALSE(answer);
        Step();
        return answer.value_or("none");
    }
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        // No Step follows, so the descriptions have to arrive within the call itself. The titles
        // collected here are expected to equal the achievement ids.
        achievements.LoadAchievementDescriptions([&](const auto& descriptions, const auto&) {
            for (const PlatformAchievementDescription& description : descriptions) ids.push_back(description.title);
        });
        return ids;
    }

    TestDevice device;
    LocalPlatformAchievements achievements;
};

TEST_F(LocalPlatformAchievementsTest, ASignedInPlayersProgressIsKeptAtItsHighestAndDescribed) {
    InstallGameServices(SignInOutcome::Ok);
    std::vector<bool> statuses;
    achievements.AddStatusListener([&](bool signedIn, const auto&) { statuses.push_back(signedIn); });
    EXPECT_EQ(Report("bills", 40), "failed 26502") << "nobody is signed in yet";
    achievements.SignInSilently();
    Step();
    EXPECT_EQ(statuses, std::vector<bool>{true});

    EXPECT_EQ(Report("bills", 40), "ok");
    EXPECT_EQ(Report("bills", 20), "ok");
    EXPECT_EQ(Report("first_ride", 100), "ok");
    // The slash in player "p/1" is escaped as %2F, which keeps the id a single file name. The
    // later report of 20 was accepted, yet bills stays at 40.
    EXPECT_EQ(device.folder.Read("achievements/p%2F1.json"), "{\n  \"bills\": 40.0,\n  \"first_ride\": 100.0\n}");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"bills", "first_ride"}));
    EXPECT_FALSE(achievements.CreateAchievement(""));

    std::vector<std::string> notes;
    for (const JsonValue& call : device.Outbox(LocalPlatformAchievements::Service)) notes.push_back(call.dump());
    EXPECT_EQ(notes.at(1), R"({"call":"sign_in_silently"})");
    // The outbox keeps the 20 as it was reported, though the file holds the higher 40.
    EXPECT_EQ(notes.at(3), R"({"call":"progress","player":"p/1","id":"bills","percent":20.0})");
}

TEST_F(LocalPlatformAchievementsTest, AFailedSignInCarriesTheRetryableCodeAndADamagedFileStartsAfresh) {
    InstallGameServices(SignInOutcome::Fail);
    std::vector<int> codes;
    achievements.AddStatusListener(
        [&](bool, const std::optional<GameServicesError>& error) { codes.push_back(error ? error->code : 0); });
    achievements.SignInSilently();
    Step();
    EXPECT_EQ(codes, std::vector<int>{LocalPlatformAchievements::SignInFailedCode});

    InstallGameServices(SignInOutcome::Ok);
    LocalPlatformAchievements again;
    // Signs in on the device's services directly; the new object's report is accepted on the
    // strength of that.
    Device::GameServices().SignIn(false);
    Step();
    // Spoiled only after the sign-in, so it is the report that meets the bad text, logs one error
    // and still stores its 10.
    device.folder.Write("achievements/p%2F1.json", "{ not json");
    std::optional<bool> stored;
    again.ReportProgress({"bills"}, 10, [&](bool success, const auto&) { stored = success; });
    Step();
    EXPECT_EQ(stored, true);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("is damaged")));
    EXPECT_EQ(nlohmann::json::parse(device.folder.Read("achievements/p%2F1.json"))["bills"], 10.0);
}

}  // namespace
