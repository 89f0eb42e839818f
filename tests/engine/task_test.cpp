/*
 * Pins down how coroutine tasks start, finish, fail and get cancelled. Small coroutines and
 * completion sources produce the tasks, and the tests read their state between calls to Step,
 * which runs frames one by one, so the checks fall at known frames. Setting a source on the main
 * thread resumes its waiter at once, while setting it from a worker leaves the waiter for the next
 * frame.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/async/task.h"
#include "engine/async/task_completion_source.h"
#include "engine/async/wait.h"
#include "engine/core/exceptions.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

Task<int> Doubled(Task<int> input) {
    co_return 2 * co_await input;
}

Task<> FailLater() {
    // Waiting a frame first makes the exception come out of a later Step and not out of the call
    // itself.
    co_await NextFrame();
    throw ArgumentException("bad fare");
}

/// A service-like object whose member tasks end with it.
struct Meter : Object {
    int ticks = 0;
    Task<> Run() {
        for (;;) {
            co_await NextFrame();
            ticks++;
        }
    }
};

}  // namespace

class TaskTest : public EngineTest {};

TEST_F(TaskTest, StartsAtOnceAndGivesItsResultToThoseWhoAwaitIt) {
    TaskCompletionSource<int> source;
    Task<int> doubled = Doubled(source.GetTask());
    EXPECT_FALSE(doubled.IsCompleted());
    EXPECT_THROW(doubled.Result(), InvalidOperationException);
    EXPECT_TRUE(source.TrySetResult(21));
    EXPECT_FALSE(source.TrySetResult(5)) << "only the first outcome counts";
    // No Step is needed: setting 21 on the main thread runs Doubled on to 2 * 21 = 42 within
    // TrySetResult.
    EXPECT_EQ(doubled.Result(), 42);
    EXPECT_EQ(Await(TaskFromResult(std::string("fare"))), "fare");
    EXPECT_TRUE(CompletedTask().IsCompleted());
}

TEST_F(TaskTest, AFailureGoesToWhoeverAwaitsItAndIsLoggedOnlyWhenNobodyDoes) {
    Task<> failing = FailLater();
    Step();
    EXPECT_EQ(failing.Status(), TaskStatus::Faulted);
    EXPECT_THROW(failing.Result(), ArgumentException);
    // Result has handed the failure over, so nothing is logged; the task dropped below has no
    // reader, and its error reaches the log.
    EXPECT_TRUE(log.TakeErrors().empty());

    (void)FailLater();
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("bad fare")));
}

TEST_F(TaskTest, WhenAllAndWhenAnyLeaveTheOthersRunning) {
    TaskCompletionSource<> a, b, c;
    Task<> all = WhenAll({a.GetTask(), b.GetTask()});
    Task<int> any = WhenAny({a.GetTask(), c.GetTask()});
    c.TrySetResult();
    // WhenAny gives the position of the task that ended first: c stands second in the list, so 1.
    EXPECT_EQ(any.Result(), 1);
    EXPECT_FALSE(all.IsCompleted());
    a.TrySetResult();
    b.TrySetResult();
    EXPECT_EQ(all.Status(), TaskStatus::Succeeded);

    TaskCompletionSource<> slow, broken;
    Task<> failed = WhenAll({slow.GetTask(), broken.GetTask()});
    broken.TrySetException(std::make_exception_ptr(KeyNotFoundException("no route")));
    EXPECT_EQ(failed.Status(), TaskStatus::Faulted) << "one failure ends the whole at once";
    EXPECT_FALSE(slow.GetTask().IsCompleted());
    EXPECT_THROW(failed.Result(), KeyNotFoundException);

    Task<int> first = WhenAny({ToTask(Seconds(1)), ToTask(NextFrame())});
    EXPECT_EQ(Await(first), 1);
    // With nothing to wait for, WhenAll is done at once.
    EXPECT_TRUE(WhenAll({}).IsCompleted());
}

TEST_F(TaskTest, CancelledTasksEndWithACancellationThatIsNotLogged) {
    Task<> waiting = ToTask(Seconds(10));
    waiting.Cancel();
    EXPECT_EQ(waiting.Status(), TaskStatus::Canceled);
    EXPECT_THROW(waiting.Result(), OperationCanceledException);
    TaskCompletionSource<> source;
    source.TrySetCanceled();
    EXPECT_EQ(source.GetTask().Status(), TaskStatus::Canceled);
    TaskCompletionSource<int> dropped;
    // The handle from GetTask shares its state with the source, so cancelling it closes the source
    // too.
    dropped.GetTask().Cancel();
    EXPECT_FALSE(dropped.TrySetResult(3)) << "a result that comes after the task was cancelled does not count";
    Step();
}

TEST_F(TaskTest, AMemberTaskEndsWithItsObject) {
    auto meter = std::make_unique<Meter>();
    Task<> running = meter->Run();
    Step(3);
    // Run awaits before it counts, so three frames give three ticks and the start gives none.
    EXPECT_EQ(meter->ticks, 3);
    meter.reset();
    Step(2);
    EXPECT_EQ(running.Status(), TaskStatus::Canceled);
}

TEST_F(TaskTest, ACompletionSourceSetOnAnotherThreadResumesOnTheMainOneNextFrame) {
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    // The lambda takes what it needs as parameters, which the coroutine frame keeps; captures
    // would stay behind in the closure.
    auto waiter = [](Task<int> task, std::thread::id& where) -> Task<int> {
        const int value = co_await task;
        where = std::this_thread::get_id();
        co_return value;
    };
    Task<int> waiting = waiter(source.GetTask(), resumedOn);
    bool setOnWorker = false;
    // The join lets the worker finish before setOnWorker is read; without it the two threads would
    // race.
    std::thread([&] { setOnWorker = source.TrySetResult(7); }).join();
    EXPECT_TRUE(setOnWorker);
    EXPECT_FALSE(waiting.IsCompleted()) << "it waits for the main thread";
    Step();
    EXPECT_EQ(waiting.Result(), 7);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_TRUE(MainThread::IsCurrent());
}
