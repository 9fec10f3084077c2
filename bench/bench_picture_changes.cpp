// Reading where a saved take's picture moved by itself: a 1920 × 1080 screen recording at 30
// frames a second, encoded as a live take is (ultrafast, no B-frames, a key frame every 2 s),
// holding a still page with a blinking caret, a clip that plays for ten seconds each minute, and
// three clicks a minute. Measured: TakePictureChanges::read over the whole take, 1 and 10 minutes
// long. It runs on a worker after the Studio opens, so nothing waits on it; the target is that it
// ends well within the first minutes of editing: under a quarter of the take's length here.
//
// BM_HandToTheStudio is what the main thread does with the result: compare the open Studio's log
// with the one scanned and take a copy of the new one (the worker reads and writes the file). Target: under
// a millisecond for the 10-minute take's log.

#include "Render/media/MediaWriter.h"
#include "Render/recording/TakePictureChanges.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>

using namespace vistrel;

namespace {

constexpr int kRate = 30;

QImage pictureAt(int frame) {
    const double seconds = double(frame) / kRate;
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 248));
    QPainter painter(&image);
    for (int line = 0; line < 30; ++line) painter.fillRect(120, 120 + 28 * line, 700 + (line * 97) % 500, 12, Qt::darkGray);
    if (std::fmod(seconds, 1.0) < 0.5) painter.fillRect(822, 150, 2, 18, Qt::black);
    // The clip plays from 20 to 30 s of every minute.
    const int minute = frame / (60 * kRate);
    const int shown = std::clamp(frame - minute * 60 * kRate, 20 * kRate, 30 * kRate);
    painter.fillRect(1200, 500, 640, 360, QColor::fromHsv(shown * 7 % 360, 180, 190));
    painter.fillRect(1200 + shown * 9 % 600, 560, 40, 240, Qt::white);
    return image;
}

struct Take {
    QTemporaryDir folder;
    ProjectPackage package{QString()};
    Project project;
    InputLog log;
};

// One saved take per length, made once.
const Take& take(int minutes) {
    static std::map<int, std::unique_ptr<Take>> made;
    std::unique_ptr<Take>& slot = made[minutes];
    if (slot) return *slot;
    slot = std::make_unique<Take>();
    Take& t = *slot;
    t.package = ProjectPackage(ProjectStore::createPackage(QStringLiteral("Take"), t.folder.path()));
    MediaWriter::Settings settings;
    settings.container = MediaWriter::Container::quickTime;
    settings.video = MediaWriter::VideoSettings{.preset = QStringLiteral("ultrafast"), .frameReordering = false};
    MediaWriter writer(t.package.fileURL(t.project.media.screen), settings);
    const int frames = minutes * 60 * kRate;
    for (int frame = 0; frame < frames; ++frame)
        writer.writeVideoFrame(pictureAt(frame), MediaTime::fromTicks(frame * (MediaTime::kTicksPerSecond / kRate)));
    writer.finish();
    t.project.sourceDuration = minutes * 60.0;
    for (int minute = 0; minute < minutes; ++minute)
        for (const double second : {5.0, 33.0, 51.0}) t.log.clicks.push_back(ClickEvent{.t = minute * 60 + second});
    // A cursor sampled 60 times a second, as a take's is.
    for (int k = 0; k < frames * 2; ++k) t.log.cursor.push_back(CursorSample{k / 60.0, 0.5, 0.5, 0});
    return t;
}

void BM_ReadTheWholeTake(benchmark::State& state) {
    const Take& t = take(int(state.range(0)));
    std::size_t found = 0;
    for (auto _ : state) {
        const std::optional<InputLog> read = TakePictureChanges::read(t.package, t.project, t.log);
        found = read ? read->pictureChanges.size() : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["changes"] = double(found);
    state.counters["take_s"] = double(state.range(0) * 60);
}
BENCHMARK(BM_ReadTheWholeTake)->ArgName("minutes")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_HandToTheStudio(benchmark::State& state) {
    const Take& t = take(10);
    InputLog read = t.log;
    for (double s = 20; s < 30; s += PictureChange::lookStep) read.pictureChanges.push_back(PictureChange{s});
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.log == t.log);
        InputLog taken = read;
        benchmark::DoNotOptimize(taken);
    }
}
BENCHMARK(BM_HandToTheStudio)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
