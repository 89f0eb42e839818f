#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "publisher-common/async/async_barrier.h"
#include "support/engine_test.h"

using namespace Corvane::Common::Async;
using Awaiters::AsyncAwaiter;

namespace {

class AwaitersTest : public EngineTest {};

Task<int> Twice(AsyncAwaiter<int> awaiter) {
    co_return 2 * co_await awaiter;
}

TEST_F(AwaitersTest, AnAwaiterGivesTheValueOrTheDefaultAfterALoggedFailure) {
    TaskCompletionSource<int> answer, broken, cancelled;
    Task<int> doubled = Twice(AsyncAwaiter<int>(answer.GetTask()));
    AsyncAwaiter<int> failing(broken.GetTask());
    AsyncAwaiter<int> quiet(cancelled.GetTask());
    int ran = 0;
    failing.OnCompleted([&] { ++ran; });
    EXPECT_FALSE(failing.IsCompleted());
    EXPECT_THROW(failing.GetResult(), InvalidOperationException);

    answer.TrySetResult(21);
    broken.TrySetException(std::make_exception_ptr(InvalidOperationException("lost")));
    cancelled.TrySetCanceled();
    EXPECT_EQ(Await(doubled), 42);
    EXPECT_EQ(failing.GetResult(), 0);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(quiet.GetResult(), 0);
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"InvalidOperationException: lost"});
}

Task<> PassThrough(const Barriers::AsyncBarrier& barrier, bool& passed) {
    co_await barrier;
    passed = true;
}

TEST_F(AwaitersTest, AwaitingABarrierResumesAtOnceOrWithinAPollAfterUnlock) {
    Barriers::AsyncBarrier barrier;
    bool passed = false;
    PassThrough(barrier, passed);
    EXPECT_TRUE(passed);

    barrier.Lock();
    passed = false;
    PassThrough(barrier, passed);
    Step(3);
    EXPECT_FALSE(passed);
    barrier.Unlock();
    Step(2);
    EXPECT_TRUE(passed);
}

}  // namespace
