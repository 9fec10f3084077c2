#include "Render/vision/PictureChanges.h"

#include "Render/media/MediaWriter.h"
#include "Render/recording/RecordingFinalization.h"
#include "Render/recording/TakePictureChanges.h"
#include "VistrelCore/engine/PauseFinder.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace vistrel;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// What a scene draws over a still page at a time, in seconds.
using Scene = std::function<void(QPainter&, double)>;

QImage pictureAt(const Scene& scene, double seconds) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(245, 245, 240));
    QPainter painter(&image);
    painter.fillRect(40, 40, 300, 10, Qt::darkGray); // a line of text that never changes
    if (scene) scene(painter, seconds);
    return image;
}

// Frames change 30 times a second, as a screen recording's do.
double frameTime(double seconds) { return std::floor(seconds * 30) / 30; }

void caret(QPainter& painter, double seconds) {
    if (std::fmod(frameTime(seconds) + 0.1, 1.0) < 0.5) painter.fillRect(100, 104, 2, 12, Qt::black);
}

// A clip playing from `start` to `end` in a 160 x 90 player, still before and after.
Scene video(double start, double end) {
    return [=](QPainter& painter, double seconds) {
        const double shown = frameTime(std::clamp(seconds, start, end));
        painter.fillRect(400, 200, 160, 90, QColor::fromHsv(int(shown * 300) % 360, 200, 200));
        painter.fillRect(400 + int(shown * 90) % 140, 220, 20, 50, Qt::white);
    };
}

void spinner(QPainter& painter, double seconds) {
    const double angle = frameTime(seconds) * 6;
    painter.setBrush(Qt::blue);
    painter.drawEllipse(QPointF(500 + 4 * std::cos(angle), 60 + 4 * std::sin(angle)), 2, 2);
}

// A bar filling 200 pixels from 1 to 5 s: each look adds a sliver a caret's width or so.
void bar(QPainter& painter, double seconds) {
    painter.fillRect(100, 300, int(200 * std::clamp(frameTime(seconds) - 1, 0.0, 4.0) / 4), 10, Qt::darkGreen);
}

void clockMinute(QPainter& painter, double seconds) {
    painter.fillRect(590, 5, 20, 10, seconds < 3 ? Qt::black : Qt::darkRed); // the minute turns over once
}

std::vector<double> looksFrom(double first, double last) {
    std::vector<double> times;
    for (double t = first; t <= last + 1e-9; t += PictureChange::lookStep) times.push_back(t);
    return times;
}

void expectTimes(const std::vector<double>& actual, const std::vector<double>& expected, const char* label) {
    ASSERT_EQ(actual.size(), expected.size()) << label;
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << label << " " << i;
}

} // namespace

TEST(PictureChanges, AMovingPictureChangesAndABlinkInOnePlaceDoesNot) {
    const struct {
        const char* label;
        Scene scene;
        std::vector<double> changes;
    } cases[] = {
        {"a still page", nullptr, {}},
        // The look at 2.25 s shows the clip's first new frame, the one at 4 s its last.
        {"a clip playing", video(2, 4), looksFrom(2.25, 4.0)},
        {"a caret blinking", caret, {}},
        {"a spinner turning in one place", spinner, {}},
        {"a bar filling", bar, looksFrom(1.25, 5.0)},
        {"a clock's minute turning over", clockMinute, {}},
        // Two small things far apart changing in the same look are two small changes, not one
        // large one.
        {"a caret blinking while a spinner turns",
         [](QPainter& painter, double seconds) {
             caret(painter, seconds);
             spinner(painter, seconds);
         },
         {}},
        {"a clip playing beside a blinking caret",
         [](QPainter& painter, double seconds) {
             caret(painter, seconds);
             video(2, 4)(painter, seconds);
         },
         looksFrom(2.25, 4.0)},
    };
    for (const auto& c : cases) {
        const ScreenChanges::FrameAt frameAt = [&](double seconds) { return std::optional(pictureAt(c.scene, seconds)); };
        expectTimes(PictureChanges::changesBetween(frameAt, 0, 6), c.changes, c.label);
    }
    EXPECT_TRUE(PictureChanges::changesBetween([](double) { return std::optional<QImage>(); }, 0, 6).empty())
        << "without pictures nothing is claimed";
}

// A take whose narration stops at 1 s: the picture holds still but for a clip playing in the
// bottom right corner from 3 to 5 s, while a caret blinks and a spinner turns throughout. Saved
// as a take is, then read as the worker reads it, the take's pauses are cut around the clip and
// nowhere else.
TEST(PictureChanges, ACutPausesSparesAClipPlayingInAQuietStretch) {
    QTemporaryDir projects;
    const ProjectPackage package(ProjectStore::createPackage("Take", projects.path()));
    MediaWriter::Settings settings;
    settings.container = MediaWriter::Container::quickTime;
    settings.video = MediaWriter::VideoSettings{.width = kWidth, .height = kHeight};
    const Scene clip = video(3, 5);
    const Scene scene = [&clip](QPainter& painter, double seconds) {
        caret(painter, seconds);
        spinner(painter, seconds);
        painter.translate(kWidth - 160 - 400 - 10, kHeight - 90 - 200 - 10); // the player in the corner
        clip(painter, seconds);
    };
    {
        MediaWriter writer(package.fileURL("screen.mov"), settings);
        for (int i = 0; i < 8 * 30; ++i)
            writer.writeVideoFrame(pictureAt(scene, i / 30.0), MediaTime::fromTicks(i * 200));
        writer.finish();
    }
    Project project("Take");
    project.state = RecordingState::recording;
    InputLog log;
    log.clicks.push_back(ClickEvent{.t = 0.5});
    finalizeRecording(package, project, log, StopMethod::remote);
    const InputLog saved = package.readInputLog(project);
    EXPECT_TRUE(saved.pictureChanges.empty()) << "saving the take leaves the scan to the worker";

    const std::optional<InputLog> read = TakePictureChanges::read(package, project, saved);
    ASSERT_TRUE(read.has_value());
    ASSERT_FALSE(read->pictureChanges.empty());
    EXPECT_GE(read->pictureChanges.front().t, 3.0);
    EXPECT_LE(read->pictureChanges.back().t, 5.0 + PictureChange::lookStep);

    std::vector<float> peaks(80, 0.0f);
    std::fill(peaks.begin(), peaks.begin() + 10, 0.5f);
    const AudioLevels narration{peaks, 8};
    const PauseActivity activity = PauseActivity::windows(*read);
    const PauseSearch found = PauseFinder::find(project, &narration, PausePreset::normal, &activity);
    ASSERT_EQ(found.ranges.size(), 2u);
    EXPECT_LT(found.ranges[0].end, 3.0) << "the cut before the clip ends before it starts";
    EXPECT_GT(found.ranges[1].start, 5.0) << "the cut after it starts after it ends";
    EXPECT_NEAR(found.ranges[1].end, 8.0, 0.05) << "the still pause after the clip is cut to the end";
    EXPECT_EQ(found.skippedForActivity, 1);

    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(TakePictureChanges::read(package, project, saved, stop.get_token()))
        << "a scan asked to stop claims nothing";
}
