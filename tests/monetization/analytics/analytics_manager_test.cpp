/*
 * Checks which events the analytics manager sends, with which parameters and in which order, and
 * what it remembers between runs. A test sets plain fields on the fake level, car and skin
 * sources, calls the manager and reads what the recording adapter caught. Start builds a new
 * manager over the same saves, so a second call plays a restart of the game. Crash information
 * takes a side path, through the real context updater into a journal. Start must come before any
 * use of the fixture's manager, which is null until then.
 */
#include "monetization/analytics/analytics_manager.h"

#include "engine/device/application.h"
#include "engine/device/device.h"
#include "monetization/analytics/car_analytics_source.h"
#include "monetization/analytics/level_analytics_source.h"
#include "monetization/analytics/recording_adapter.h"
#include "monetization/analytics/register_analytics_types.h"
#include "monetization/analytics/skin_analytics_source.h"
#include "monetization/crash/crashlytics_context_updater.h"
#include "monetization/crash/crashlytics_reporter.h"
#include "platform/system/system_info.h"
#include "support/crash_report_journal.h"
#include "support/engine_test.h"
#include "support/memory_progress_manager.h"

using namespace Velmora::Analytics;
using Analytics::AnalyticsManager;
using testing::ElementsAre;

namespace {

// An application of which only the version matters to these tests. The getters return references,
// so the other texts reuse the stored version instead of a temporary that would be gone on return.
class PhoneOfVersion final : public IApplication {
public:
    explicit PhoneOfVersion(std::string version) : _version(std::move(version)) {}
    const std::string& Version() const override { return _version; }
    RuntimePlatform Platform() const override { return RuntimePlatform::Android; }
    const std::string& BundleId() const override { return _version; }
    const std::string& BuildId() const override { return _version; }
    bool IsDebug() const override { return false; }
    const std::filesystem::path& DataFolder() const override { return _path; }
    const std::filesystem::path& AssetsFolder() const override { return _path; }
    const std::string& DeviceId() const override { return _version; }

private:
    std::string _version;
    std::filesystem::path _path;
};

// A level source driven by its public fields; left alone it describes level 1 with nothing
// collected.
class FakeLevel final : public Analytics::ILevelAnalyticsSource {
public:
    int CurrentLevel() const override { return level; }
    int GetCheckpoint(int levelNumber, bool isTurnLeft) const override {
        // Answers only for the current level and never for a turn-left one. With level 7 and
        // checkpoint 2, asking for 7 gives 2 and asking for 6 gives 0, so a manager that asks
        // about the wrong level is noticed.
        return isTurnLeft || levelNumber != level ? 0 : checkpoint;
    }
    bool IsTurnLeft() const override { return turnLeft; }
    int Location() const override { return location; }
    std::string TurnLeftProgress() const override { return "2/5"; }
    // Only counts the calls, so a test can check that each level start takes exactly one snapshot.
    void SnapshotKeysAtLevelStart() override { snapshots++; }
    int KeysCollectedOnLevel() const override { return keys; }
    int CashEarnedInLevel() const override { return cash; }

    int level = 1, checkpoint = 0, location = 0, keys = 0, cash = 0, snapshots = 0;
    bool turnLeft = false;
};

// The three numbers differ so that a mix-up shows: 4 is expected as close_moves, 2 as
// minor_collisions and 63 as progress.
class FakeCar final : public Analytics::ICarAnalyticsSource {
public:
    int RiskyMomentCount() const override { return 4; }
    int CollisionCount() const override { return 2; }
    int RouteProgress() const override { return 63; }
};

class FakeSkins final : public Analytics::ISkinAnalyticsSource {
public:
    std::pair<std::string, int> GetSelected() const override { return selected; }
    float CarUnlockProgress() const override { return progress; }

    // Expected in events as cashchar_3: the name in lower case, joined to the number.
    std::pair<std::string, int> selected{"CashChar", 3};
    // Just below complete, to show that the percentage is cut and not rounded: 99.9 is reported as
    // 99, not 100.
    float progress = 0.999f;
};

// The density of 401.7 is reported as 401. No screen size is given here, which is why the test
// matches the resolution by pattern only.
SystemInfo SomeDevice() {
    return {.memoryMegabytes = 3072,
            .graphicsDeviceName = "Test GPU",
            .processorType = "Test CPU",
            .processorCount = 8,
            .processorFrequencyMegahertz = 2400,
            .screenDpi = 401.7f};
}

// A missing parameter gets a text of its own, because the empty text is a real value that some
// events send.
std::string Text(const AnalyticsParameters& parameters, const std::string& name) {
    const AnalyticsValue* value = parameters.Find(name);
    return value ? ToText(*value) : "<absent>";
}

}  // namespace

