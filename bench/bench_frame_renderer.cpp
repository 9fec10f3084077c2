// Rendering whole frames with the default look (gradient backdrop, padding, rounded corners,
// soft shadow, motion blur) while a zoom moves in and out, at 1080p and 2160p: milliseconds per
// frame on one thread, and frames per second with every core rendering frames of one scene.
// The recording has the canvas's own size, as a screen capture at the output resolution would.
// Target: under 10 ms per 1080p frame on one thread.
//
// Qt's raster engine spreads large fills over a thread pool of its own, so the CPU column is the
// whole process's CPU time per frame: on one thread a frame costs that much, and on a busy
// machine the wall-clock column says more about the other processes than about the renderer.

#include "Render/frame/FrameRenderer.h"
#include "Render/frame/RenderScene.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <thread>

using namespace vistrel;

namespace {

// The zoom eases in over about half a second from 1 s, holds, and eases out from 3 s.
constexpr double kZoomStart = 1;
constexpr double kZoomEnd = 3;

QImage recording(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = ((x / 32 + y / 32) % 2) ? qRgb(236, 238, 242) : qRgb(40 + x % 200, 90, 160 + y % 90);
    }
    return image;
}

std::shared_ptr<const RenderScene> defaultLookScene(QSize capture, bool motionBlur) {
    Project project(QStringLiteral("Bench"));
    project.sourceDuration = 6;
    project.capture.pixelWidth = capture.width();
    project.capture.pixelHeight = capture.height();
    project.updateLook([&](Look& look) { look.motionBlur = motionBlur; });
    project.timeline.zooms.push_back(ZoomSegment(
        {kZoomStart, kZoomEnd}, 2, ZoomSegment::Focus::fixed({0.35, 0.4}), ZoomSegment::Source::manual));
    return RenderScene::make(project, QString(), InputLog::empty, {false, std::nullopt});
}

// Frame times that walk through the zoom's movement in, its hold and its movement out.
double frameTime(std::int64_t frame) {
    constexpr double kTimes[] = {1.05, 1.15, 1.25, 1.35, 2.0, 3.05, 3.15, 3.25, 3.35, 0.5};
    return kTimes[frame % std::size(kTimes)];
}

void renderFrames(benchmark::State& state, QSize canvas, bool motionBlur, bool still) {
    const auto scene = defaultLookScene(canvas, motionBlur);
    const FrameRenderer renderer(scene, canvas);
    static const QImage screen1080 = recording({1920, 1080});
    static const QImage screen2160 = recording({3840, 2160});
    const QImage& screen = canvas.height() > 1080 ? screen2160 : screen1080;
    std::int64_t frame = state.thread_index();
    for (auto _ : state) {
        benchmark::DoNotOptimize(renderer.renderFrame(screen, std::nullopt, still ? 0.5 : frameTime(frame)));
        frame += state.threads();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_frame1080pMovingZoom(benchmark::State& state) {
    renderFrames(state, {1920, 1080}, true, false);
}
void BM_frame1080pMovingZoomNoMotionBlur(benchmark::State& state) {
    renderFrames(state, {1920, 1080}, false, false);
}
void BM_frame1080pStill(benchmark::State& state) {
    renderFrames(state, {1920, 1080}, true, true);
}
void BM_frame2160pMovingZoom(benchmark::State& state) {
    renderFrames(state, {3840, 2160}, true, false);
}
void BM_frame2160pMovingZoomNoMotionBlur(benchmark::State& state) {
    renderFrames(state, {3840, 2160}, false, false);
}
void BM_frame2160pStill(benchmark::State& state) {
    renderFrames(state, {3840, 2160}, true, true);
}

const int kCores = int(std::max(1u, std::thread::hardware_concurrency()));

BENCHMARK(BM_frame1080pMovingZoom)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_frame1080pMovingZoom)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Threads(kCores);
BENCHMARK(BM_frame1080pMovingZoomNoMotionBlur)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_frame1080pMovingZoomNoMotionBlur)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Threads(kCores);
BENCHMARK(BM_frame1080pStill)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_frame1080pStill)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Threads(kCores);
BENCHMARK(BM_frame2160pMovingZoom)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_frame2160pMovingZoom)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Threads(kCores);
BENCHMARK(BM_frame2160pMovingZoomNoMotionBlur)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_frame2160pStill)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
