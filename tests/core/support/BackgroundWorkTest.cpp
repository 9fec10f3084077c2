// Draining the background work: queued jobs are dropped, running ones are told to stop and waited
// for, and work queued by a running job (in its own pool or Qt's global one) is waited for too.

#include "VistrelCore/support/BackgroundWork.h"

#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <semaphore>
#include <thread>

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
    const std::stop_token before = BackgroundWork::stopToken();
    BackgroundWork::drain();
    EXPECT_TRUE(before.stop_requested()) << "a job holding the token was not told to stop";
    EXPECT_FALSE(BackgroundWork::stopToken().stop_requested()) << "a job started after the drain is stopped at once";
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

TEST(BackgroundWork, AThreadWaitingForAPieceQueuedInTheGlobalPoolIsNotLeftWaiting) {
    // An export's own thread waits for the frames it queued in the global pool; here the pool's
    // one thread is busy until the drain, so the piece is still queued when the drain begins.
    QThreadPool* global = QThreadPool::globalInstance();
    const int threads = global->maxThreadCount();
    global->setMaxThreadCount(1);
    std::binary_semaphore blockerRunning(0);
    global->start([&] {
        blockerRunning.release();
        while (!BackgroundWork::stopping()) QThread::msleep(5);
    });
    ASSERT_TRUE(blockerRunning.try_acquire_for(5s));
    std::binary_semaphore piece(0);
    global->start([&] { piece.release(); });
    std::atomic<bool> pieceArrived = false;
    std::jthread exportThread([&] { pieceArrived = piece.try_acquire_for(5s); });

    BackgroundWork::drain();
    exportThread.join();
    global->setMaxThreadCount(threads);
    EXPECT_TRUE(pieceArrived) << "the drain dropped a piece a thread was waiting for";
}

} // namespace
} // namespace vistrel
