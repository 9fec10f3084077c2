#include "VistrelCore/recording/RecordingFinalizer.h"

#include "VistrelCore/engine/ZoomEngine.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/VistrelError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace vistrel;
using RecordingFinalizer::ScreenMeasurement;

namespace {

// Plans made twice differ only in their fresh ids.
std::vector<ZoomSegment> withoutIds(std::vector<ZoomSegment> zooms) {
    for (ZoomSegment& zoom : zooms)
        zoom.id = QUuid();
    return zooms;
}

RecordingFinalizer::ScreenMeasurer measuring(double seconds, std::optional<QSize> size = QSize(2560, 1600)) {
    return [=](const QString& path) {
        EXPECT_TRUE(path.endsWith("/screen.mov")) << path.toStdString();
        return ScreenMeasurement{seconds, size};
    };
}

// A take stopped with its hot key pressed at `pressedAt`: the trimmer proposes 0.15 s before it.
InputLog stoppedWithHotKeyAt(double pressedAt) {
    InputLog log;
    log.keys.push_back(KeyEvent{pressedAt, false, QStringLiteral("Ctrl+Shift+2")});
    return log;
}

ClickEvent labelledClick(double t) {
    ClickEvent click;
    click.t = t;
    UIElementInfo element;
    element.role = QStringLiteral("AXButton");
    element.label = QStringLiteral("Export");
    element.appName = QStringLiteral("Editor");
    click.element = element;
    return click;
}

class Finalizing : public ::testing::Test {
protected:
    void SetUp() override {
        package.emplace(ProjectStore::createPackage("Take", folder.path()));
        project.state = RecordingState::recording;
        project.capture.pixelWidth = 1000;
        project.capture.pixelHeight = 500;
    }
    bool saved() const { return QFile::exists(package->projectFile()); }

    QTemporaryDir folder;
    std::optional<ProjectPackage> package;
    Project project{QStringLiteral("Monday take")};
};

} // namespace