class AnalyticsManagerTest : public EngineTest {
protected:
    void SetUp() override {
        RegisterAnalyticsTypes();
        crashContext.SetReporter(&reporter);
    }
    void TearDown() override {
        // The device is installed globally by Start, so it has to be removed before the next test.
        Device::Uninstall();
        EngineTest::TearDown();
    }

    /// A start of the game on this version: a fresh manager over what the saves hold.
    AnalyticsManager& Start(const std::string& version = "1.0.0") {
        // The saves are restarted before the new manager exists, so it loads what the previous run
        // stored and not objects still in memory.
        progress.Restart();
        Device::Install(std::make_unique<PhoneOfVersion>(version));
        // The adapter outlives the managers, so its list is emptied for each run. That happens
        // before initialization, which already sends events the tests want to see. The crash
        // journal is not emptied.
        adapter.events.clear();
        manager = std::make_unique<AnalyticsManager>();
        // Adapters, services and the hardware reader are all set before Initialize, because
        // start-up already uses them. The previous manager is destroyed one line above, so
        // references to it end there.
        manager->Construct({&adapter});
        manager->SetServices(
            {.progress = &progress, .level = &level, .car = &car, .skins = &skins, .crashContext = &crashContext});
        manager->SetSystemInfoReader(&SomeDevice);
        Await(manager->Initialize());
        return *manager;
    }

    RecordingAdapter adapter;
    MemoryProgressManager progress;
    FakeLevel level;
    FakeCar car;
    FakeSkins skins;
    CrashReportJournal reporter;
    Analytics::CrashlyticsContextUpdater crashContext;
    // Declared last and therefore destroyed first, while the adapter and the sources it points to
    // still exist.
    std::unique_ptr<AnalyticsManager> manager;
};

TEST_F(AnalyticsManagerTest, StartUpNotesTheHardwareOnceTheFirstAppStartAndEachUpdate) {
    Start("1.2.0");
    EXPECT_THAT(adapter.Names(), ElementsAre("tech_data", "technical"));
    std::vector<std::string> techData;
    for (const auto& [name, value] : adapter.events[0].parameters) techData.push_back(name + "=" + ToText(value));
    EXPECT_THAT(techData,
                ElementsAre("ram=3072", "gpu_name=Test GPU", "cpu_name=Test CPU", "cpu_cores=8", "cpu_freq=2400",
                            testing::MatchesRegex("resolution=[0-9]+x[0-9]+"), "density=401"));
    EXPECT_EQ(adapter.Last("technical").parameters,
              (AnalyticsParameters{{"step_name", "app_start"}, {"first_start", 1}, {"time", 0}}));

    // Same version and same saves: the hardware is not sent again and the start is no longer the
    // first.
    Start("1.2.0");
    EXPECT_THAT(adapter.Names(), ElementsAre("technical"));
    EXPECT_EQ(Text(adapter.Last("technical").parameters, "first_start"), "0");

    // The saved version 1.2.0 differs from the new one, so the update is reported with the version
    // it came from. The very first start has no saved version and reports no update.
    Start("1.3.0");
    EXPECT_THAT(adapter.Names(), ElementsAre("app_update", "technical"));
    EXPECT_EQ(Text(adapter.Last("app_update").parameters, "from_build"), "1.2.0");
    Start("1.3.0");
    EXPECT_THAT(adapter.Names(), ElementsAre("technical"));

    // Pins the saved text exactly, names and order included, so a change to the stored form shows
    // up here.
    EXPECT_EQ(progress.Saved("AnalyticsManager"),
              R"({"TotalGames":0,"ContStartLevel":0,"StartType":"new","KeysAtLevelStart":0,"IsTechDataSent":true,)"
              R"("IsFirstTechnicalFunnel":false,"LastBuildVersion":"1.3.0"})");
}

