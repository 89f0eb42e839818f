/*
 * Tests the time tab against a clock moved by hand, and the crash tab against a reporter that
 * notes what it is sent. The time tab gathers an amount of seconds from buttons or typed text, and
 * "Rewind" adds that amount to the clock's shift; its clock texts are renewed by the clock's
 * second event. The crash tab sends two reports to the reporter, while its last button lets an
 * exception through to the caller.
 */
#include <stdexcept>

#include "cheat_test_fixture.h"
#include "features/cheats/crashlytics_cheat_tab.h"
#include "features/cheats/time_cheat_tab.h"
#include "monetization/crash/crashlytics_reporter.h"
#include "support/hand_clock.h"

namespace {

using namespace Quorrel::Cheats;

class TimeCheatTabTest : public CheatTest {
protected:
    TimeCheatTabTest() {
        // With a shift other than zero, adding to it and replacing it give different results.
        clock.shift = TimeSpan::FromSeconds(30);
        Engine::Services().BindInstance(std::shared_ptr<HandClock>(&clock, [](auto*) {}));
    }
    std::string Shown(const std::string& name) { return Panel().Find("Time", name)->text(); }

    HandClock clock;
};

TEST_F(TimeCheatTabTest, ChosenSecondsShiftTheClockOnTopOfItsShift) {
    Start<TimeCheatTab>();
    Press("Time", "Add Hour");
    Press("Time", "Add Hour");
    Press("Time", "Add Minute");
    // Two hours and a minute: 2 × 3600 + 60 = 7260.
    EXPECT_EQ(Shown("Time"), "7260");
    Press("Time", "Rewind");
    // The 30 seconds there were plus 7260. The chosen amount is kept after a rewind, so the second
    // press gives 7290 + 7260 = 14550.
    EXPECT_EQ(clock.shift.TotalSeconds(), 7290);
    Press("Time", "Rewind");
    EXPECT_EQ(clock.shift.TotalSeconds(), 14550) << "each rewind adds to the shift there is";

    Press("Time", "Clear");
    Press("Time", "Add Day");
    EXPECT_EQ(Shown("Time"), "86400");
    // Typed text replaces the 86400 gathered so far, and the buttons go on from it: 5 + 60 = 65.
    Panel().Find("Time", "Time")->setText("5");
    Press("Time", "Add Minute");
    EXPECT_EQ(Shown("Time"), "65");
    Press("Time", "Reset");
    EXPECT_EQ(clock.resets, 1);
}

TEST_F(TimeCheatTabTest, TheClockTextsFollowEverySecondTick) {
    Start<TimeCheatTab>();
    EXPECT_EQ(Shown("Unshifted"), "2026-12-29T08:00:00Z");
    // The unshifted time plus the 30 seconds set by the fixture.
    EXPECT_EQ(Shown("Current"), "2026-12-29T08:00:30Z");
    EXPECT_TRUE(Panel().Find("Time", "Real")->IsReadOnly());
    clock.now = clock.now + TimeSpan::FromSeconds(1);
    EXPECT_EQ(Shown("Unshifted"), "2026-12-29T08:00:00Z") << "not before the tick";
    // Moving `now` does not raise the event by itself; the test invokes it, and only then do the
    // texts change.
    clock.second.Invoke();
    EXPECT_EQ(Shown("Unshifted"), "2026-12-29T08:00:01Z");
    EXPECT_EQ(Shown("Current"), "2026-12-29T08:00:31Z");
}

/// Notes what the crash reporter was sent.
class NotingReporter final : public Object, public Analytics::ICrashlyticsReporter {
public:
    bool IsInitialized() const override { return true; }
    void SetUserId(const std::string&) override {}
    void SetKey(const std::string&, const std::string&) override {}
    void SetKey(const std::string&, int) override {}
    void SetKey(const std::string&, bool) override {}
    void SetKey(const std::string&, float) override {}
    void Log(const std::string& message) override { sent.push_back("log " + message); }
    // An `exception_ptr` can't be read directly, so it is rethrown to get at its message. An
    // exception of another type is not caught here and leaves the method.
    void RecordException(std::exception_ptr exception) override {
        try {
            std::rethrow_exception(exception);
        } catch (const InvalidOperationException& error) {
            sent.push_back(std::string("error ") + error.what());
        }
    }
    std::vector<std::string> sent;
};

TEST_F(CheatTest, CrashReportButtonsSendTheirTestReportsAndTheCrashIsLeftUncaught) {
    NotingReporter reporter;
    Engine::Services().BindInstance(std::shared_ptr<NotingReporter>(&reporter, [](auto*) {}));
    Start<CrashlyticsCheatTab>();
    Press("Crashlytics", "Log breadcrumb");
    Press("Crashlytics", "Record non-fatal");
    EXPECT_EQ(reporter.sent, (std::vector<std::string>{"log cheat_breadcrumb_test", "error cheat_non_fatal_test"}));
    // Caught by hand because the message is checked as well as the type. The failure line is
    // reached only if the button returns normally.
    try {
        Press("Crashlytics", "Force crash");
        ADD_FAILURE() << "the crash was caught";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "cheat_force_crash_test");
    }
}

}  // namespace
