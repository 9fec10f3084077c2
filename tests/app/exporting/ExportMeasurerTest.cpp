// The measurer behind the export sheet's estimates: one measurement at a time off the main
// thread, answers kept per key, failures not tried again, and a choice no longer wanted stopped.

#include "Vistrel/exporting/ExportMeasurer.h"

#include "VistrelCore/support/CancellationError.h"

#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace vistrel {
namespace {

// Measures instantly as 1000 bytes per pixel of height; 999 fails; 2160 runs until stopped.
class FakeMeasure {
public:
    ExportMeasurer::Measure function() {
        return [this](const Project& project, const ProjectPackage&, const ExportSettings& settings,
                      std::stop_token stop) {
            {
                const std::lock_guard lock(mutex_);
                started_ << project.name;
                if (QThread::currentThread() == mainThread_) onMainThread_ = true;
            }
            if (settings.height == 999) throw std::runtime_error("no recording");
            if (settings.height == 2160) {
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                while (!stop.stop_requested() && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                if (stop.stop_requested()) ++stops_;
                throw CancellationError();
            }
            return ExportEstimate{settings.height * 1000LL, settings.height / 100.0};
        };
    }
    QStringList started() const {
        const std::lock_guard lock(mutex_);
        return started_;
    }
    int stops() const { return stops_; }
    bool ranOnMainThread() const { return onMainThread_; }

private:
    mutable std::mutex mutex_;
    QStringList started_;
    std::atomic<int> stops_ = 0;
    bool onMainThread_ = false;
    QThread* mainThread_ = QThread::currentThread();
};

ExportMeasurer::Request request(const QString& name, int height) {
    ExportSettings settings;
    settings.height = height;
    return {name, Project(name), settings};
}

TEST(ExportMeasurer, MeasuresEachChoiceOnceOffTheMainThreadAndKeepsTheAnswer) {
    FakeMeasure fake;
    ExportMeasurer measurer(ProjectPackage(QStringLiteral("/nonexistent")), fake.function());
    int answers = 0;
    QObject::connect(&measurer, &ExportMeasurer::measured, [&] { ++answers; });
    measurer.want({request(QStringLiteral("a"), 720), request(QStringLiteral("failing"), 999),
                   request(QStringLiteral("b"), 1080)});
    EXPECT_TRUE(measurer.busy());
    ASSERT_TRUE(pumpUntil([&] { return !measurer.busy(); }, 10000));
    EXPECT_EQ(fake.started(), (QStringList{"a", "failing", "b"})) << "one at a time, in order";
    EXPECT_FALSE(fake.ranOnMainThread());
    EXPECT_EQ(measurer.result(QStringLiteral("a")), (ExportEstimate{720'000, 7.2}));
    EXPECT_EQ(measurer.result(QStringLiteral("b")), (ExportEstimate{1'080'000, 10.8}));
    EXPECT_FALSE(measurer.result(QStringLiteral("failing")));
    EXPECT_EQ(answers, 3);

    // Known answers and known failures are not measured again.
    measurer.want({request(QStringLiteral("b"), 1080), request(QStringLiteral("failing"), 999)});
    EXPECT_FALSE(measurer.busy());
    EXPECT_EQ(fake.started().size(), 3);
}

TEST(ExportMeasurer, AChoiceNoLongerWantedStopsAndAnotherTakesItsTurn) {
    FakeMeasure fake;
    auto measurer = std::make_unique<ExportMeasurer>(ProjectPackage(QStringLiteral("/nonexistent")), fake.function());
    measurer->want({request(QStringLiteral("slow"), 2160)});
    ASSERT_TRUE(pumpUntil([&] { return fake.started().size() == 1; }));
    measurer->want({request(QStringLiteral("quick"), 720)});
    ASSERT_TRUE(pumpUntil([&] { return measurer->result(QStringLiteral("quick")).has_value(); }, 10000));
    EXPECT_TRUE(pumpUntil([&] { return fake.stops() == 1; }));
    EXPECT_FALSE(measurer->result(QStringLiteral("slow")));

    // Stopped is not failed: wanted again, it is measured again; a closing sheet stops it.
    measurer->want({request(QStringLiteral("slow"), 2160)});
    ASSERT_TRUE(pumpUntil([&] { return fake.started().count(QStringLiteral("slow")) == 2; }));
    measurer.reset();
    EXPECT_TRUE(pumpUntil([&] { return fake.stops() == 2; }));
}

TEST(ExportMeasurer, TheKeyFollowsRevisionVersionShapeAndEverySetting) {
    Project project(QStringLiteral("Demo"));
    project.addVersion(AspectRatio::r9x16, Project::VersionSelection::keepCurrent);
    const ExportSettings settings;
    const QString key = ExportMeasurer::key(3, project, settings);
    EXPECT_EQ(ExportMeasurer::key(3, project, settings), key);
    EXPECT_NE(ExportMeasurer::key(4, project, settings), key);
    Project square = project;
    square.updateLook([](Look& look) { look.aspect = AspectRatio::r1x1; });
    EXPECT_NE(ExportMeasurer::key(3, square, settings), key);
    EXPECT_NE(ExportMeasurer::key(3, project.withVersion(project.versions().back()), settings), key);
    ExportSettings gif = settings;
    gif.gifFrameRate = 10;
    EXPECT_NE(ExportMeasurer::key(3, project, gif), key);
}

} // namespace
} // namespace vistrel
