/*
 * Checks how the achievement provider sends unlocks and progress, remembers what was confirmed,
 * and behaves while nobody is signed in. The scripted platform keeps every report open with its
 * answer callback until the test calls Answer, so the state between sending and confirming can be
 * looked at. SignIn and Status play the platform's sign-in news to the provider's listeners. The
 * fixture's progress manager outlives each container, which is how a second Start sees what the
 * first run saved.
 */
#include "features/achievements/game_services_achievement_provider.h"

#include "features/achievements/register_achievement_types.h"
#include "platform/gameservices/platform_achievements.h"
#include "support/engine_test.h"
#include "support/memory_progress_manager.h"

using namespace Velmora::Achievements;

namespace {

/// The platform's achievements as the test plays them: reports wait for the test's answer.
class ScriptedPlatform final : public IPlatformAchievements {
public:
    bool IsSignedIn() const override { return signedIn; }
    int AddStatusListener(StatusListener listener) override {
        listeners.push_back(std::move(listener));
        return int(listeners.size());
    }
    void RemoveStatusListener(int) override {}
    void SignInSilently() override { silentSignIns++; }
    std::optional<PlatformAchievementHandle> CreateAchievement(std::string_view id) override {
        // This one id stands for an achievement the platform cannot make a handle for, which the
        // provider has to treat as a failed unlock.
        if (id == "unknown") return std::nullopt;
        return PlatformAchievementHandle{std::string(id)};
    }
    void ReportProgress(const PlatformAchievementHandle& achievement, double percent, ProgressAnswer answer) override {
        // A whole percentage is written without decimals, so a full report reads "drive 100".
        reports.push_back(fmt::format("{} {}", achievement.id, percent));
        answers.push_back(std::move(answer));
    }
    void LoadAchievementDescriptions(DescriptionsAnswer answer) override {
        // The answer comes at once, inside the call. The two kinds of id differ, so a lookup by
        // the wrong one finds nothing.
        answer({{.id = "a", .platformId = "pa", .title = "A"}, {.id = "b", .platformId = "pb", .title = "B"}},
               std::nullopt);
    }
    void ShowAchievementsUI(std::function<void(bool)>) override { shown++; }

    void Answer(bool success) {
        // Settles the oldest open report and needs at least one to be waiting. The callback is
        // moved out and its entry erased before it runs, because it may lead to a new report that
        // adds to the same list.
        auto answer = std::move(answers.front());
        answers.erase(answers.begin());
        answer(success, std::nullopt);
    }
    void Status(std::optional<GameServicesError> error) {
        // Reports a signed-out state, with or without an error. It walks a copy, so a listener may
        // add another one during the call without upsetting the loop.
        for (auto& listener : std::vector(listeners)) listener(false, error);
    }
    void SignIn() {
        // The flag is set before the listeners run, so a provider that asks IsSignedIn from inside
        // its listener already hears yes.
        signedIn = true;
        for (auto& listener : std::vector(listeners)) listener(true, std::nullopt);
    }

    bool signedIn = true;
    std::vector<StatusListener> listeners;
    int silentSignIns = 0;
    std::vector<std::string> reports;
    std::vector<ProgressAnswer> answers;
    int shown = 0;
};

class GameServicesAchievementProviderTest : public EngineTest {
protected:
    GameServicesAchievementProviderTest() {
        Achievements::RegisterTypes();
        auto installed = std::make_unique<ScriptedPlatform>();
        // Ownership moves to PlatformAchievements on the next line, so the plain pointer is taken
        // first. It stays usable until another platform is installed.
        platform = installed.get();
        PlatformAchievements::Install(std::move(installed));
    }
    ~GameServicesAchievementProviderTest() override {
        // The provider's container goes before the platform is removed, so the provider is torn
        // down while the platform it talks to still exists.
        container.reset();
        PlatformAchievements::Install(nullptr);
    }

    /// A new run on the same save.
    GameServicesAchievementProvider& Start() {
        progress.Restart();
        // Replacing the container ends the previous run, so a provider reference from an earlier
        // Start must not be used after this.
        container = std::make_unique<Container>();
        // The empty deleter keeps the container from destroying progress, which belongs to the
        // fixture and has to last into the next run.
        container->BindInstance(std::shared_ptr<MemoryProgressManager>(&progress, [](auto*) {}));
        container->Bind<GameServicesAchievementProvider>();
        auto& started = container->Resolve<GameServicesAchievementProvider>();
        // Allows three sign-in retries, each after half a second; the retry test below counts on
        // both numbers.
        started.Initialize(3, 0.5f);
        return started;
    }

