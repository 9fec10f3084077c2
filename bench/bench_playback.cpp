// The editor's playback and timeline media on this machine:
//   player     5 s of a styled 1080p60 edit (the default look and a zoom, drawn at 1920 x 1080,
//              60 frames a second) played on the sound's clock: frames shown, frames late or
//              skipped, and the frames a second the viewer saw;
//   stage      8 s of 1080p60, 1440p60 and 2160p60 recordings previewed on the editor's canvas
//              (1280 x 720, which an 1100-pixel stage shows) at the editor's 30 and at the
//              recording's 60 frames a second: frames shown a second, late frames and how far the
//              picture is behind the sound at the end, beside ffmpeg decoding the same file to
//              null at 1x (its CPU time is the floor any preview pays), with the load average.
//              The frames go the editor's own way to the screen: the stage's player view, shown
//              (on the offscreen platform unless QT_QPA_PLATFORM names another), asks the player
//              at every refresh and paints each new frame; they are counted as painted, from the
//              first painted frame on, so the seek and the first frame are not in the figures;
//   media      the timeline's 160 filmstrip thumbnails and the audio levels of a one-hour
//              recording (640 x 360 at 30 frames a second with sound).
// The recordings are made with the ffmpeg command in a temporary folder.
//
// Usage: bench_playback [--only=player|stage|media] [--height=1080|1440|2160] (the stage's recordings)
//                       [--rounds=N] (alternating rounds of ours and ffmpeg's, 3 by default)
//                       [--frames=live|reordered] (the stage's recordings as the recorder writes
//                       them or with B-frames; both by default)
//                       [--busy=N] (N busy loops of our own run beside the stage's rounds, ours and
//                       ffmpeg's alike)

#include "Render/composition/CompositionBuilder.h"
#include "Render/composition/Compositor.h"
#include "Render/composition/FrameTimes.h"
#include "Render/media/AudioLevelAnalysis.h"
#include "Render/media/FilmstripThumbnails.h"
#include "Render/playback/PacedAudioOutput.h"
#include "Render/playback/Player.h"
#include "Vistrel/editor/PlayerLayerView.h"
#include "VistrelCore/project/ProjectPackage.h"

#include "support/BusyLoad.h"
#include "support/RoundFigures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

using namespace vistrel;

namespace {

using bench::loadAverage;
using bench::median;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool ffmpeg(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-nostdin", "-y"} + arguments);
    return process.waitForFinished(-1) && process.exitCode() == 0;
}

int benchPlayer(const QString& folder) {
    const QString screen = QDir(folder).filePath(QStringLiteral("screen.mov"));
    if (!ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=60:duration=12", "-c:v", "libx264",
                 "-preset", "veryfast", "-pix_fmt", "yuv420p", "-g", "120", screen}))
        return 1;
    const ProjectPackage package(folder);
    Project project(QStringLiteral("Bench"));
    project.sourceDuration = 12;
    project.capture.pixelWidth = 1920;
    project.capture.pixelHeight = 1080;
    project.capture.frameRate = 60;
    project.timeline.zooms = {
        ZoomSegment({3, 8}, 1.6, ZoomSegment::Focus::fixed({0.625, 0.37}), ZoomSegment::Source::manual)};
    BuiltComposition built = CompositionBuilder::build(project, package, InputLog::empty, 1920, 1080, 60);
    {
        // The drawing alone, as fast as the compositor goes, for comparison.
        Compositor compositor(built.composition, built.videoComposition);
        compositor.start(FrameTimes::regular(120, 120, 60));
        const auto start = Clock::now();
        int frames = 0;
        while (compositor.next())
            ++frames;
        std::printf("compositor 1080p60 styled: %d frames in %.2f s (%.1f a second)\n", frames,
                    secondsSince(start), frames / secondsSince(start));
    }
    Player player(std::make_shared<PacedAudioOutput>());
    player.setItem(PlayerItem::make(std::move(built), project));
    player.seek(2);
    player.play();
    const auto start = Clock::now();
    while (secondsSince(start) < 5 && player.isPlaying()) {
        player.currentFrame(); // a display refreshing at about 500 Hz: every frame gets its chance
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const double elapsed = secondsSince(start);
    const double played = player.currentTime() - 2;
    player.pause();
    const Player::Stats stats = player.stats();
    std::printf(
        "player 1080p60 styled: %.2f s played in %.2f s, %lld frames shown (%.1f a second), %lld late or "
        "skipped of %lld due\n",
        played, elapsed, static_cast<long long>(stats.shown), double(stats.shown) / elapsed,
        static_cast<long long>(stats.late), static_cast<long long>(played * 60));
    return 0;
}

