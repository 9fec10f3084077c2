// Draining the background work: queued jobs are dropped, running ones are told to stop and waited
// for, and work queued by a running job (in its own pool or Qt's global one) is waited for too.

#include "VistrelCore/support/BackgroundWork.h"

#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <semaphore>

namespace vistrel {
namespace {

using namespace std::chrono_literals;

TEST(BackgroundWork, DrainWaitsForRunningJobsAndDropsQueuedOnes) {
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    BackgroundWork::adopt(pool);
    std::binary_semaphore started(0);
    std::atomic<bool> sawStopping = false, finished = false, queuedRan = false, followUpRan = false;
    pool.start([&] {
        started.release();
        // A long job notices the drain between its steps; this one still ends its step.
        while (!BackgroundWork::stopping()) QThread::msleep(5);
        sawStopping = true;
        QThread::msleep(100);
        QThreadPool::globalInstance()->start([&] {
            QThread::msleep(100);
            followUpRan = true;
        });
        finished = true;
    });
    pool.start([&] { queuedRan = true; }); // waits for the one thread
    ASSERT_TRUE(started.try_acquire_for(5s));

    EXPECT_FALSE(BackgroundWork::stopping());
    BackgroundWork::drain();
    EXPECT_TRUE(sawStopping);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(followUpRan) << "work queued by a running job was left running";
    EXPECT_FALSE(queuedRan) << "a queued job still ran";
    EXPECT_EQ(pool.activeThreadCount(), 0);
    EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);
    EXPECT_FALSE(BackgroundWork::stopping());

    // A released pool is no longer drained; a drain with nothing to do returns at once.
    BackgroundWork::release(pool);
    std::binary_semaphore go(0);
    std::atomic<bool> laterRan = false;
    pool.start([&] {
        go.acquire();
        laterRan = true;
    });
    BackgroundWork::drain();
    EXPECT_FALSE(laterRan);
    go.release();
    pool.waitForDone();
    EXPECT_TRUE(laterRan);
}

} // namespace
} // namespace vistrel