TEST_F(AnalyticsManagerTest, StartsSinceTheLastWinAndHowTheNextLevelStartsFollowTheOutcomes) {
    Start();
    level.level = 4;
    struct Round {
        const char* result;
        int startNum;
        const char* startType;
    };
    // The count of starts grows until a win and then begins again: 1, 2, 3, then 1. The type is
    // new at first and after a win, and restart after a loss.
    for (auto [result, startNum, startType] : {Round{"loose", 1, "new"}, Round{"loose", 2, "restart"},
                                               Round{"win", 3, "restart"}, Round{"loose", 1, "new"}}) {
        manager->LevelStartEvent(0);
        const AnalyticsParameters& start = adapter.Last("level_start").parameters;
        EXPECT_EQ(Text(start, "start_num"), std::to_string(startNum)) << result;
        EXPECT_EQ(Text(start, "start_type"), startType) << result;
        // The finish repeats the values of its start, so even the winning round still says 3; the
        // reset shows only at the next start.
        manager->LevelFinishEvent(level.level, result);
        const AnalyticsParameters& finish = adapter.Last("level_finish").parameters;
        EXPECT_EQ(Text(finish, "start_num"), std::to_string(startNum)) << result;
        EXPECT_EQ(Text(finish, "start_type"), startType) << result;
    }
    // Unlike the starts since the last win, this total is not reset by winning.
    EXPECT_EQ(Text(adapter.Last("level_start").parameters, "level_count"), "4");
    EXPECT_EQ(level.snapshots, 4);
}

TEST_F(AnalyticsManagerTest, ALevelFinishCarriesTheLevelTheCarAndTheRunInOrder) {
    Start();
    level.level = 7;
    level.checkpoint = 2;
    level.location = 4;
    level.keys = 1;
    level.cash = 150;
    manager->LevelStartEvent(0);
    StepSeconds(1);
    manager->ContinueLevelPressed();
    manager->LevelFinishEvent(7, "loose");

    const AnalyticsParameters& finish = adapter.Last("level_finish").parameters;
    std::vector<std::string> names, texts;
    for (const auto& [name, value] : finish) {
        names.push_back(name);
        // The time is measured, so it is kept out of the exact list and checked with a tolerance
        // below.
        if (name != "time") texts.push_back(ToText(value));
    }
    EXPECT_THAT(names,
                ElementsAre("level_number", "level_name", "level_count", "level_type", "location_name", "start_num",
                            "start_type", "skin_id", "start_checkpoint", "result", "progress", "time", "continue",
                            "soft_reward", "keys", "checkpoint", "car_progress", "close_moves", "minor_collisions"));
    // The last values show where each number comes from: 150 cash, 1 key, checkpoint 2, 99 percent
    // of the car, then the car's 4 and 2. Location 4 is reported as paris.
    EXPECT_THAT(texts, ElementsAre("7", "level_7", "1", "default", "paris", "1", "new", "cashchar_3", "2", "loose",
                                   "63", "True", "150", "1", "2", "99", "4", "2"));
    // An assertion and not an expectation, because std::get on the next line would throw if the
    // time were of another kind.
    ASSERT_TRUE(std::holds_alternative<float>(*finish.Find("time")));
    EXPECT_NEAR(std::get<float>(*finish.Find("time")), 1.f, 0.02f);
    // The flag must travel as a real boolean; the text True above is only how it prints.
    EXPECT_TRUE(std::holds_alternative<bool>(*finish.Find("continue")));

    // The next level starts without the continue flag.
    manager->LevelStartEvent(0);
    manager->LevelFinishEvent(7, "win");
    EXPECT_EQ(Text(adapter.Last("level_finish").parameters, "continue"), "False");
}

TEST_F(AnalyticsManagerTest, ALevelLeftByClosingTheGameContinuesAtTheNextStart) {
    Start();
    level.level = 3;
    manager->LevelStartEvent(0);

    // The first run ends with a level started and not finished, so the second has only the saves
    // to learn of it.
    Start();
    // The finish is reported by the new run. Closing the game is neither a win nor a loss: the
    // next start is a continue, and the count since the last win goes on to 2.
    manager->LevelFinishEvent(3, "game_closed");
    manager->LevelStartEvent(0);
    const AnalyticsParameters& start = adapter.Last("level_start").parameters;
    EXPECT_EQ(Text(start, "start_type"), "continue");
    EXPECT_EQ(Text(start, "start_num"), "2");
    EXPECT_EQ(Text(start, "level_count"), "2");
}

TEST_F(AnalyticsManagerTest, TheShortResultWindowReportsTheLevelJustPlayedNeverZero) {
    Start();
    struct Case {
        int currentLevel;
        const char* result;
        const char* levelNumber;
    };
    // After a win the source already stands on the next level, so 5 is reported as 4. After a loss
    // it has not moved and 5 stays 5. A win on level 1 would give 0 and is held at 1.
    for (auto [currentLevel, result, levelNumber] : {Case{1, "win", "1"}, Case{5, "win", "4"}, Case{5, "lose", "5"}}) {
        level.level = currentLevel;
        manager->ResultWindow(result, true, 120, false);
        const AnalyticsParameters& window = adapter.Last("result_window").parameters;
        EXPECT_EQ(Text(window, "level_number"), levelNumber) << currentLevel << result;
        EXPECT_EQ(Text(window, "level_name"), std::string("level_") + levelNumber);
        EXPECT_EQ(Text(window, "watch_ad"), "1");
        EXPECT_EQ(Text(window, "car_unlock"), "0");
        EXPECT_FALSE(window.Contains("result"));
    }
}

