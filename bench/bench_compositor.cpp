// Drawing the output frames of a recording: 600 frames (10 s) of a 1080p60 H.264 recording,
// decoded and drawn by the plain renderer at 1920 x 1080 on every core, against the decoding
// and colour conversion alone on one thread. The recording is made with the ffmpeg command
// once per run; without it the benchmarks are skipped.

#include "Render/composition/CompositionBuilder.h"
#include "Render/composition/Compositor.h"
#include "Render/media/MediaInfo.h"
#include "Render/media/VideoDecoder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

using namespace vistrel;

namespace {

constexpr int kFrames = 600;
constexpr int kRate = 60;

// The path of the recording, or empty when it cannot be made.
const QString& recording() {
    static QTemporaryDir folder;
    static const QString path = [] {
        if (QStandardPaths::findExecutable("ffmpeg").isEmpty()) return QString();
        const QString file = QDir(folder.path()).filePath("screen-1080p60.mp4");
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg",
                     {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i", "testsrc2=s=1920x1080:r=60:d=10",
                      "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-g", "120", file});
        return ffmpeg.waitForFinished(300'000) && ffmpeg.exitCode() == 0 ? file : QString();
    }();
    return path;
}

void composeFrames(benchmark::State& state) {
    if (recording().isEmpty()) return state.SkipWithError("the ffmpeg command is not installed");
    const MediaInfo::Track video = MediaInfo::probe(recording()).tracksOf(MediaKind::video).at(0);
    Composition composition;
    composition.addTrack(MediaKind::video, VideoComposition::kScreenTrackID)
        ->insertTimeRange(video.timeRange, {recording(), video.streamIndex}, MediaTime());
    RenderSceneInputs scene;
    scene.project.capture.pixelWidth = 1920;
    scene.project.capture.pixelHeight = 1080;
    const VideoComposition videoComposition =
        CompositionBuilder::makeVideoComposition(scene, video.timeRange.duration, 1920, 1080, kRate, false);
    std::vector<MediaTime> times;
    for (int index = 0; index < kFrames; ++index)
        times.push_back(videoComposition.frameTime(index));

    QThreadPool pool;
    pool.setMaxThreadCount(int(state.range(0)) > 0 ? int(state.range(0)) : QThread::idealThreadCount());
    for (auto _ : state) {
        Compositor compositor(composition, videoComposition, &pool);
        compositor.start(times);
        while (auto frame = compositor.next())
            benchmark::DoNotOptimize(frame->image.constBits());
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(double(kFrames) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["render_threads"] = pool.maxThreadCount();
}
BENCHMARK(composeFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void decodeAndConvertOnOneThread(benchmark::State& state) {
    if (recording().isEmpty()) return state.SkipWithError("the ffmpeg command is not installed");
    for (auto _ : state) {
        VideoDecoder decoder(recording());
        for (int index = 0; index < kFrames; ++index)
            benchmark::DoNotOptimize(decoder.frameAt(MediaTime::fromTicks(index * 100))->image().constBits());
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(double(kFrames) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(decodeAndConvertOnOneThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
