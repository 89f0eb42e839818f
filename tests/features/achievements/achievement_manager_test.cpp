/*
 * Checks the achievement manager against the calls its providers recorded and the records in an
 * in-memory save. A test fills the list with `Add`, and `Start()` then makes the services and the
 * handlers; only after that can `Manager()`, `Handler()` and `Platform()` be used. The cases cover
 * the making of handlers, the saving of progress, ids that depend on the platform, and the choice
 * of providers by class.
 */
#include "features/achievements/achievement_manager.h"

#include "engine/reflect/type_registry.h"
#include "features/achievements/achievement.h"
#include "features/achievements/achievement_test_fixture.h"
#include "features/achievements/level_complete_achievement.h"
#include "platform/app/phone_application.h"
#include "support/temporary_folder.h"

using namespace Velmora::Achievements;

namespace {

/// An achievement whose rule the test plays by hand.
class HandAchievementConfig final : public AchievementConfig {
public:
    // Defined after `HandAchievement`, because config and handler name each other and one of them
    // has to come first.
    const Type* AchievementType() const override;
    BOOST_DESCRIBE_CLASS(HandAchievementConfig, (AchievementConfig), (), (), ())
};

class HandAchievement final : public Achievement<HandAchievementConfig> {
public:
    void Activate() override { activated.push_back(Id()); }
    void Complete() { CompleteAchievement(); }
    void Update(int current, int max) { UpdateAchievementProgress(current, max, nullptr); }
    // Unlike `Complete()`, sends the unlock again and leaves the record alone until the platform
    // confirms.
    void Resend() { ImmediatelyUnlock(); }

