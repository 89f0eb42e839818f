/*
 * Drives the task helpers frame by frame and checks how each wait ends: by its condition, its time
 * limit, a cancelled token or a failure. Most tests start a wait, step the engine to just before
 * and just after a limit, and read the status in between. Where no step stands between a trigger
 * and its check, the wait has to end inside the triggering call itself. The last two tests cover
 * linked tokens and the barrier.
 */
#include "publisher-common/async/tasks.h"

#include "publisher-common/async/async_barrier.h"

#include "support/engine_test.h"

using namespace Corvane::Common::Async;
using testing::HasSubstr;

namespace {

class TasksTest : public EngineTest {};

TEST_F(TasksTest, AWaitWhoseConditionIsAlreadyOverEndsAtOnceWhateverTheTokenSays) {
    CancellationTokenSource cancelled;
    cancelled.Cancel();
    // The condition is looked at before the token and the limit: a cancelled token and a zero
    // TimeSpan would otherwise end this wait as cancelled or timed out.
    EXPECT_EQ(Tasks::WaitWhile([] { return false; }, TimeSpan(), cancelled.Token()).Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Tasks::WaitUntil([] { return true; }, cancelled.Token()).Status(), TaskStatus::Succeeded);
}

TEST_F(TasksTest, AWaitPastItsLimitFailsWithTheLimitInItsMessage) {
    Task<> wait = Tasks::WaitWhile([] { return true; }, TimeSpan::FromSeconds(1));
    StepSeconds(0.9f);
    EXPECT_FALSE(wait.IsCompleted());
    // 0.9 s plus 0.2 s makes 1.1 s, just past the limit of 1 s.
    StepSeconds(0.2f);
    ASSERT_EQ(wait.Status(), TaskStatus::Faulted);
    EXPECT_EQ(MessageOf(wait.Error()), "[WaitWhile]: Timeout threshold [00:00:01] reached");

    // The OrTimeout forms succeed with an outcome that says how the wait ended, where the plain
    // forms end faulted or cancelled.
    Task<WaitOutcome> timed = Tasks::WaitWhileOrTimeout([] { return true; }, TimeSpan::FromSeconds(1.5));
    CancellationTokenSource source;
    Task<WaitOutcome> cancelled = Tasks::WaitUntilOrTimeout([] { return false; }, Tasks::Infinite, source.Token());
    Task<> forever = Tasks::WaitUntil([] { return false; }, source.Token());
    StepSeconds(0.5f);
    source.Cancel();
    // The steps add up to 1.6 s, past the 1.5 s limit of the first wait. It was given no token, so
    // the cancellation at 0.5 s does not touch it.
    StepSeconds(1.1f);
    EXPECT_TRUE(Await(timed).IsTimeout);
    EXPECT_FALSE(timed.Result().IsCancelled);
    EXPECT_TRUE(Await(cancelled).IsCancelled);
    EXPECT_FALSE(cancelled.Result().IsTimeout);
    EXPECT_EQ(forever.Status(), TaskStatus::Canceled);
}

TEST_F(TasksTest, WithCancellationEndsAWaitAtOnceButKeepsAnOutcomeThatCameFirst) {
    TaskCompletionSource<int> answer, failed;
    failed.TrySetException(std::make_exception_ptr(InvalidOperationException("broken")));
    CancellationTokenSource source;
    source.Cancel();
    // The task has already failed and the token is already cancelled when the call is made. The
    // failure wins, so an error is not hidden behind a cancellation.
    Task<int> late = Tasks::WithCancellation(failed.GetTask(), source.Token());
    ASSERT_EQ(late.Status(), TaskStatus::Faulted);
    EXPECT_THAT(MessageOf(late.Error()), HasSubstr("broken"));

    CancellationTokenSource live;
    Task<int> running = Tasks::WithCancellation(answer.GetTask(), live.Token());
    Step();
    EXPECT_FALSE(running.IsCompleted());
    live.Cancel();
    // No frame passes after Cancel, so the wait must end within that call, although the answer it
    // waits for never comes.
    EXPECT_EQ(running.Status(), TaskStatus::Canceled);

    TaskCompletionSource<int> quick;
    // The source is a temporary that is gone after this statement. Its token was never cancelled,
    // so the result still has to come through.
    Task<int> answered = Tasks::WithCancellation(quick.GetTask(), CancellationTokenSource().Token());
    quick.TrySetResult(7);
    EXPECT_EQ(Await(answered), 7);
}

TEST_F(TasksTest, PrimaryOrSecondaryTakesThePrimaryOnlyWhenItEndsInTime) {
    TaskCompletionSource<int> primary, secondary;
    secondary.TrySetResult(2);
    Task<int> choice = Tasks::PrimaryOrSecondary(primary.GetTask(), secondary.GetTask(), TimeSpan::FromSeconds(1));
    Step();
    primary.TrySetException(std::make_exception_ptr(InvalidOperationException("primary broke")));
    // Failing within the limit counts as ending in time: the error is passed on, although the
    // secondary already holds 2.
    ASSERT_EQ(choice.Status(), TaskStatus::Faulted);
    EXPECT_THAT(MessageOf(choice.Error()), HasSubstr("primary broke"));

    TaskCompletionSource<int> silent;
    Task<int> slow = Tasks::PrimaryOrSecondary(silent.GetTask(), secondary.GetTask(), TimeSpan::FromSeconds(1));
    StepSeconds(0.9f);
    EXPECT_FALSE(slow.IsCompleted());
    StepSeconds(0.2f);
    // At 1.1 s the primary is still silent after its 1 s, so the secondary's value is taken.
    EXPECT_EQ(Await(slow), 2);

    CancellationTokenSource cancelled;
    cancelled.Cancel();
    // The limit is infinite and the primary never ends, so the cancelled token is what ends the
    // wait. It leads to the secondary's value, not to a cancelled task.
    EXPECT_EQ(
        Await(Tasks::PrimaryOrSecondary(silent.GetTask(), secondary.GetTask(), Tasks::Infinite, cancelled.Token())), 2);
}

TEST_F(TasksTest, CatchLogsFailuresButNotCancellations) {
    TaskCompletionSource<int> failing, cancelled;
    Task<int> failed = Tasks::Catch(failing.GetTask());
    Task<int> quiet = Tasks::Catch(cancelled.GetTask());
    failing.TrySetException(std::make_exception_ptr(InvalidOperationException("lost")));
    cancelled.TrySetCanceled();

    // A caught task still completes, with the default value of its type, which is 0 for int.
    EXPECT_EQ(Await(failed), 0);
    EXPECT_EQ(Await(quiet), 0);
    // The single entry belongs to the failure; the cancelled task has added none.
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"InvalidOperationException: lost"});
}