TEST_F(Finalizing, RecordingsOfAFifthOfASecondOrLessAreMissing) {
    const struct {
        double seconds;
        bool accepted;
    } cases[] = {{0.2, false}, {0.21, true},          {0, false},
                 {-1, false},  {std::nan(""), false}, {std::numeric_limits<double>::infinity(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        QFile::remove(package->projectFile());
        Project take = project;
        if (c.accepted) {
            RecordingFinalizer::finalize(*package, take, InputLog::empty, StopMethod::remote,
                                         measuring(c.seconds));
            EXPECT_EQ(take.sourceDuration, c.seconds);
            EXPECT_TRUE(saved());
            continue;
        }
        try {
            RecordingFinalizer::finalize(*package, take, InputLog::empty, StopMethod::remote,
                                         measuring(c.seconds));
            ADD_FAILURE() << "accepted";
        } catch (const VistrelError& error) {
            EXPECT_EQ(error.description(),
                      "The media file screen recording (too short) is missing from the project.");
        }
        EXPECT_FALSE(saved());
        EXPECT_EQ(take, project) << "nothing changes before the length is known to be good";
    }
}

TEST_F(Finalizing, TheTailTrimIsTakenOnlyWhenItCutsMoreThanAnInstant) {
    const struct {
        std::optional<double> trimEnd;
        StopMethod stop;
        double pressedAt;
        std::optional<double> expected;
    } cases[] = {
        {std::nullopt, StopMethod::hotkey, 10.11, std::nullopt}, // proposes 9.96: not below 9.95
        {std::nullopt, StopMethod::hotkey, 10.09, 9.94},
        {std::nullopt, StopMethod::remote, 9.0, std::nullopt},
        {7.5, StopMethod::hotkey, 9.0, 7.5}, // an end already set stays, whatever the stop
        {7.5, StopMethod::menuBar, 9.0, 7.5},
    };
    for (const auto& c : cases) {
        Project take = project;
        take.timeline.trimEnd = c.trimEnd;
        RecordingFinalizer::finalize(*package, take, stoppedWithHotKeyAt(c.pressedAt), c.stop,
                                     measuring(10.0));
        ASSERT_EQ(take.timeline.trimEnd.has_value(), c.expected.has_value()) << c.pressedAt;
        if (c.expected) {
            EXPECT_NEAR(*take.timeline.trimEnd, *c.expected, 1e-9);
        }
    }
}

TEST_F(Finalizing, AnEmptyLogStillGivesASavedReadyProject) {
    project.timeline.zooms.push_back(ZoomSegment{});
    RecordingFinalizer::finalize(*package, project, InputLog::empty, StopMethod::menuBar, measuring(4.5));

    EXPECT_EQ(project.state, RecordingState::ready);
    EXPECT_EQ(project.sourceDuration, 4.5);
    EXPECT_EQ(project.capture.pixelWidth, 2560);
    EXPECT_EQ(project.capture.pixelHeight, 1600);
    EXPECT_TRUE(project.timeline.zooms.empty()) << "replaced by the plan of an empty log";
    EXPECT_EQ(project.meta.title, "Monday take");
    ASSERT_FALSE(project.meta.chapters.empty());
    EXPECT_EQ(project.meta.chapters.front().title, "Introduction");
    ASSERT_TRUE(project.guide);
    EXPECT_TRUE(project.guide->steps.empty());

    const Project loaded = package->load();
    EXPECT_EQ(loaded.state, RecordingState::ready);
    EXPECT_EQ(loaded.meta.title, "Monday take");
    EXPECT_EQ(package->readInputLog(loaded), InputLog::empty);
}

TEST_F(Finalizing, FillsTheEditFromTheLogAndKeepsWhatItDoesNotOwn) {
    InputLog log;
    log.clicks = {labelledClick(2), labelledClick(2.6), labelledClick(3.1)};
    project.state = RecordingState::recovered;
    project.meta.description = QStringLiteral("Kept");
    RecordingFinalizer::finalize(*package, project, log, StopMethod::remote, measuring(30, std::nullopt));

    EXPECT_EQ(project.state, RecordingState::recovered);
    EXPECT_EQ(project.meta.description, "Kept");
    EXPECT_EQ(project.capture.pixelWidth, 1000) << "no video track: the size stays";
    EXPECT_EQ(project.capture.pixelHeight, 500);
    EXPECT_EQ(withoutIds(project.timeline.zooms), withoutIds(ZoomEngine::plan(log, project.autoZoom, 30)));
    EXPECT_FALSE(project.timeline.zooms.empty());
    ASSERT_TRUE(project.guide);
    EXPECT_FALSE(project.guide->steps.empty());
    EXPECT_NE(project.meta.title, "Monday take");
    EXPECT_EQ(package->readInputLog(package->load()), log);
}

// A whole-screen take has no window of its own: the window on top at the first click names it, its
// guide and its video, ahead of the application's name.
TEST_F(Finalizing, AScreenTakeIsNamedAfterTheWindowOfItsFirstClick) {
    InputLog log;
    log.clicks = {labelledClick(2), labelledClick(2.6)};
    log.clicks[0].window = ClickWindow{QStringLiteral("Acme Admin – New user - Chromium"),
                                       QStringLiteral("Chromium"), NRect{0, 0, 1, 0.9}};
    log.clicks[1].window = ClickWindow{QStringLiteral("Acme Sync – Connection settings"),
                                       QStringLiteral("Zenity"), NRect{0.3, 0.3, 0.2, 0.3}};
    RecordingFinalizer::finalize(*package, project, log, StopMethod::remote, measuring(30));
    EXPECT_EQ(project.capture.documentTitle, QStringLiteral("Acme Admin – New user"));
    ASSERT_TRUE(project.guide);
    EXPECT_EQ(project.guide->title, QStringLiteral("Acme Admin – New user"));
    EXPECT_EQ(project.meta.title, QStringLiteral("Acme Admin – New user"));
}

TEST_F(Finalizing, ErrorsOfMeasuringAndSavingAreThrown) {
    const RecordingFinalizer::ScreenMeasurer unreadable = [](const QString&) -> ScreenMeasurement {
        throw VistrelError::missingMedia("screen.mov");
    };
    EXPECT_THROW(
        RecordingFinalizer::finalize(*package, project, InputLog::empty, StopMethod::remote, unreadable),
        VistrelError);
    EXPECT_FALSE(saved());

    // A folder in the input log's place: the log cannot be written, and the project is not saved.
    ASSERT_TRUE(QDir(package->url).mkdir("input.json"));
    EXPECT_ANY_THROW(
        RecordingFinalizer::finalize(*package, project, InputLog::empty, StopMethod::remote, measuring(5)));
    EXPECT_FALSE(saved());
}

// The picture read after the finalizing says the second click changed nothing: the zooms planned
// from the log as recorded follow it, unless the user has changed them meanwhile.
TEST_F(Finalizing, ZoomsArePlannedAgainFromWhatThePictureShowedUnlessTheUserChangedThem) {
    InputLog recorded;
    recorded.clicks = {labelledClick(2), labelledClick(12)};
    InputLog read = recorded;
    read.clicks[1].screenChanged = false;
    RecordingFinalizer::finalize(*package, project, recorded, StopMethod::remote, measuring(30));
    const std::vector<ZoomSegment> asRead = withoutIds(ZoomEngine::plan(read, project.autoZoom, 30));
    ASSERT_NE(withoutIds(project.timeline.zooms), asRead) << "the fixture's reading changes the plan";

    const struct {
        const char* name;
        std::function<void(Project&)> userEdit;
        InputLog read;
        bool followed;
    } cases[] = {
        {"untouched", [](Project&) {}, read, true},
        {"nothing new read", [](Project&) {}, recorded, false},
        {"a zoom moved", [](Project& p) { p.timeline.zooms.front().range.start += 0.5; }, read, false},
        {"all zooms removed", [](Project& p) { p.timeline.zooms.clear(); }, read, false},
        {"the title changed", [](Project& p) { p.meta.title = QStringLiteral("Mine"); }, read, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Project take = project;
        c.userEdit(take);
        const Project edited = take;
        EXPECT_EQ(RecordingFinalizer::planZoomsAgain(take, recorded, c.read), c.followed);
        if (c.followed) {
            EXPECT_EQ(withoutIds(take.timeline.zooms), asRead);
            take.timeline.zooms = edited.timeline.zooms;
        }
        EXPECT_EQ(take, edited) << "nothing else changes";
    }
}
