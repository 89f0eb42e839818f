/*
 * Drives the game's clock service through start-up, ticks, shifts, pauses and restarts, and checks
 * which time source it ends up with and what it saves. The fixture holds one manual clock and one
 * preference store, while NewRun swaps in a fresh manager, so what a run saved is what the next
 * one starts from. Web time comes from a local test server over real HTTP, which is why those
 * tests wait in real time. The last test covers the reading of date headers alone.
 */
#include "services/time/time_manager.h"

#include <chrono>
#include <thread>

#include "common/events/observable_extensions.h"
#include "engine/core/clock.h"
#include "engine/device/device.h"
#include "engine/json/json_serializer.h"
#include "platform/http/curl_http_client.h"
#include "services/time/time_online.h"
#include "services/time/time_system_unasleep.h"
#include "support/engine_test.h"
#include "support/http_test_server.h"
#include "support/memory_preferences.h"

using testing::ElementsAre;
using Velmora::Time::DateTimeUnasleepData;
using Velmora::Time::PersistentData;
using Velmora::Time::TimeManager;
using Velmora::Time::TimeOnline;

namespace {

// 57 seconds short of the next minute, so the short runs of frames below cross no minute, hour or
// day by chance.
const DateTime Start(2026, 12, 29, 8, 5, 3, DateTimeKind::Utc);

class TimeManagerTest : public EngineTest {
protected:
    void SetUp() override {
        auto owned = std::make_unique<ManualClock>(Start);
        // Clock takes ownership below; the raw pointer lets tests move the time by hand. The
        // preference store is handled the same way.
        clock = owned.get();
        Clock::Install(std::move(owned));
        auto store = std::make_unique<MemoryPreferences>();
        preferences = store.get();
        Device::Install(std::move(store));
        Device::Install(std::make_unique<CurlHttpClient>());
    }
    void TearDown() override {
        // The manager goes first, while the clock, preferences and HTTP client it was started with
        // are still installed.
        manager.reset();
        Device::Uninstall();
        EngineTest::TearDown();
    }

    /// A new run of the game: a fresh clock service over the same preference store.
    TimeManager& NewRun(std::string timeUrl = "no-network") {
        // The new manager is built before the assignment destroys the old one. References returned
        // by an earlier NewRun dangle from here on.
        manager = std::make_unique<TimeManager>();
        manager->SetTimeUrl(std::move(timeUrl));
        // Listeners are added before Initialize, so events of the start-up are recorded too. The
        // list is not cleared between runs; tests clear it where they want later events alone. The
        // lambda keeps its own copy of the name because it outlives the loop.
        for (auto [event, name] : {std::pair{&manager->SecondTickAction(), "second"},
                                   {&manager->MinuteTickAction(), "minute"},
                                   {&manager->HourTickAction(), "hour"},
                                   {&manager->DayTickAction(), "day"},
                                   {&manager->NewDayAction(), "new day"}})
            Velmora::DisposableActions::AddListener(*event,
                                                    [this, name = std::string(name)] { events.push_back(name); });
        return *manager;
    }