    // Shared by the handlers, so it shows the order in which they were activated across instances.
    static inline std::vector<std::string> activated;
};

const Type* HandAchievementConfig::AchievementType() const {
    return &TypeOf<HandAchievement>();
}

/// Names no handler.
class SilentAchievementConfig final : public AchievementConfig {
public:
    const Type* AchievementType() const override { return nullptr; }
};

class AchievementManagerTest : public AchievementTest {
protected:
    AchievementManagerTest() {
        TypeRegistry::Add<HandAchievement>();
        // The list is static and would otherwise still hold the ids of the test before.
        HandAchievement::activated.clear();
    }
    AchievementManager& Manager() { return Service<AchievementManager>(); }
    // `index` counts handlers, not configs: with a skipped config in between, the third config is
    // `Handler(1)`. A handler of another class makes the cast throw.
    HandAchievement& Handler(int index) { return dynamic_cast<HandAchievement&>(*Manager().Achievements()[index]); }
};

TEST_F(AchievementManagerTest, HandlersAreMadeInListOrderAfterTheProvidersHaveStarted) {
    // Both values differ from the 3 and 0.5 that other tests see, so "init 5 1.5" proves that they
    // reach the provider.
    managerConfig.MaxAuthenticationAttempts = 5;
    managerConfig.AuthenticationAttemptTimeout = 1.5f;
    Add<HandAchievementConfig>("first");
    Add<SilentAchievementConfig>("silent");
    Add<HandAchievementConfig>("second");
    Start();
    EXPECT_EQ(Platform().calls, (std::vector<std::string>{"init 5 1.5"}));
    EXPECT_EQ(HandAchievement::activated, (std::vector<std::string>{"first", "second"}));
    ASSERT_EQ(Manager().Achievements().size(), 2u) << "a config without a handler is skipped";
    EXPECT_EQ(Handler(1).Id(), "second");
    EXPECT_EQ(Handler(1).SaveKey(), "Achievement/second");
}

TEST_F(AchievementManagerTest, ProgressAndCompletionAreSavedBeforeTheyAreReported) {
    Add<HandAchievementConfig>("drive");
    Start();
    HandAchievement& drive = Handler(0);
    EXPECT_FALSE(drive.HasProgress());

    drive.Update(3, 10);
    EXPECT_EQ(Saved("drive"), R"({"Progress":30.0,"IsCompleted":false})");
    // Reaching the maximum completes the achievement through the progress report alone; no unlock
    // is sent.
    drive.Update(10, 10);
    EXPECT_EQ(Saved("drive"), R"({"Progress":100.0,"IsCompleted":true})");
    drive.Complete();
    EXPECT_EQ(Platform().calls, (std::vector<std::string>{"init 3 0.5", "progress drive 3/10", "progress drive 10/10"}))
        << "completing a completed achievement sends nothing";
    // 4 of 10 is 40, and the record is no longer completed. That is why the `Complete()` that
    // follows sends an unlock, while the one above sent nothing.
    drive.Update(4, 10);
    EXPECT_EQ(Saved("drive"), R"({"Progress":40.0,"IsCompleted":false})") << "a smaller value lowers the record";
    drive.Complete();
    EXPECT_EQ(Platform().calls.back(), "unlock drive");
    EXPECT_EQ(Saved("drive"), R"({"Progress":100.0,"IsCompleted":true})");
}

TEST_F(AchievementManagerTest, AResentUnlockIsSavedOnlyWhenThePlatformConfirmsIt) {
    Add<HandAchievementConfig>("drive");
    // Has to be set before `Start()`, which copies it to the provider. Once started, the
    // provider's own flag is the one to change, as done below.
    confirms = false;
    Start();
    Handler(0).Resend();
    EXPECT_EQ(Platform().calls.back(), "unlock drive");
    // The platform was told but refused, so the record stays at zero and a later resend can still
    // complete it.
    EXPECT_EQ(Saved("drive"), R"({"Progress":0.0,"IsCompleted":false})");
    Platform().confirms = true;
    Handler(0).Resend();
    EXPECT_EQ(Saved("drive"), R"({"Progress":100.0,"IsCompleted":true})");
}

TEST_F(AchievementManagerTest, AnOverrideForTheRunningPlatformGivesTheIdAndTheSaveKey) {
    TemporaryFolder folder;
    // With this application installed the running platform is Android, which decides the ids
    // below.
    Device::Install(std::make_unique<PhoneApplication>(PhoneApplication::Options{.dataFolder = folder.Path()}));
    auto& elsewhere = Add<HandAchievementConfig>("plain");
    // The sole override is for another platform, so the config's own id stays.
    elsewhere._platformOverrides = {{RuntimePlatform::IPhone, "ios-id"}};
    auto& here = Add<HandAchievementConfig>("plain-too");
    // Two entries match the running platform, and the first of them wins.
    here._platformOverrides = {{RuntimePlatform::IPhone, "ios-id"},
                               {RuntimePlatform::Android, "android-id"},
                               {RuntimePlatform::Android, "second-android-id"}};
    Start();
    EXPECT_EQ(Handler(0).Id(), "plain");
    EXPECT_EQ(Handler(1).Id(), "android-id");
    Handler(1).Complete();
    EXPECT_EQ(Saved("android-id"), R"({"Progress":100.0,"IsCompleted":true})");
    EXPECT_EQ(Platform().calls.back(), "unlock android-id");
    // The installed application is global and was given the folder's path, so it is taken out
    // before `folder` is destroyed and before another test runs.
    Device::Install(std::unique_ptr<IApplication>());
}

TEST_F(AchievementManagerTest, ProvidersAreSelectedByTheirClass) {
    // Read in `Start()`, where the second provider is bound, so it has to be set first.
    twoProviders = true;
    Start();
    auto& other = Service<OtherNotingProvider>();
    // Distinct titles tell which provider a description came from.
    other.title = "other";
    const Type& noting = TypeOf<NotingProvider>();
    const Type& others = TypeOf<OtherNotingProvider>();

    Platform().sent.insert("a");
    // Without a selection both providers are asked, and the second has not sent "a". An
    // achievement counts as sent when none of the selected providers lacks it.
    EXPECT_FALSE(Manager().IsAchievementSent("a", std::nullopt));
    EXPECT_TRUE(Manager().IsAchievementSent("a", std::vector{&noting}));
    EXPECT_TRUE(Manager().IsAchievementSent("a", std::vector<const Type*>{})) << "none selected";
    // A class that is no provider selects none, which gives the same answer as the empty list.
    EXPECT_TRUE(Manager().IsAchievementSent("a", std::vector{&TypeOf<AchievementManager>()}));

    auto titles = [](const std::vector<AchievementDescriptionData>& descriptions) {
        std::vector<std::string> all;
        for (const auto& description : descriptions) all.push_back(description.Title);
        return all;
    };
    EXPECT_EQ(titles(Manager().LoadAchievementDescriptions(std::nullopt)),
              (std::vector<std::string>{"noting", "other"}));
    EXPECT_EQ(titles(Manager().LoadAchievementDescriptions(std::vector{&others})), (std::vector<std::string>{"other"}));
    EXPECT_TRUE(Manager().LoadAchievementDescriptions(std::vector{&TypeOf<AchievementManager>()}).empty());
    EXPECT_EQ(Manager().GetAchievementDescription("a", others)->Title, "other");
    EXPECT_FALSE(Manager().GetAchievementDescription("a", TypeOf<AchievementManager>()));

    Manager().UnlockAchievement("b", nullptr);
    Manager().ShowAchievementsUI();
    // The second provider heard the unlock and the request to show the UI too, so neither stops at
    // the first.
    EXPECT_EQ(other.calls, (std::vector<std::string>{"init 3 0.5", "unlock b", "show"}));
}

TEST(AchievementManagerAlone, WithoutProvidersEveryAchievementCountsAsSent) {
    // Made without a container, so there is no provider that could lack the achievement.
    AchievementManager manager;
    EXPECT_TRUE(manager.IsAchievementSent("any", std::nullopt));
    EXPECT_TRUE(manager.LoadAchievementDescriptions(std::nullopt).empty());
}

}  // namespace