// This process's peak resident memory.
double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double cpuSeconds(const rusage& usage) {
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// ffmpeg decoding `seconds` of the file from `from` to null, read at 1x: its CPU seconds, and how
// much longer than `seconds` it took (its start, about 0.4 s here, and what its decoding fell
// behind the 1x reading).
struct FloorRound {
    double cpuSeconds = 0;
    double behindSeconds = 0;
};

std::optional<FloorRound> ffmpegFloor(const QString& file, double from, double seconds) {
    rusage before{};
    getrusage(RUSAGE_CHILDREN, &before);
    const auto start = Clock::now();
    if (!ffmpeg({"-readrate", "1", "-ss", QString::number(from), "-t", QString::number(seconds), "-i", file,
                 "-an", "-f", "null", "-"}))
        return std::nullopt;
    const double elapsed = secondsSince(start);
    rusage after{};
    getrusage(RUSAGE_CHILDREN, &after);
    return FloorRound{cpuSeconds(after) - cpuSeconds(before), std::max(0.0, elapsed - seconds)};
}

// One preview of the stage: frames shown a second, late frames, the picture's lag behind the
// sound at the end and the CPU seconds a second it took.
struct StageRound {
    double shownPerSecond = 0;
    double late = 0;
    double shown = 0;
    double lag = 0;
    double meanLag = 0; // over the run after its first second
    double cpuPerSecond = 0;
};

constexpr double kStageFrom = 1;
constexpr double kStageSeconds = 8;

// Counts the frames a view paints, and when it painted the first.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& view) { view.installEventFilter(this); }
    int painted = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++painted;
        return false;
    }
};

// Runs the event loop until `done` or `seconds` have passed.
void runEventsFor(double seconds, const std::function<bool()>& done = {}) {
    QElapsedTimer clock;
    clock.start();
    while (clock.nsecsElapsed() < seconds * 1e9 && !(done && done())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

StageRound previewStage(const QString& folder, int width, int height, int recordingRate, int previewRate) {
    const ProjectPackage package(folder);
    Project project(QStringLiteral("Bench"));
    project.sourceDuration = 10;
    project.capture.pixelWidth = width;
    project.capture.pixelHeight = height;
    project.capture.frameRate = recordingRate;
    BuiltComposition built = CompositionBuilder::build(project, package, InputLog::empty, 1280, 720, previewRate);
    Player player(std::make_shared<PacedAudioOutput>());
    player.setItem(PlayerItem::make(std::move(built), project));
    PlayerLayerView view;
    view.resize(1100, 619);
    PaintCounter paints(view);
    view.setPlayer(&player);
    view.show();
    player.seek(kStageFrom);
    player.play();
    // From the first painted frame: the seek and the first frame's decoding are left out.
    const int shownBefore = paints.painted;
    runEventsFor(10, [&] { return paints.painted > shownBefore + 1; });
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const Player::Stats statsBefore = player.stats();
    const int paintedBefore = paints.painted;
    const auto start = Clock::now();
    double lagSum = 0;
    int lagSamples = 0;
    // The lag is sampled ten times a second after the first second, between the view's refreshes.
    QTimer sampler;
    sampler.setInterval(100);
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (secondsSince(start) < 1) return;
        lagSum += player.currentTime() - player.currentFrame().seconds;
        ++lagSamples;
    });
    sampler.start();
    runEventsFor(kStageSeconds, [&] { return !player.isPlaying(); });
    sampler.stop();
    const double elapsed = secondsSince(start);
    StageRound round;
    round.lag = player.currentTime() - player.currentFrame().seconds;
    round.meanLag = lagSamples > 0 ? lagSum / lagSamples : 0;
    player.pause();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const Player::Stats stats = player.stats();
    round.shown = double(paints.painted - paintedBefore);
    round.shownPerSecond = round.shown / elapsed;
    round.late = double(stats.late - statsBefore.late);
    round.cpuPerSecond = (cpuSeconds(after) - cpuSeconds(before)) / elapsed;
    view.setPlayer(nullptr);
    return round;
}