    /// Runs frames, letting real time pass for the network, until the task ends.
    void AwaitReal(const AnyTask& task) {
        // The limit of 20,000 frames with a sleep of at least 1 ms means a stuck task is given up
        // after 20 seconds or more.
        for (int frame = 0; frame < 20'000 && !task.IsCompleted(); frame++) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion leaves just this helper, which keeps await_resume from being called on
        // an unfinished task.
        ASSERT_TRUE(task.IsCompleted());
        task.await_resume();
    }

    // Reads the saved text afresh, so it shows what the next run would find and throws if that
    // text cannot be read.
    PersistentData Stored() const {
        return JsonSerializer().Read<PersistentData>(preferences->GetString(TimeManager::PreferenceKey));
    }

    ManualClock* clock = nullptr;
    MemoryPreferences* preferences = nullptr;
    std::unique_ptr<TimeManager> manager;
    std::vector<std::string> events;
    HttpTestServer server;
};

TEST_F(TimeManagerTest, TrustsTheWebSitesDateFirst) {
    // The year 2000 is far from the manual clock's 2026, so the result shows which source was
    // used. The upper bound leaves about a minute for frames that run during the request.
    server.On("/", {.status = 200, .headers = {{"Date", "Tue, 29 Feb 2000 23:59:59 GMT"}}});
    TimeManager& time = NewRun(server.Url("/"));

    AwaitReal(time.Initialize());

    EXPECT_TRUE(time.IsTimeValidate());
    EXPECT_TRUE(time.IsTimeOnline());
    EXPECT_EQ(time.TimeProvider(), "Online");
    EXPECT_GE(time.UnshiftedDateTime(), DateTime(2000, 2, 29, 23, 59, 59));
    EXPECT_LT(time.UnshiftedDateTime(), DateTime(2000, 3, 1, 0, 1, 0));
    ASSERT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(server.Requests()[0].method, "HEAD");
    // The boot-clock anchor now holds the trusted time.
    auto anchor = JsonSerializer().Read<DateTimeUnasleepData>(Stored().DateTimeDatas.at("SystemUnasleep"));
    EXPECT_EQ(anchor.Time, DateTime(2000, 2, 29, 23, 59, 59));
}

TEST_F(TimeManagerTest, GivesUpOnTheWebAfterThreeFailedAttemptsAndCountsFromTheBootClock) {
    // Four ways to fail: an error status despite a good date, no date, a 29 February in a year
    // without one, and a dropped connection.
    server.On("/error", {.status = 503, .headers = {{"Date", "Tue, 29 Feb 2000 23:59:59 GMT"}}});
    server.On("/undated", {.status = 200});
    server.On("/misdated", {.status = 200, .headers = {{"Date", "Thu, 29 Feb 2001 23:59:59 GMT"}}});
    server.On("/hangup", {.fault = TestReply::Fault::CloseBeforeAnswer});
    for (const char* path : {"/error", "/undated", "/misdated", "/hangup"}) {
        // The server's count runs on across the loop, so the attempts of one run are the
        // difference.
        const int before = server.RequestCount();
        TimeManager& time = NewRun(server.Url(path));

        AwaitReal(time.Initialize());

        EXPECT_EQ(server.RequestCount() - before, 3) << path;
        EXPECT_FALSE(time.IsTimeOnline()) << path;
        EXPECT_EQ(time.TimeProvider(), "SystemUnasleep") << path;
        EXPECT_LT(time.UnshiftedDateTime() - clock->UtcNow(), TimeSpan::FromMinutes(1)) << path;
    }
}

TEST_F(TimeManagerTest, WithoutNetworkStartsAtOnce) {
    // Neither awaited nor stepped: the task has to be complete when Initialize returns.
    Task<> start = NewRun().Initialize();

    EXPECT_TRUE(start.IsCompleted());
    EXPECT_EQ(manager->TimeProvider(), "SystemUnasleep");
}

TEST_F(TimeManagerTest, ADeviceDateMovedOnWhileClosedDoesNotMoveTheClock) {
    Await(NewRun().Initialize());
    manager->OnQuit();
    // Closed for an hour of real time, during which the player moves the device's date on by three days.
    clock->Advance(TimeSpan::FromHours(1));
    clock->SetUtc(clock->UtcNow() + TimeSpan::FromDays(3));

    TimeManager& time = NewRun();
    Await(time.Initialize());

    EXPECT_EQ(time.TimeProvider(), "SystemUnasleep");
    EXPECT_LT(time.UnshiftedDateTime() - (Start + TimeSpan::FromHours(1)), TimeSpan::FromSeconds(1));
    // And the anchor it keeps for the next start is still the trusted one.
    auto anchor = JsonSerializer().Read<DateTimeUnasleepData>(Stored().DateTimeDatas.at("SystemUnasleep"));
    EXPECT_LT(anchor.Time - (Start + TimeSpan::FromHours(1)), TimeSpan::FromSeconds(1));
}

TEST_F(TimeManagerTest, AfterADeviceRestartTheClockGoesOnFromWhereTheGameLastStoppedNotFromItsStart) {
    for (const bool quit : {true, false}) {
        Await(NewRun().Initialize());
        const DateTime started = manager->UnshiftedDateTime();
        // 600 frames are about ten seconds. Without them the stop and the start of the run would
        // be the same moment, and the test could not tell which one was resumed.
        Step(600);
        const DateTime stopped = manager->UnshiftedDateTime();
        ASSERT_NEAR((stopped - started).TotalSeconds(), 10, 0.1);
        if (quit)
            manager->OnQuit();
        else
            manager->OnPause();  // and closed from the background
        // The device restarts: its boot clock begins again, below the anchor.
        auto restarted = std::make_unique<ManualClock>(clock->UtcNow());
        clock = restarted.get();
        Clock::Install(std::move(restarted));

        TimeManager& time = NewRun();
        Await(time.Initialize());

        EXPECT_EQ(time.TimeProvider(), "SystemUnasleep");
        // Start-up without a network needs no frame, so the time can be compared exactly.
        EXPECT_EQ(time.UnshiftedDateTime(), stopped) << (quit ? "quit" : "paused");
    }
}

TEST_F(TimeManagerTest, AnUnreadableRecordIsLoggedAndReplaced) {
    // Broken syntax, a sound object with a Shift that is no time span, and an array in place of an
    // object. After each, start-up succeeds with no shift and leaves a readable record.
    for (const char* stored : {"{not json", R"({"Shift":"soon"})", "[]"}) {
        preferences->SetString(TimeManager::PreferenceKey, stored);

        Task<> start = NewRun().Initialize();

        EXPECT_EQ(start.Status(), TaskStatus::Succeeded) << stored;
        EXPECT_TRUE(log.Contains("cannot be read")) << stored;
        EXPECT_EQ(manager->Shift(), TimeSpan()) << stored;
        EXPECT_NO_THROW(Stored()) << stored;
    }
}

TEST_F(TimeManagerTest, AFirstStartBeginsANewDayAndHasBeenOfflineForNoTime) {
    Await(NewRun().Initialize());

    EXPECT_EQ(std::ranges::count(events, "new day"), 1);
    EXPECT_NEAR(manager->SecondsOffline(), 0, 1);
    EXPECT_EQ(Stored().NextMidNightData, DateTime(2026, 12, 30));
}

TEST_F(TimeManagerTest, ShiftsAnnounceWhatChangedAndNewDaysOnlyForward) {
    // At 00:30 a whole day forward keeps hour and minute, so just the day changes. An hour back
    // gives 23:30 on the 28th: hour and day change, but no new day begins.
    clock->SetUtc(DateTime(2026, 12, 29, 0, 30, 0, DateTimeKind::Utc));
    Await(NewRun().Initialize());

    events.clear();
    manager->SetShift(TimeSpan::FromDays(1));
    EXPECT_THAT(events, ElementsAre("day", "new day"));

    // Makes the next run a first start again, without the shift and the midnight saved above.
    preferences->DeleteAll();
    Await(NewRun().Initialize());
    events.clear();
    manager->SetShift(-TimeSpan::FromHours(1));
    EXPECT_THAT(events, ElementsAre("hour", "day"));
    // Counted to the midnight already set, the start of the 30th: from 23:30 on the 28th that is
    // 24 hours and 30 minutes, not the half hour to the nearest one.
    EXPECT_EQ(manager->TimeToMidnight(), TimeSpan::FromMinutes(24 * 60 + 30));
    EXPECT_EQ(manager->CurrentDateTime(), DateTime(2026, 12, 28, 23, 30, 0));

    manager->Reset();
    // Cleared after Reset, so the new day seen below comes from the frame that follows.
    events.clear();
    Step();
    EXPECT_THAT(events, testing::Contains("new day"));
    EXPECT_EQ(manager->Data().NextMidNightData, DateTime(2026, 12, 30));
}

TEST_F(TimeManagerTest, MovesOnByRealFrameTimeAndAnnouncesEachSecondOnce) {
    Await(NewRun().Initialize());
    const DateTime before = manager->UnshiftedDateTime();
    events.clear();

    // 120 frames are about two seconds, hence exactly two "second" events.
    Step(120);

    EXPECT_NEAR((manager->UnshiftedDateTime() - before).TotalSeconds(), 2, 0.05);
    EXPECT_EQ(std::ranges::count(events, "second"), 2);
}

TEST_F(TimeManagerTest, PausesAreMeasuredAndTheFrameAfterAResumeIsNotPlayTime) {
    std::vector<bool> pauses;
    TimeManager& time = NewRun();
    Velmora::DisposableActions::AddListener<bool>(time.OnPauseEvent(),
                                                  [&](const bool& paused) { pauses.push_back(paused); });
    time.OnPause();  // before start-up: ignored
    Await(time.Initialize());

    // Step moves the clock on by a frame, and Tick then lets the manager count it as play time.
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; i++) Step(), time.Tick();
    };
    play(60);
    const float played = time.GlobalGameTime();
    EXPECT_NEAR(played, 1, 0.05);
    time.OnPause();
    // 30 frames are the half second later expected of TimeInLastPause.
    Step(30);  // the clock still runs while the game is away
    time.OnUnpause();
    // The first Tick after a resume adds nothing, so time spent away does not count as play; the
    // second adds again.
    play(1);
    EXPECT_EQ(time.GlobalGameTime(), played);
    play(1);
    EXPECT_GT(time.GlobalGameTime(), played);
    EXPECT_NEAR(time.TimeInLastPause(), 0.5, 0.05);
    EXPECT_THAT(pauses, ElementsAre(true, false));

