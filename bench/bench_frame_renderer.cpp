// Rendering whole frames with the default look (gradient backdrop, padding, rounded corners,
// soft shadow, motion blur) while a zoom moves in and out, at 1080p and 2160p: milliseconds per
// frame on one thread, and frames per second with every core rendering frames of one scene.
// The recording has the canvas's own size, as a screen capture at the output resolution would.
// Target: under 10 ms per 1080p frame on one thread.
//
// The pointer cases add what follows the mouse: a drawn cursor theme circling the screen with
// its motion blur, a click every quarter second with its ripple or spark, over a wallpaper
// backdrop (drawn once per scene and canvas, then reused like any background). Their still
// variants keep the screen unzoomed while the pointer moves: set against the still case, they
// show what the cursor and the click effects cost. The ripple's own cost shows without the motion
// blurs: the moving-zoom pointer frames with the ripple against the same frames with no effect.
//
// Each case draws one frame before its timing starts, as an export draws its backdrop once per
// scene: the 2160p wallpaper takes most of a second, which a case timed over a single frame
// reported as its frame time.
//
// The whole-frame cases time what an export's drawing does per frame around the renderer too: the
// recording's next frame decoded (a 1080p H.264 file of the same pattern, made once) and converted
// to RGB, the frame drawn, and the drawing converted to the encoder's 4:2:0 picture: the
// renderer's share of the whole shows beside them.
//
// Qt's raster engine spreads large fills over a thread pool of its own, so the CPU column is the
// whole process's CPU time per frame: on one thread a frame costs that much, and on a busy
// machine the wall-clock column says more about the other processes than about the renderer.

#include "Render/frame/FrameRenderer.h"
#include "Render/frame/RenderScene.h"
#include "Render/media/EncoderPicture.h"
#include "Render/media/MediaWriter.h"
#include "Render/media/VideoDecoder.h"
#include "Render/media/VideoFrame.h"
#include "VistrelCore/library/Wallpaper.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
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

// The default look over a wallpaper, with a drawn cursor that circles the screen twice a
// second and clicks every quarter second.
std::shared_ptr<const RenderScene> pointerScene(QSize capture, CursorStyle::ClickEffect effect, bool motionBlur = true) {
    Project project(QStringLiteral("Bench"));
    project.sourceDuration = 6;
    project.capture.pixelWidth = capture.width();
    project.capture.pixelHeight = capture.height();
    project.updateLook([&](Look& look) {
        look.background = Background::wallpaper(Wallpaper::all().front().id);
        look.cursor.theme = CursorTheme::vistrel;
        look.cursor.clickEffect = effect;
        look.cursor.hideWhenIdle = false;
        look.motionBlur = motionBlur;
    });
    project.timeline.zooms.push_back(ZoomSegment(
        {kZoomStart, kZoomEnd}, 2, ZoomSegment::Focus::fixed({0.35, 0.4}), ZoomSegment::Source::manual));
    InputLog log;
    for (int i = 0; i <= 6 * 60; ++i) {
        const double t = i / 60.0;
        const double angle = 4 * std::numbers::pi * t;
        log.cursor.push_back({t, 0.4 + 0.2 * std::cos(angle), 0.45 + 0.2 * std::sin(angle), 0});
    }
    for (double t = 0.1; t < 6; t += 0.25) {
        ClickEvent click;
        click.t = t;
        const NPoint at = *log.cursorPosition(t);
        click.x = at.x;
        click.y = at.y;
        log.clicks.push_back(click);
    }
    return RenderScene::make(project, QString(), log, {false, std::nullopt});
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
    renderer.renderFrame(screen, std::nullopt, 0.5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(renderer.renderFrame(screen, std::nullopt, still ? 0.5 : frameTime(frame)));
        frame += state.threads();
    }
    state.SetItemsProcessed(state.iterations());
}

// Frame times before the zoom: the screen stands still while the pointer moves and clicks.
double unzoomedTime(std::int64_t frame) {
    return 0.1 + 0.05 * double(frame % 17);
}

void renderPointerFrames(benchmark::State& state, QSize canvas, CursorStyle::ClickEffect effect, bool still,
                         bool motionBlur = true) {
    const FrameRenderer renderer(pointerScene(canvas, effect, motionBlur), canvas);
    const QImage screen = recording(canvas);
    std::int64_t frame = state.thread_index();
    renderer.renderFrame(screen, std::nullopt, unzoomedTime(0));
    for (auto _ : state) {
        const double seconds = still ? unzoomedTime(frame) : frameTime(frame);
        benchmark::DoNotOptimize(renderer.renderFrame(screen, std::nullopt, seconds));
        frame += state.threads();
    }
    state.SetItemsProcessed(state.iterations());
}