// How the stage's recordings are encoded: `live` as the recorder writes them (no reordering, a key
// frame every 2 s), `reordered` as an imported file often is (x264's B-frames, which a late decoder
// can leave out).
struct StageRecording {
    QString name;
    QStringList encoding;
};

const StageRecording kLiveRecording{QStringLiteral("live"), {"-bf", "0", "-g", "120"}};
const StageRecording kReorderedRecording{QStringLiteral("reordered"), {"-g", "120"}};

// Each recording previewed at the editor's 30 and at its own 60 frames a second, `rounds` times,
// each round followed by ffmpeg decoding the same stretch at 1x: medians of both. `busy` loops
// of our own load the machine from the first round to the last.
int benchStage(const QString& folder, const std::vector<int>& heights,
               const std::vector<StageRecording>& kinds, int rounds, int busy) {
    constexpr int kRate = 60;
    const auto fileOf = [&](int height, const StageRecording& kind) {
        return QDir(folder).filePath(QStringLiteral("stage%1-%2.mov").arg(height).arg(kind.name));
    };
    for (const int height : heights)
        for (const StageRecording& kind : kinds)
            if (!ffmpeg(QStringList{"-f", "lavfi", "-i",
                                    QStringLiteral("testsrc2=size=%1x%2:rate=%3:duration=10")
                                        .arg(height * 16 / 9)
                                        .arg(height)
                                        .arg(kRate),
                                    "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p"} +
                        kind.encoding + QStringList{fileOf(height, kind)}))
                return 1;
    const bench::BusyLoad load(busy);
    for (const int height : heights)
        for (const StageRecording& kind : kinds)
            for (const int previewRate : {30, kRate}) {
                const int width = height * 16 / 9;
                const QString screen = fileOf(height, kind);
                QFile::remove(QDir(folder).filePath(QStringLiteral("screen.mov")));
                QFile::link(screen, QDir(folder).filePath(QStringLiteral("screen.mov")));
                std::vector<double> shown, late, lag, meanLag, cpu, floor, floorBehind, ratio, loads;
                for (int r = 0; r < rounds; ++r) {
                    loads.push_back(loadAverage());
                    const StageRound ours = previewStage(folder, width, height, kRate, previewRate);
                    const auto peer = ffmpegFloor(screen, kStageFrom, kStageSeconds);
                    if (!peer) return 1;
                    shown.push_back(ours.shownPerSecond);
                    late.push_back(ours.late / std::max(ours.shown, 1.0));
                    lag.push_back(ours.lag);
                    meanLag.push_back(ours.meanLag);
                    cpu.push_back(ours.cpuPerSecond);
                    floor.push_back(peer->cpuSeconds / kStageSeconds);
                    floorBehind.push_back(peer->behindSeconds);
                    ratio.push_back(ours.cpuPerSecond / (peer->cpuSeconds / kStageSeconds));
                }
                std::printf(
                    "stage %dp%d %s at %d, median of %d rounds (%d busy loops, load %.1f-%.1f): %.1f frames "
                    "shown a second of %d, %.0f %% late, picture %.3f s behind the sound at the end (worst "
                    "%.3f, %.3f on average), %.2f CPU s a second; ffmpeg decoding at 1x: %.2f CPU s a "
                    "second, done %.3f s after 1x; ours %.2fx its CPU; our peak so far %.0f MiB\n",
                    height, kRate, qPrintable(kind.name), previewRate, rounds, load.count(),
                    *std::min_element(loads.begin(), loads.end()),
                    *std::max_element(loads.begin(), loads.end()), median(shown), previewRate,
                    100 * median(late), median(lag), *std::max_element(lag.begin(), lag.end()),
                    median(meanLag), median(cpu), median(floor), median(floorBehind), median(ratio),
                    peakMiB());
                std::fflush(stdout);
            }
    return 0;
}