    ScriptedPlatform* platform = nullptr;
    MemoryProgressManager progress;
    std::unique_ptr<Container> container;
};

TEST_F(GameServicesAchievementProviderTest, AConfirmedUnlockIsNeverSentAgainNotEvenInTheNextRun) {
    auto& achievements = Start();
    std::vector<bool> heard;
    auto note = [&](bool success) { heard.push_back(success); };

    achievements.UnlockAchievement("drive", note);
    platform->Answer(false);
    EXPECT_FALSE(achievements.IsAchievementSent("drive")) << "a failed report leaves it unsent";
    // The failed report left nothing marked, so the same unlock is sent a second time.
    achievements.UnlockAchievement("drive", note);
    platform->Answer(true);
    // Once confirmed, neither an unlock nor a progress update reaches the platform, and the
    // callback is not called either: heard stays at one failure and one success.
    achievements.UnlockAchievement("drive", note);
    achievements.UpdateAchievementProgress("drive", 1, 2, nullptr);
    EXPECT_EQ(platform->reports, (std::vector<std::string>{"drive 100", "drive 100"}));
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(progress.Saved(GameServicesAchievementProvider::SAVE_KEY), R"({"SentAchievements":["drive"]})");

    auto& again = Start();
    EXPECT_TRUE(again.IsAchievementSent("drive"));
    again.UnlockAchievement("drive", note);
    // The new provider knows the sent id from the save, so the number of reports stays at two.
    EXPECT_EQ(platform->reports.size(), 2u);
    again.UnlockAchievement("unknown", note);
    EXPECT_EQ(heard.back(), false) << "an id the platform cannot make a handle for fails at once";
}

TEST_F(GameServicesAchievementProviderTest, ProgressMarksTheAchievementSentOnlyAtAHundredPercent) {
    auto& achievements = Start();
    std::vector<double> percents;
    auto note = [&](bool, double percent) { percents.push_back(percent); };
    // 4 of 5 is reported as 80 percent. The platform confirms it, yet the achievement is not
    // marked as sent, so the later 100 percent can still go out.
    achievements.UpdateAchievementProgress("bills", 4, 5, note);
    platform->Answer(true);
    EXPECT_FALSE(achievements.IsAchievementSent("bills"));
    achievements.UpdateAchievementProgress("bills", 5, 5, note);
    platform->Answer(true);
    EXPECT_TRUE(achievements.IsAchievementSent("bills"));
    EXPECT_EQ(percents, (std::vector<double>{80, 100}));
    EXPECT_EQ(platform->reports, (std::vector<std::string>{"bills 80", "bills 100"}));
}

TEST_F(GameServicesAchievementProviderTest, SignedOutNothingIsSentUntilASignInLaterInTheRun) {
    platform->signedIn = false;
    auto& achievements = Start();
    EXPECT_EQ(platform->silentSignIns, 1) << "it asks for a sign-in when nobody is signed in";
    std::vector<std::string> heard;
    achievements.UnlockAchievement("drive", [&](bool success) { heard.push_back(fmt::format("drive {}", success)); });
    // The id is already waiting for a sign-in, so this second request adds no report, and its
    // callback is never called, as the list heard shows later.
    achievements.UnlockAchievement("drive", [&](bool) { heard.push_back("drive again"); });
    // Progress made while signed out is dropped rather than kept, and its callback stays silent.
    achievements.UpdateAchievementProgress("bills", 1, 2, [&](bool, double) { heard.push_back("bills"); });
    achievements.ShowAchievementsUI();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(platform->reports.empty());
    EXPECT_EQ(platform->shown, 0);
    EXPECT_TRUE(achievements.LoadAchievementDescriptions().empty());
    EXPECT_FALSE(achievements.GetAchievementDescription("pa"));

    // A completion found at start-up, before the silent sign-in has answered, must not wait for another run.
    platform->SignIn();
    EXPECT_EQ(platform->reports, (std::vector<std::string>{"drive 100"})) << "the unlock once, the progress not";
    platform->Answer(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"drive true"}));
    // The waiting unlock was used up by the first sign-in, so a second one sends nothing.
    platform->SignIn();
    EXPECT_EQ(platform->reports.size(), 1u);

    ASSERT_EQ(achievements.LoadAchievementDescriptions().size(), 2u);
    EXPECT_EQ(achievements.GetAchievementDescription("pb")->Title, "B");
    EXPECT_FALSE(achievements.GetAchievementDescription("b")) << "found by the platform's id";
    achievements.ShowAchievementsUI();
    EXPECT_EQ(platform->shown, 1);
}

TEST_F(GameServicesAchievementProviderTest, OnlyTheRetryableSignInErrorIsRetriedAndOnlyAsOftenAsAllowed) {
    platform->signedIn = false;
    auto& achievements = Start();
    // Neither a different error code nor a missing error may lead to a retry. The full second that
    // follows is longer than the retry delay, so a wrong retry would have shown.
    platform->Status(GameServicesError{1, "other"});
    platform->Status(std::nullopt);
    StepSeconds(1);
    EXPECT_EQ(platform->silentSignIns, 1);

    // Four errors meet an allowance of three retries. Before each wait is over the count is 1, 2,
    // 3 and 4; the fourth error adds nothing, so it ends at the first attempt plus three retries.
    for (int i = 0; i < 4; i++) {
        platform->Status(GameServicesError{GameServicesAchievementProvider::RetryableSignInError, "again"});
        // Twenty steps fall short of the half second, and the twenty after the check go past it.
        Step(20);
        EXPECT_EQ(platform->silentSignIns, 1 + std::min(i, 3)) << "a retry waits half a second";
        Step(20);
    }
    EXPECT_EQ(platform->silentSignIns, 4);
    EXPECT_EQ(achievements.AuthenticationAttempts(), 3);
}

}  // namespace
