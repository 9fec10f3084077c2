// The one long job: refusals naming the running job, cancel and restart, failures as messages,
// progress of a superseded job, and a job that hands its value back.

#include "EditorFixture.h"

#include "VistrelCore/support/UserFacingError.h"

#include <QSemaphore>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Work that waits until the test opens its gate, noticing a cancel while it waits.
JobWork gatedWork(const std::shared_ptr<QSemaphore>& gate, JobCommit commit = {}) {
    return [gate, commit](const JobControl& control) -> JobCommit {
        while (!gate->tryAcquire(1, 5)) control.throwIfCancelled();
        return commit;
    };
}

struct JobsFixture : EditorFixture {
    JobsFixture() { pool.setMaxThreadCount(4); }
    std::unique_ptr<EditorModel> openWithPool() {
        EditorModel::Environment environment;
        environment.clock = clock;
        environment.preview = preview;
        environment.narrationLevels = levels;
        environment.pool = &pool;
        auto model = std::make_unique<EditorModel>(folder, environment);
        clock->advance(0);
        return model;
    }
    ~JobsFixture() { pool.waitForDone(); }
    QThreadPool pool;
};

TEST(EditorJobs, ASecondJobIsRefusedWithTheRunningTitle) {
    const std::vector<std::pair<QString, QString>> titles = {
        {"Building the guide\u2026", "Wait for \u201CBuilding the guide\u201D to finish, or cancel it first."},
        {"Following faces\u2026", "Wait for \u201CFollowing faces\u201D to finish, or cancel it first."},
        {". \u2026", "Wait for \u201C\u201D to finish, or cancel it first."},
    };
    for (const auto& [title, expected] : titles) {
        JobsFixture fixture;
        const std::unique_ptr<EditorModel> model = fixture.openWithPool();
        const auto gate = std::make_shared<QSemaphore>();
        model->jobs().startJob(title, gatedWork(gate));
        model->jobs().startJob("Writing title and chapters\u2026", gatedWork(gate));
        EXPECT_EQ(model->session().message().value_or(""), expected);
        EXPECT_EQ(model->jobs().busy().value_or(""), title);
        gate->release();
        ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy(); }));
    }
}

TEST(EditorJobs, ACancelledJobsEndNeverTouchesTheNextJob) {
    JobsFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.openWithPool();
    const auto firstGate = std::make_shared<QSemaphore>();
    bool firstCommitted = false;
    std::atomic<bool> firstMayReport = false;
    std::atomic<bool> firstReported = false;
    model->jobs().startJob("Transcribing\u2026", [&](const JobControl& control) -> JobCommit {
        while (!firstMayReport) QThread::msleep(2);
        control.reportProgress(0.9); // after the cancel: belongs to no current job
        firstReported = true;
        firstGate->acquire();
        return [&firstCommitted](EditorModel&) { firstCommitted = true; };
    });
    model->jobs().cancelJob();
    EXPECT_EQ(model->session().message().value_or(""), "Cancelled.");
    EXPECT_FALSE(model->jobs().busy().has_value());

    const auto secondGate = std::make_shared<QSemaphore>();
    model->jobs().startJob("Building the guide\u2026", [secondGate](const JobControl& control) -> JobCommit {
        control.reportProgress(0.25);
        while (!secondGate->tryAcquire(1, 5)) control.throwIfCancelled();
        return [](EditorModel& m) { m.session().setMessage(QStringLiteral("Built the guide.")); };
    });
    ASSERT_TRUE(pumpUntil([&] { return model->jobs().progress() == 0.25; }));
    firstMayReport = true;
    ASSERT_TRUE(pumpUntil([&] { return firstReported.load(); }));
    firstGate->release(); // the old work ends while the new one runs
    pumpUntil([] { return false; }, 100);
    EXPECT_FALSE(firstCommitted);
    EXPECT_EQ(model->jobs().busy().value_or(""), "Building the guide\u2026");
    EXPECT_EQ(model->jobs().progress(), 0.25);

    secondGate->release();
    ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy(); }));
    EXPECT_EQ(model->session().message().value_or(""), "Built the guide.");
    EXPECT_EQ(model->jobs().progress(), 0.25); // never reset at the end
}

TEST(EditorJobs, AFailureShowsItsOwnSentence) {
    JobsFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.openWithPool();
    const QString sentence =
        "Tracking lost the area almost immediately. Try a larger box around something with clear detail.";
    model->jobs().startJob("Following the blurred area\u2026", [sentence](const JobControl&) -> JobCommit {
        throw UserFacingError(sentence);
    });
    ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy(); }));
    EXPECT_EQ(model->session().message().value_or(""), sentence);

    model->session().setMessage(std::nullopt);
    model->jobs().cancelJob(); // nothing runs: no "Cancelled."
    EXPECT_FALSE(model->session().message().has_value());
}

TEST(EditorJobs, RunJobHandsBackTheValueOrNothing) {
    JobsFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.openWithPool();
    std::optional<std::optional<int>> answer;
    model->jobs().runJob<int>("Finding personal data\u2026", [](const JobControl&) { return 42; },
                       [&answer](std::optional<int> value) { answer = value; });
    ASSERT_TRUE(pumpUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, 42);

    const auto gate = std::make_shared<QSemaphore>();
    model->jobs().startJob("Joining the recordings\u2026", gatedWork(gate));
    answer.reset();
    model->jobs().runJob<int>("Finding personal data\u2026", [](const JobControl&) { return 1; },
                       [&answer](std::optional<int> value) { answer = value; });
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->has_value());
    EXPECT_EQ(model->session().message().value_or(""), "Wait for \u201CJoining the recordings\u201D to finish, or cancel it first.");
    gate->release();
    ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy(); }));
}

TEST(EditorJobs, AClosedModelDropsTheEndOfItsJob) {
    JobsFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.openWithPool();
    const auto gate = std::make_shared<QSemaphore>();
    bool committed = false;
    bool ended = false;
    model->jobs().startJob("Enhancing voice\u2026", gatedWork(gate, [&committed](EditorModel&) { committed = true; }),
                    [&ended] { ended = true; });
    model->close();
    EXPECT_FALSE(model->jobs().busy().has_value());
    gate->release();
    ASSERT_TRUE(pumpUntil([&] { return ended; }));
    EXPECT_FALSE(committed);
    model->jobs().startJob("Enhancing voice\u2026", gatedWork(gate));
    EXPECT_FALSE(model->jobs().busy().has_value());
}

} // namespace
} // namespace vistrel
