#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/exporting/ExportNotifier.h"
#include "Vistrel/exporting/FinishChime.h"
#include "Render/playback/PacedAudioOutput.h"
#include "Vistrel/platform/testing/FakeDesktopNotifications.h"

#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/UserFacingError.h"

#include "HeldWork.h"
#include "app/editor/EditorFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>


using namespace vistrel;

namespace {

using Status = ExportQueue::Job::Status;

Status statusOf(const ExportQueue& queue, const QUuid& id) {
    return queue.job(id)->status;
}

} // namespace

TEST(ExportQueue, TwoRunAtOnceAndAThirdWaitsForAFreeSlot) {
    HeldWork first, second, third;
    ExportQueue queue;
    const QUuid a = queue.enqueueFile({QStringLiteral("a.mp4")}, first.work(QStringLiteral("/a.mp4")));
    const QUuid b = queue.enqueueFile({QStringLiteral("b.mp4")}, second.work(QStringLiteral("/b.mp4")));
    const QUuid c = queue.enqueueFile({QStringLiteral("c.mp4")}, third.work(QStringLiteral("/c.mp4")));

    ASSERT_TRUE(pumpUntil([&] { return first.running() == 1 && second.running() == 1; }));
    EXPECT_EQ(queue.slotsInUse(), 2);
    EXPECT_FALSE(queue.job(c)->started);
    EXPECT_EQ(queue.running().size(), 3u); // waiting counts as running
    EXPECT_EQ(queue.jobs().front().id, c); // newest first

    first.open();
    ASSERT_TRUE(pumpUntil([&] { return statusOf(queue, a) == Status::done; }));
    ASSERT_TRUE(pumpUntil([&] { return third.running() == 1; }));
    EXPECT_EQ(queue.job(a)->path, QStringLiteral("/a.mp4"));
    EXPECT_EQ(queue.job(a)->progress, 1);
    EXPECT_LE(queue.slotsInUse(), ExportQueue::maxRunning);

    second.open();
    third.open();
    ASSERT_TRUE(pumpUntil([&] { return queue.running().empty(); }));
    EXPECT_EQ(statusOf(queue, b), Status::done);
    EXPECT_EQ(statusOf(queue, c), Status::done);
    EXPECT_EQ(queue.slotsInUse(), 0);
}

TEST(ExportQueue, ProgressReachesTheJobOnTheMainThread) {
    HeldWork gate;
    ExportQueue queue;
    const QUuid id = queue.enqueueFile({QStringLiteral("a.mp4")}, gate.work(QStringLiteral("/a.mp4")));
    ASSERT_TRUE(pumpUntil([&] { return queue.job(id)->progress == 0.5; }));
    gate.open();
    ASSERT_TRUE(pumpUntil([&] { return statusOf(queue, id) == Status::done; }));
}

TEST(ExportQueue, CancellingAWaitingJobEndsItAtOnceWithoutRunningIt) {
    HeldWork first, second, third;
    ExportQueue queue;
    queue.enqueueFile({QStringLiteral("a")}, first.work({}));
    queue.enqueueFile({QStringLiteral("b")}, second.work({}));
    const QUuid c = queue.enqueueFile({QStringLiteral("c")}, third.work({}));
    queue.cancel(c);
    EXPECT_EQ(statusOf(queue, c), Status::cancelled);
    EXPECT_EQ(queue.slotsInUse(), 2);
    first.open();
    second.open();
    ASSERT_TRUE(pumpUntil([&] { return queue.running().empty(); }));
    EXPECT_EQ(third.peak(), 0);
}

TEST(ExportQueue, CancellingARunningJobFreesItsSlotForAWaitingOne) {
    HeldWork first, second, third;
    ExportQueue queue;
    const QUuid a = queue.enqueueFile({QStringLiteral("a")}, first.work({}));
    queue.enqueueFile({QStringLiteral("b")}, second.work({}));
    const QUuid c = queue.enqueueFile({QStringLiteral("c")}, third.work({}));
    ASSERT_TRUE(pumpUntil([&] { return first.running() == 1; }));
    queue.cancel(a);
    ASSERT_TRUE(pumpUntil([&] { return statusOf(queue, a) == Status::cancelled; }));
    ASSERT_TRUE(pumpUntil([&] { return third.running() == 1; }));
    EXPECT_EQ(queue.job(a)->progress, 0.5); // kept as it was
    second.open();
    third.open();
    ASSERT_TRUE(pumpUntil([&] { return statusOf(queue, c) == Status::done; }));
    queue.cancel(c); // finished: nothing changes
    EXPECT_EQ(statusOf(queue, c), Status::done);
}

TEST(ExportQueue, AFailureKeepsItsOwnWordsAndOnlyTheCancellationErrorCountsAsCancelled) {
    ExportQueue queue;
    QSignalSpy finished(&queue, &ExportQueue::jobFinished);
    const QUuid failed = queue.enqueueFile({QStringLiteral("a")}, [](const ExportQueue::Progress& progress, std::stop_token) -> QString {
        progress(0.25);
        throw UserFacingError(QStringLiteral("The disk is full."));
    });
    const QUuid worded = queue.enqueueFile({QStringLiteral("b")}, [](const ExportQueue::Progress&, std::stop_token) -> QString {
        throw UserFacingError(QStringLiteral("The export was cancelled by the encoder."));
    });
    ASSERT_TRUE(pumpUntil([&] { return queue.running().empty(); }));
    EXPECT_EQ(statusOf(queue, failed), Status::failed);
    EXPECT_EQ(queue.job(failed)->failure, QStringLiteral("The disk is full."));
    EXPECT_EQ(statusOf(queue, worded), Status::failed);
    EXPECT_EQ(finished.count(), 2);
}

