// The give-back after finished work comes once the work and the background jobs it left have let
// go of their memory: once for requests in a row, not while the pool still runs a closed window's
// jobs (what they free after it would stay with the process), and at the latest after the bound
// when a job runs on.

#include "Vistrel/shell/FreedMemoryRelease.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <semaphore>

namespace vistrel {
namespace {

void runEventsFor(int ms) {
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

bool waitUntil(const std::function<bool()>& condition, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct Release {
    explicit Release(int longestWaitMs)
        : release({.settleMs = 20, .busyRetryMs = 10, .longestWaitMs = longestWaitMs, .pool = &pool,
                   .giveBack = [this] { ++givenBack; }}) {}
    ~Release() {
        job.release();
        pool.waitForDone();
    }
    // A job on the pool that runs until `job` is released.
    void startJob() {
        pool.start([this] { job.acquire(); });
        ASSERT_TRUE(waitUntil([this] { return pool.activeThreadCount() == 1; }, 10000));
    }

    QThreadPool pool;
    std::counting_semaphore<8> job{0};
    int givenBack = 0;
    FreedMemoryRelease release;
};

TEST(FreedMemoryReleaseTest, GivesBackOnceTheLastRequestAndThePoolsJobsAreDone) {
    {
        SCOPED_TRACE("requests in a row");
        Release fixture(30000);
        for (int i = 0; i < 5; ++i) fixture.release.request();
        ASSERT_TRUE(waitUntil([&] { return fixture.givenBack > 0; }, 10000));
        runEventsFor(100);
        EXPECT_EQ(fixture.givenBack, 1);
    }
    {
        SCOPED_TRACE("a job still running");
        Release fixture(30000);
        fixture.startJob();
        fixture.release.request();
        runEventsFor(200);
        EXPECT_EQ(fixture.givenBack, 0) << "given back while the job holds its memory";
        fixture.job.release();
        ASSERT_TRUE(waitUntil([&] { return fixture.givenBack > 0; }, 10000));
        runEventsFor(100);
        EXPECT_EQ(fixture.givenBack, 1);
    }
    {
        SCOPED_TRACE("a job that runs on");
        Release fixture(150);
        fixture.startJob();
        fixture.release.request();
        EXPECT_TRUE(waitUntil([&] { return fixture.givenBack > 0; }, 10000)) << "never given back";
    }
}

} // namespace
} // namespace vistrel