    time.SetShift(TimeSpan::FromHours(5));
    time.OnQuit();
    // The quit time is saved without the five-hour shift.
    EXPECT_EQ(Stored().LastQuitDateTime, time.UnshiftedDateTime());
}

TEST(TimeOnlineDate, ReadsTheFixedPositionsOfAnHttpDate) {
    // The weekday is not checked, an unknown month counts as January and the closing GMT may be
    // absent, but seconds may not. Days and hours outside the calendar give no date. In ?999 the
    // question mark lies 15 past '0', making the year 15999, beyond DateTime's range. One header
    // is split into two literals so that the digits after \xd2 are not taken into the escape.
    for (auto [header, expected] : {
             std::pair<const char*, std::optional<DateTime>>{"Tue, 29 Feb 2000 23:59:59 GMT",
                                                             DateTime(2000, 2, 29, 23, 59, 59)},
             {"Thu, 29 Feb 2001 23:59:59 GMT", std::nullopt},
             {"Sat, 01 Jan 2000 00:00:00 GMT", DateTime(2000, 1, 1)},
             {"Sat, 01 Xyz 2000 00:00:00 GMT", DateTime(2000, 1, 1)},
             {"Wed, 31 Dec 2026 12:34:56 GMT", DateTime(2026, 12, 31, 12, 34, 56)},
             {"Tue, 31 Nov 2026 12:34:56 GMT", std::nullopt},
             {"Tue, 10 Nov 2026 25:00:00 GMT", std::nullopt},
             {"Tue, 10 Nov 2026 10:00:00", DateTime(2026, 11, 10, 10, 0, 0)},
             {"Tue, 10 Nov 2026 10:00", std::nullopt},
             {"", std::nullopt},
             // Letters read as digits past 9 can make a year the calendar does not have.
             {"Thu, 29 Fa\x9e\xdf\xcd\xd2"
              "24 23:59:59 GMT",
              std::nullopt},
             {"Thu, 01 Jan ?999 00:00:00 GMT", std::nullopt},
         })
        EXPECT_EQ(TimeOnline::ParseDate(header), expected) << header;
}

}  // namespace