TEST(ExportQueue, ADestinationAnUnfinishedJobWritesIsRefusedNotReplaced) {
    HeldWork gate;
    ExportQueue queue;
    const QUuid first = queue.enqueueFile({QStringLiteral("Demo.mp4"), {}, QStringLiteral("/tmp/x/Demo.mp4")},
                                          gate.work(QStringLiteral("/tmp/x/Demo.mp4")));
    const QUuid again = queue.enqueueFile({QStringLiteral("Demo.mp4"), {}, QStringLiteral("/tmp/x/../x/Demo.mp4")},
                                          [](const ExportQueue::Progress&, std::stop_token) { return QString(); });
    EXPECT_EQ(statusOf(queue, again), Status::failed);
    EXPECT_TRUE(queue.job(again)->failure.contains(QStringLiteral("Already exporting to “Demo.mp4”")));
    gate.open();
    ASSERT_TRUE(pumpUntil([&] { return statusOf(queue, first) == Status::done; }));
    // Once the first has finished, the same file may be written again.
    const QUuid later = queue.enqueueFile({QStringLiteral("Demo.mp4"), {}, QStringLiteral("/tmp/x/Demo.mp4")},
                                          [](const ExportQueue::Progress&, std::stop_token) { return QStringLiteral("/tmp/x/Demo.mp4"); });
    ASSERT_TRUE(pumpUntil([&] { return statusOf(queue, later) == Status::done; }));
}

TEST(ExportQueue, BatchesListOldestFirstAndCancelTogether) {
    HeldWork gates[4];
    ExportQueue queue;
    const QUuid batch = QUuid::createUuid();
    std::vector<QUuid> ids;
    for (int i = 0; i < 3; ++i)
        ids.push_back(queue.enqueueFile({QString::number(i), batch}, gates[i].work({})));
    const QUuid single = queue.enqueueFile({QStringLiteral("single")}, gates[3].work({}));

    const std::vector<ExportQueue::Job> jobs = queue.jobsInBatch(batch);
    ASSERT_EQ(jobs.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(jobs[size_t(i)].id, ids[size_t(i)]);
    EXPECT_TRUE(queue.jobsInBatch(QUuid::createUuid()).empty());

    queue.cancelBatch(batch);
    ASSERT_TRUE(pumpUntil([&] { return queue.running().size() == 1; }));
    for (const QUuid& id : ids)
        EXPECT_EQ(statusOf(queue, id), Status::cancelled);
    EXPECT_EQ(queue.running().front().id, single);

    queue.clearFinished();
    ASSERT_EQ(queue.jobs().size(), 1u);
    queue.clearFinished(); // only running jobs: nothing changes
    EXPECT_EQ(queue.jobs().size(), 1u);
    queue.cancelAll();
    ASSERT_TRUE(pumpUntil([&] { return queue.running().empty(); }));
}

TEST(ExportQueue, DestroyingTheQueueStopsItsWork) {
    HeldWork gate;
    {
        ExportQueue queue;
        queue.enqueueFile({QStringLiteral("a")}, gate.work({}));
        ASSERT_TRUE(pumpUntil([&] { return gate.running() == 1; }));
    }
    EXPECT_EQ(gate.running(), 0);
}

TEST(ExportNotifier, ChimesForEveryFinishedExportAndTellsTheDesktopOnlyWhileVistrelIsInTheBackground) {
    ExportQueue queue;
    auto notifications = std::make_shared<FakeDesktopNotifications>();
    bool active = false;
    std::atomic<int> chimes{0};
    const QString sound = FinishChime::themeSound(QStringLiteral("complete"));
    auto chime = std::make_shared<FinishChime>(sound, [&chimes] {
        ++chimes;
        return std::make_shared<PacedAudioOutput>();
    });
    ExportNotifier notifier(queue, notifications, [&] { return active; }, chime);
    queue.enqueueFile({QStringLiteral("done.mp4")}, [](const ExportQueue::Progress&, std::stop_token) { return QStringLiteral("/done.mp4"); });
    queue.enqueueFile({QStringLiteral("failed.mp4")}, [](const ExportQueue::Progress&, std::stop_token) -> QString {
        throw UserFacingError(QStringLiteral("The disk is full."));
    });
    queue.enqueueFile({QStringLiteral("stopped.mp4")}, [](const ExportQueue::Progress&, std::stop_token) -> QString {
        throw CancellationError();
    });
    ASSERT_TRUE(pumpUntil([&] { return queue.running().empty(); }));
    notifications->shown.sort();
    EXPECT_EQ(notifications->shown, (QStringList{QStringLiteral("Export failed: failed.mp4: The disk is full."),
                                                 QStringLiteral("Export finished: done.mp4")}));
    active = true;
    queue.enqueueFile({QStringLiteral("again.mp4")}, [](const ExportQueue::Progress&, std::stop_token) { return QStringLiteral("/again.mp4"); });
    ASSERT_TRUE(pumpUntil([&] { return queue.running().empty(); }));
    EXPECT_EQ(notifications->shown.size(), 2);
    // The chime is heard in the foreground too, once per finished export.
    if (!sound.isEmpty()) {
        EXPECT_TRUE(pumpUntil([&] { return chimes == 2; }, 10000));
    }
}
