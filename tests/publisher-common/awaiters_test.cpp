#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "publisher-common/async/async_barrier.h"
#include "publisher-common/async/resource_request_task.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

using namespace Corvane::Common::Async;
using Awaiters::AsyncAwaiter;

struct LevelList {
    std::vector<int> Levels;
    BOOST_DESCRIBE_CLASS(LevelList, (), (Levels), (), ())
};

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

Task<std::shared_ptr<const LevelList>> ReadLevels(AssetHandle load) {
    co_return co_await Wrappers::ToTask<LevelList>(std::move(load));
}

TEST_F(AwaitersTest, AnAssetLoadIsAwaitedForItsDocumentReadAsTheAskedType) {
    TemporaryFolder folder;
    Resources::Current().SetRoot(folder.Path());
    folder.Write("levels.json", R"({"Levels": [1, 2]})");
    folder.Write("words.json", R"({"Levels": "many"})");
    Addressables& addressables = Addressables::Current();

    Task<std::shared_ptr<const LevelList>> levels = ReadLevels(addressables.Load({"levels", "levels"}));
    Task<std::shared_ptr<const LevelList>> words = ReadLevels(addressables.Load({"words", "words"}));
    EXPECT_FALSE(levels.IsCompleted());
    ASSERT_NE(Await(levels), nullptr);
    EXPECT_THAT(levels.Result()->Levels, testing::ElementsAre(1, 2));
    EXPECT_EQ(Await(words), nullptr);
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::StartsWith("InvalidCastException: The asset [words] is not a LevelList"));
}

}  // namespace