// A 1080p recording of the same pattern, 2 s at 30 frames a second, as a take's screen is.
QString recordingFile() {
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("screen.mov"));
        MediaWriter::Settings settings;
        settings.container = MediaWriter::Container::quickTime;
        settings.video = MediaWriter::VideoSettings{};
        MediaWriter writer(file, settings);
        const QImage screen = recording({1920, 1080});
        for (int frame = 0; frame < 60; ++frame) {
            QImage moved = screen.copy(QRect(frame * 4, 0, 1920, 1080)); // a scroll, so frames differ
            writer.writeVideoFrame(moved, MediaTime::fromTicks(frame * (MediaTime::kTicksPerSecond / 30)));
        }
        writer.finish();
        return file;
    }();
    return path;
}

void renderWholeFrames(benchmark::State& state, bool motionBlur) {
    const QSize canvas(1920, 1080);
    const FrameRenderer renderer(defaultLookScene(canvas, motionBlur), canvas);
    const EncoderPictureMaker pictures(MediaWriter::VideoSettings{});
    VideoDecoder decoder(recordingFile(), -1, 1);
    std::int64_t frame = 0;
    for (auto _ : state) {
        // Frame by frame through the file, as an export reads its recording, then round again.
        const std::shared_ptr<const VideoFrame> decoded =
            decoder.frameAt(MediaTime::fromTicks((frame % 60) * (MediaTime::kTicksPerSecond / 30)));
        const QImage drawn = renderer.renderFrame(decoded->image(), std::nullopt, frameTime(frame++));
        benchmark::DoNotOptimize(pictures.make(drawn));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_wholeFrame1080pMovingZoom(benchmark::State& state) { renderWholeFrames(state, true); }
void BM_wholeFrame1080pMovingZoomNoMotionBlur(benchmark::State& state) { renderWholeFrames(state, false); }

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

void BM_frame1080pPointerRipple(benchmark::State& state) {
    renderPointerFrames(state, {1920, 1080}, CursorStyle::ClickEffect::ripple, false);
}
void BM_frame1080pPointerRippleStill(benchmark::State& state) {
    renderPointerFrames(state, {1920, 1080}, CursorStyle::ClickEffect::ripple, true);
}
// The fast pointer with its ripple without the motion blurs, beside the same frames with no
// click effect: the ripple's own cost is the difference (goal: at most 1.5 ms).
void BM_frame1080pPointerRippleNoMotionBlur(benchmark::State& state) {
    renderPointerFrames(state, {1920, 1080}, CursorStyle::ClickEffect::ripple, false, false);
}
void BM_frame1080pPointerNoEffectNoMotionBlur(benchmark::State& state) {
    renderPointerFrames(state, {1920, 1080}, CursorStyle::ClickEffect::none, false, false);
}
void BM_frame1080pPointerSparkStill(benchmark::State& state) {
    renderPointerFrames(state, {1920, 1080}, CursorStyle::ClickEffect::spark, true);
}
void BM_frame2160pPointerRipple(benchmark::State& state) {
    renderPointerFrames(state, {3840, 2160}, CursorStyle::ClickEffect::ripple, false);
}
void BM_frame2160pPointerRippleStill(benchmark::State& state) {
    renderPointerFrames(state, {3840, 2160}, CursorStyle::ClickEffect::ripple, true);
}

const int kCores = int(std::max(1u, std::thread::hardware_concurrency()));

BENCHMARK(BM_frame1080pMovingZoom)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_wholeFrame1080pMovingZoom)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_wholeFrame1080pMovingZoomNoMotionBlur)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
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
BENCHMARK(BM_frame1080pPointerRipple)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_frame1080pPointerRipple)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Threads(kCores);
BENCHMARK(BM_frame1080pPointerRippleStill)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_frame1080pPointerRippleStill)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Threads(kCores);
BENCHMARK(BM_frame1080pPointerRippleNoMotionBlur)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_frame1080pPointerNoEffectNoMotionBlur)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_frame1080pPointerSparkStill)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_frame2160pPointerRipple)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_frame2160pPointerRippleStill)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
