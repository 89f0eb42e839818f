/*
 * Checks that a worker thread runs its jobs in order, passes a job's exception to the waiting
 * caller and empties its queue before it is destroyed.
 */
#include "engine/core/worker_thread.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

TEST(WorkerThread, RunsJobsInTheirOrderOffTheCallersThreadAndWaitRethrowsAFailureAfterTheRestRan) {
    WorkerThread worker;
    std::vector<int> done;
    std::thread::id ranOn;
    worker.Run([&] { ranOn = std::this_thread::get_id(); });
    for (int i = 0; i < 5; i++) worker.Run([&done, i] { done.push_back(i); });
    worker.Run([] { throw std::runtime_error("disk gone"); });
    worker.Run([&] { done.push_back(5); });
    // `Wait` also makes it sound to read `done` and `ranOn` here without a lock.
    EXPECT_THROW(worker.Wait(), std::runtime_error);
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(worker.Busy());
    EXPECT_NO_THROW(worker.Wait()) << "a failure is given once";
}

TEST(WorkerThread, EndsOnlyAfterTheJobsItWasGiven) {
    std::vector<int> done;
    {
        // The inner block ends the worker before `done` is read and before it goes away.
        WorkerThread worker;
        for (int i = 0; i < 100; i++) worker.Run([&done, i] { done.push_back(i); });
    }
    EXPECT_EQ(done.size(), 100u);
}
