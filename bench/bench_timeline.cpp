// The Studio timeline on a one-hour recording with 200 zooms, drawn offscreen at 1600 points
// wide and 330 high (the fitted height):
//   frames     the cost of one frame while the playhead moves as in playback (60 moves a second)
//              and while a zoom block is dragged (each pointer move an edit, the lanes rebuilt),
//              each against the 16.7 ms a 60 Hz frame has, on one core;
//   filmstrip  the time from opening the timeline until the first filmstrip thumbnails of the
//              one-hour recording are on the video lane (the goal is 2 s).
// The recording is made with the ffmpeg command in a temporary folder.
//
// Usage: bench_timeline [--only=frames|filmstrip]

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/timeline/BlockLane.h"
#include "Vistrel/studio/timeline/EditorTimelineView.h"
#include "Vistrel/studio/timeline/SegmentBlockView.h"
#include "Vistrel/studio/timeline/VideoLane.h"

#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/recording/SampleProject.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <stdexcept>

using namespace vistrel;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kHourSeconds = 3600;
constexpr int kZooms = 200;
constexpr double kFrameBudgetMs = 1000.0 / 60;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void ffmpeg(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-nostdin", "-y"} + arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0) throw std::runtime_error("ffmpeg failed");
}

// The sample project stretched to an hour, its screen file an hour of test picture and tone,
// with 200 zooms spread over it.
QString hourPackage(const QString& folder) {
    const ProjectPackage package =
        SampleProject::create(folder, RecordingPreset(), [](const QString& path) {
            ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=30:duration=3600", "-f", "lavfi", "-i",
                    "sine=f=220:sample_rate=48000:duration=3600", "-c:v", "libx264", "-preset", "ultrafast", "-g",
                    "300", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "96k", "-f", "mov", path});
        });
    Project project = package.load();
    project.sourceDuration = kHourSeconds;
    project.timeline.zooms.clear();
    for (int i = 0; i < kZooms; ++i) {
        ZoomSegment zoom;
        zoom.range = TimeRange(i * kHourSeconds / kZooms + 2, i * kHourSeconds / kZooms + 6);
        project.timeline.zooms.push_back(zoom);
    }
    package.save(project);
    return package.url;
}

struct Timeline {
    explicit Timeline(const QString& package) : model(package), view(model, studio) {
        view.resize(1600, 330);
        view.show();
        QCoreApplication::processEvents();
    }
    EditorModel model;
    StudioState studio;
    EditorTimelineView view;
};

// `global` is the pointer's place on the screen; the dragged block moves under it.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void report(const char* what, double totalMs, int frames) {
    const double frame = totalMs / frames;
    std::printf("frames: %s: %.3f ms a frame over %d frames, %.1f%% of a 60 Hz frame (%.0f frames a second possible)\n",
                what, frame, frames, 100 * frame / kFrameBudgetMs, 1000 / frame);
}

void benchFrames(const QString& package) {
    Timeline timeline(package);
    timeline.view.setPixelsPerSecond(40);
    QCoreApplication::processEvents();

    // Playback: the playhead moves 1/60 s a frame; each frame is painted before the next.
    constexpr int kPlayheadFrames = 600;
    double t = 10;
    auto start = Clock::now();
    for (int i = 0; i < kPlayheadFrames; ++i) {
        timeline.model.playback().setPlayhead(t += 1.0 / 60);
        QCoreApplication::processEvents();
    }
    report("playhead move", millisecondsSince(start), kPlayheadFrames);

    // A drag of the first zoom: every pointer move is an edit that rebuilds the lanes.
    SegmentBlockView* block = timeline.view.zoomLane()->blockView(timeline.model.document().project().timeline.zooms[0].id);
    if (!block) throw std::runtime_error("no zoom block");
    constexpr int kDragFrames = 240;
    const QPoint from = block->mapToGlobal(block->rect().center());
    sendMouse(block, QEvent::MouseButtonPress, from, Qt::LeftButton);
    start = Clock::now();
    // Three sweeps over 80 points; it ends a point from where it started.
    const auto at = [from](int i) { return from + QPoint(i % 80 + 1, 0); };
    for (int i = 1; i <= kDragFrames; ++i) {
        sendMouse(block, QEvent::MouseMove, at(i), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    report("zoom block drag", millisecondsSince(start), kDragFrames);
    sendMouse(block, QEvent::MouseButtonRelease, at(kDragFrames), Qt::NoButton);
    std::printf("frames: the drag made %zu undo step(s)\n", timeline.model.document().undoStack().size());
}

void benchFilmstrip(const QString& package) {
    const auto start = Clock::now();
    Timeline timeline(package);
    while (timeline.view.videoLane()->value().thumbsLoaded == 0 && millisecondsSince(start) < 60'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    std::printf("filmstrip: the first %zu thumbnails of one hour on the video lane after %.0f ms (goal 2000 ms)\n",
                timeline.view.videoLane()->value().thumbsLoaded, millisecondsSince(start));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTemporaryDir folder;
    const auto made = Clock::now();
    const QString package = hourPackage(folder.path());
    std::printf("the one-hour package took %.1f s to make\n", millisecondsSince(made) / 1000);
    if (only.isEmpty() || only == QStringLiteral("--only=frames")) benchFrames(package);
    if (only.isEmpty() || only == QStringLiteral("--only=filmstrip")) benchFilmstrip(package);
    return 0;
}