TEST_F(TasksTest, ALinkedTokenIsCancelledByEitherOfItsTwo) {
    // Each round cancels one of the two sources and leaves the other alone, so neither side of the
    // link can be missed.
    for (int which : {0, 1}) {
        CancellationTokenSource first, second;
        CancellationToken linked = LinkTo(first.Token(), second.Token());
        EXPECT_FALSE(linked.IsCancellationRequested());
        (which == 0 ? first : second).Cancel();
        EXPECT_TRUE(linked.IsCancellationRequested()) << which;
    }
    // Two default tokens can be linked as well, and the result is not cancelled.
    EXPECT_FALSE(LinkTo({}, {}).IsCancellationRequested());
}

TEST_F(TasksTest, ABarrierLetsWaitersThroughOnceUnlocked) {
    Barriers::AsyncBarrier barrier;
    // A new barrier starts unlocked, so passing it needs no frame.
    EXPECT_TRUE(barrier.Pass().IsCompleted());
    barrier.Lock();
    Task<> waiting = barrier.Pass();
    Step(3);
    EXPECT_FALSE(waiting.IsCompleted());
    barrier.Unlock();
    // The waiter is given two frames after Unlock; the test does not require it to go on inside
    // that call.
    Step(2);
    EXPECT_TRUE(waiting.IsCompleted());
}

}  // namespace