TEST_F(AnalyticsManagerTest, UnknownCitiesAndNoSelectedSkinAreReportedAsSuch) {
    Start();
    struct Case {
        int location;
        const char* name;
    };
    // 0 and 10 are valid city numbers with -1 and 11 just outside them, so an index used without a
    // range check would fail here.
    for (auto [location, name] :
         {Case{-1, "unknown"}, Case{0, "new_york_city"}, Case{10, "italy"}, Case{11, "unknown"}}) {
        level.location = location;
        manager->LevelStartEvent(0);
        EXPECT_EQ(Text(adapter.Last("level_start").parameters, "location_name"), name) << location;
    }
    // Without a name the whole identifier is empty, not an underscore followed by the number.
    skins.selected = {"", 0};
    manager->LevelStartEvent(0);
    EXPECT_EQ(Text(adapter.Last("level_start").parameters, "skin_id"), "");

    // Without any level service bound, a first level in no city.
    AnalyticsManager bare;
    // This manager is never given services, so it has no saves, level, car or crash context and
    // must fall back to defaults. It shares the adapter, so the last events read below are its
    // own.
    bare.Construct({&adapter});
    bare.SetSystemInfoReader(&SomeDevice);
    Await(bare.Initialize());
    bare.LevelStartEvent(0);
    bare.LevelFinishEvent(1, "win");
    EXPECT_EQ(Text(adapter.Last("level_start").parameters, "location_name"), "unknown");
    EXPECT_EQ(Text(adapter.Last("level_finish").parameters, "progress"), "0");
}

TEST_F(AnalyticsManagerTest, ATurnLeftLevelReportsItsTypeAndItsCarsAsProgress) {
    Start();
    level.turnLeft = true;
    manager->LevelStartEvent(0);
    manager->LevelFinishEvent(2, "win");
    const AnalyticsParameters& finish = adapter.Last("level_finish").parameters;
    EXPECT_EQ(Text(finish, "level_type"), "turn_left");
    // The progress comes from the level source here, not from the car, which would have given 63.
    EXPECT_EQ(Text(finish, "progress"), "2/5");
}

TEST_F(AnalyticsManagerTest, TheCrashContextHearsLevelsWindowsGroupsAndSkins) {
    Start();
    level.location = 4;
    level.level = 2;
    manager->OpenWindow("garage");
    manager->ChangeAbGroup("group_b", "add");
    manager->SkinChange("chestchar_1");
    manager->LevelStartEvent(0);
    manager->LevelFinishEvent(2, "win");

    // The list is exact and starts with the line from start-up. The skin change is absent from it,
    // since it is kept only as a key.
    EXPECT_THAT(reporter.logs,
                ElementsAre("technical step=app_start first=True time_ms=0", "open_window id=garage",
                            "ab_group name=group_b action=add", "level_start lvl=2 type=default loc=paris",
                            "level_finish lvl=2 result=win type=default"));
    // Only a subset is required, as the updater may set further keys for the same events.
    EXPECT_THAT(reporter.keys,
                testing::IsSupersetOf({"last_window=garage", "ab_group=group_b", "skin_id=chestchar_1"}));
    EXPECT_EQ(Text(adapter.Last("ab_group").parameters, "ab_group_name"), "group_b");
}

TEST_F(AnalyticsManagerTest, TheFreePassOwnFormSendsTheEmptyTextForRewardZero) {
    Start();
    manager->FreePassEvent("open", 0);
    // The two forms share one event name but not their parameters: this one writes rewardNumber
    // and turns 0 into an empty text, while FreePass writes reward_number and keeps the 0.
    EXPECT_EQ(ToJsonText(adapter.Last("free_pass").parameters), R"({"action":"open","rewardNumber":""})");
    manager->FreePassEvent("take_reward", 3);
    EXPECT_EQ(ToJsonText(adapter.Last("free_pass").parameters), R"({"action":"take_reward","rewardNumber":3})");
    manager->FreePass("open", 0);
    EXPECT_EQ(ToJsonText(adapter.Last("free_pass").parameters), R"({"action":"open","reward_number":0})");
    manager->UpdateCar("speed", 2, 1.25f);
    EXPECT_EQ(ToJsonText(adapter.Last("update_car").parameters), R"({"ability":"speed","level":2,"value":1.25})");
}
