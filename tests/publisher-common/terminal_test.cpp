/*
 * Runs small real programs through a queue of scheduled commands and checks what the listeners
 * hear, how failures end the run and how arguments are split. Commands are scheduled first, then
 * Run works through them in order and reports output, errors and an outcome to the tracked
 * listeners. A terminal built with false carries on after a failure, while the default one throws
 * and keeps its queue. The programs come from a Unix-like system, with /bin/sh, echo, touch and
 * pwd.
 */
#include "publisher-common/terminal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/exceptions.h"
#include "support/temporary_folder.h"

using namespace Corvane::Common;

namespace {

/// What the listeners heard, in order.
struct Heard {
    std::vector<std::string> calls;

    // The listeners capture this, so a Heard must stay alive and in place until the terminal has
    // run. Returns what Track returns, to allow chaining.
    Terminal& On(Terminal& terminal) {
        return terminal.Track([this](const std::string& text) { calls.push_back("log:" + text); },
                              [this](const std::string& text) { calls.push_back("error:" + text); },
                              [this](bool success) { calls.push_back(success ? "complete:true" : "complete:false"); });
    }
};

TEST(TerminalTest, ListenersHearTrimmedOutputWithoutEmptyLinesThenTheOutcome) {
    struct Case {
        const char* script;
        std::vector<std::string> calls;
    };
    // In the second case four lines are printed, two of them blank. Each line is trimmed and the
    // blank ones dropped, so "first" and "second" arrive in one call, each with a newline,
    // followed by the errors and then the outcome. Empty output makes no call, as the first case
    // shows.
    for (const Case& each : {Case{"true", {"complete:true"}},
                             Case{"printf '  first  \\n\\n   \\n\\tsecond'; printf ' oops \\n' >&2",
                                  {"log:first\nsecond\n", "error:oops\n", "complete:true"}},
                             Case{"echo only-errors >&2; exit 3", {"error:only-errors\n", "complete:false"}}}) {
        Heard heard;
        // With false, the exit code 3 of the last case is reported as complete:false and does not
        // throw.
        Terminal terminal(false);
        heard.On(terminal);
        terminal.Schedule("/bin/sh", fmt::format("-c \"{}\"", each.script), "").Run();
        EXPECT_EQ(heard.calls, each.calls) << each.script;
    }
}

TEST(TerminalTest, AFailingProgramStopsTheRunWithATwoLinePanicAndKeepsTheQueue) {
    TemporaryFolder folder;
    Heard heard;
    Terminal terminal;
    heard.On(terminal);
    // The second command would create a file in the folder, so the missing file below proves that
    // it never ran.
    terminal.Schedule("/bin/sh", "-c \"exit 2\"", "").Schedule("touch", "after", folder.Path().string());
    try {
        terminal.Run();
        ADD_FAILURE() << "the run went on";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "[PANIC]: Process [/bin/sh -c \"exit 2\"]\n[PANIC]: Exited with code [2]");
    }
    // The failed outcome is heard even though Run throws, so the listeners are told before the
    // exception leaves it.
    EXPECT_EQ(heard.calls, std::vector<std::string>{"complete:false"});
    EXPECT_FALSE(std::filesystem::exists(folder / "after"));
    // The failed command stays queued together with the one after it.
    EXPECT_EQ(terminal.Scheduled(), 2u);
}

TEST(TerminalTest, WithoutThrowingAProgramThatCannotStartIsSkipped) {
    TemporaryFolder folder;
    Heard heard;
    Terminal terminal(false);
    heard.On(terminal);
    terminal.Schedule("no-such-program-anywhere", "", "").Schedule("pwd", "", folder.Path().string()).Run();
    // The program that cannot start makes no call at all, not even complete:false; both entries
    // come from pwd.
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"log:" + folder.Path().string() + "\n", "complete:true"}));
    EXPECT_EQ(terminal.Scheduled(), 0u);

    // Once run, the queue and the listeners are gone.
    terminal.Schedule("true", "", "").Run();
    // The count stays at the 2 calls of the first run, so this run reached no listener.
    EXPECT_EQ(heard.calls.size(), 2u);

    Terminal throwing;
    throwing.Schedule("no-such-program-anywhere", "", "");
    EXPECT_THROW(throwing.Run(), Exception);
}

TEST(TerminalTest, ArgumentsReachTheProgramAsTheyAreWithoutAShell) {
    TemporaryFolder folder;
    std::string output;
    Terminal terminal;
    terminal.Track([&](const std::string& text) { output += text; }, {}, {});
    // The quoted part becomes one argument with its semicolon, the escaped quotes stay as
    // characters, and $HOME and the backquotes are not expanded. The echo program then joins its
    // arguments with single spaces.
    terminal.Schedule("echo", "\"a; touch hacked\" $HOME `id` \\\"quoted\\\"", folder.Path().string()).Run();
    EXPECT_EQ(output, "a; touch hacked $HOME `id` \"quoted\"\n");
    // The folder was the working directory, so a touch started by a shell would have left a file
    // here.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(TerminalTest, ScheduleIfAsksOnceAndAddsOnlyWhenTold) {
    int asked = 0;
    Terminal terminal;
    // The condition is false on the first call and true on the second. A final count of 2 shows
    // that each ScheduleIf asked exactly once.
    terminal.ScheduleIf([&] { return ++asked > 1; }, "true", "", "");
    EXPECT_EQ(terminal.Scheduled(), 0u);
    terminal.ScheduleIf([&] { return ++asked > 1; }, "true", "", "");
    EXPECT_EQ(terminal.Scheduled(), 1u);
    EXPECT_EQ(asked, 2);
}

// Kept at namespace scope because a plain function cannot capture; the test resets it before use.
int completions = 0;
void CountCompletion(bool) {
    ++completions;
}

TEST(TerminalTest, TheSamePlainListenerIsKeptOnce) {
    completions = 0;
    Terminal terminal;
    // Pointers to the same function compare equal, which closures in general do not offer, so the
    // second Track can be recognised as a repeat. The empty listeners are accepted and skipped.
    terminal.Track({}, {}, CountCompletion).Track({}, {}, CountCompletion).Schedule("true", "", "").Run();
    EXPECT_EQ(completions, 1);
}

}  // namespace
