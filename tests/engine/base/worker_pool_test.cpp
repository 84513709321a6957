/*
 * Checks when a worker pool runs its jobs, when it counts as idle and which jobs it drops. What
 * the jobs capture is declared ahead of the pool in each test, so it is still there while the
 * pool's destructor deals with them.
 */
#include "engine/base/worker_pool.h"

#include <atomic>
#include <latch>
#include <thread>

#include <gtest/gtest.h>

#include "support/wait_until.h"

namespace engine {
namespace {

TEST(WorkerPool, IsIdleOnlyAfterJobsAndTheirFollowUpsEvenWhenSomeThrow) {
    std::atomic<int> finished = 0;
    WorkerPool pool;
    for (int i = 0; i < 200; ++i) {
        pool.Post([&, i] {
            // The follow-up is posted before the job may throw, as jobs 0 and 100 do, so all 200
            // have to be counted.
            pool.Post([&] { ++finished; });
            if (i % 100 == 0) throw std::runtime_error("thrown on purpose");
        });
    }
    pool.WaitIdle();
    EXPECT_EQ(finished, 200);
}

TEST(WorkerPool, ASlowJobDoesNotHoldUpTheNext) {
    std::latch released(1);
    std::atomic<bool> nextRan = false;
    WorkerPool pool;
    pool.Post([&] { released.wait(); });
    pool.Post([&] { nextRan = true; });
    EXPECT_TRUE(support::WaitUntil([&] { return nextRan.load(); }));
    EXPECT_FALSE(pool.IsIdle());
    // Destroying the pool waits for a running job, so the test would hang without this.
    released.count_down();
}

TEST(WorkerPool, BeginsNoJobWhileHeldAndDropsThemIfNeverReleased) {
    std::atomic<int> ran = 0;
    {
        WorkerPool pool;
        pool.Hold();
        pool.Post([&] { ++ran; });
        // Gives a job that was wrongly begun the time to show itself.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        EXPECT_EQ(ran, 0);
        EXPECT_FALSE(pool.IsIdle());
        pool.Release();
        pool.WaitIdle();
        EXPECT_EQ(ran, 1);

        // Held again with its thread already running.
        pool.Hold();
        pool.Post([&] { ++ran; });
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    EXPECT_EQ(ran, 1);
}

TEST(WorkerPool, FinishesTheRunningJobAndDropsTheRestWhenDestroyed) {
    std::latch running(1);
    // Plain variables will do, since the test reads them only after the pool is gone.
    bool firstFinished = false;
    bool secondRan = false;
    {
        WorkerPool pool(1);
        pool.Post([&] {
            running.count_down();
            // A pool that is being destroyed turns new jobs away, and so lets go of what they hold.
            firstFinished = support::WaitUntil([&] {
                const auto held = std::make_shared<int>();
                // The count is 2 while the pool keeps the job and falls back to 1 once it is
                // turned away.
                pool.Post([held] {});
                return held.use_count() == 1;
            });
        });
        pool.Post([&] { secondRan = true; });
        // A job that has not begun would be dropped, so the first must be running before the pool
        // is destroyed at the brace.
        running.wait();
    }
    EXPECT_TRUE(firstFinished);
    EXPECT_FALSE(secondRan);
}

}  // namespace
}  // namespace engine