int benchMedia(const QString& folder, int rounds) {
    const QString recording = QDir(folder).filePath(QStringLiteral("hour.mp4"));
    const auto making = Clock::now();
    if (!ffmpeg({"-f",     "lavfi",   "-i",       "testsrc2=size=640x360:rate=30:duration=3600",
                 "-f",     "lavfi",   "-i",       "sine=f=220:sample_rate=48000:duration=3600",
                 "-c:v",   "libx264", "-preset",  "ultrafast",
                 "-g",     "300",     "-pix_fmt", "yuv420p",
                 "-c:a",   "aac",     "-b:a",     "96k",
                 recording}))
        return 1;
    std::printf("media: the one-hour recording took %.1f s to make\n", secondsSince(making));

    std::vector<double> times;
    for (int i = 0; i < 160; ++i)
        times.push_back(3600.0 * (i + 0.5) / 160);
    // The peer: ffmpeg decoding every key frame of the hour and nothing else.
    std::vector<double> ours, first, peer, peerCpu, oursCpu, load;
    std::size_t made = 0;
    for (int r = 0; r < rounds; ++r) {
        load.push_back(loadAverage());
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        auto start = Clock::now();
        // The shown batch first, as the timeline asks for it: the first twenty pictures.
        const std::vector<double> shown(times.begin(), times.begin() + 20);
        made = FilmstripThumbnails::make(recording, shown).size();
        first.push_back(secondsSince(start));
        made += FilmstripThumbnails::make(recording, std::vector<double>(times.begin() + 20, times.end())).size();
        ours.push_back(secondsSince(start));
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        oursCpu.push_back(cpuSeconds(after) - cpuSeconds(before));
        getrusage(RUSAGE_CHILDREN, &before);
        start = Clock::now();
        if (!ffmpeg({"-skip_frame", "nokey", "-i", recording, "-an", "-f", "null", "-"})) return 1;
        peer.push_back(secondsSince(start));
        getrusage(RUSAGE_CHILDREN, &after);
        peerCpu.push_back(cpuSeconds(after) - cpuSeconds(before));
    }
    std::printf("media, median of %d rounds (load %.1f-%.1f): %zu filmstrip thumbnails of one hour in %.2f s (the "
                "first 20 in %.2f s), %.2f CPU s; ffmpeg's key-frame pass %.2f s, %.2f CPU s; ours %.2fx its time, "
                "%.2fx its CPU\n",
                rounds, *std::min_element(load.begin(), load.end()), *std::max_element(load.begin(), load.end()),
                made, median(ours), median(first), median(oursCpu), median(peer), median(peerCpu),
                median(ours) / median(peer), median(oursCpu) / median(peerCpu));

    const auto start = Clock::now();
    const auto levels = AudioLevelAnalysis::analyze(recording, 2000);
    std::printf("media: audio levels of one hour (%s) in %.2f s\n", levels ? "2000 slices" : "none",
                secondsSince(start));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv); // the stage's view; fonts for the styled frames
    const QStringList arguments = application.arguments();
    QString only;
    std::vector<int> heights = {1080, 1440, 2160};
    int rounds = 3;
    int busy = 0;
    std::vector<StageRecording> kinds = {kLiveRecording, kReorderedRecording};
    for (const QString& a : arguments) {
        if (a.startsWith(QStringLiteral("--rounds="))) rounds = std::max(1, a.mid(9).toInt());
        if (a.startsWith(QStringLiteral("--only="))) only = a.mid(7);
        if (a.startsWith(QStringLiteral("--height="))) heights = {a.mid(9).toInt()};
        if (a == QLatin1String("--frames=live")) kinds = {kLiveRecording};
        if (a == QLatin1String("--frames=reordered")) kinds = {kReorderedRecording};
        if (a.startsWith(QStringLiteral("--busy="))) busy = std::max(0, a.mid(7).toInt());
    }
    QTemporaryDir folder;
    int result = 0;
    if (only.isEmpty() || only == QLatin1String("player")) result |= benchPlayer(folder.path());
    if (only.isEmpty() || only == QLatin1String("stage"))
        result |= benchStage(folder.path(), heights, kinds, rounds, busy);
    if (only.isEmpty() || only == QLatin1String("media")) result |= benchMedia(folder.path(), rounds);
    return result;
}
