// The camera's background effects on a 1280 × 720 camera: the person mask (face search, cut and
// easing) per camera frame, as the compositor makes it while reading the frames, from the picture
// reduced to 320 × 180; and the bubble drawn with each effect, as the renderer does for every
// output frame that shows the camera. OpenCV spreads the face search over threads of its own, so
// the CPU column is the whole process's time.
// Target: the mask under 15 ms a camera frame on the reader's thread (a 30 fps camera then keeps
// up with a 60 fps export), and an effect adding under 5 ms to a default bubble.

#include "Render/frame/CameraLayout.h"
#include "Render/frame/FrameRenderer.h"
#include "Render/vision/PersonMasker.h"
#include "tests/support/DrawnPerson.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace vistrel;

namespace {

constexpr QSize kCamera{1280, 720};
constexpr QSize kReduced{320, 180};
constexpr int kClipFrames = 60;

// Someone swaying at their desk, two seconds at 30 fps.
const std::vector<QImage>& clip() {
    static const std::vector<QImage> pictures = [] {
        std::vector<QImage> made;
        for (int i = 0; i < kClipFrames; ++i)
            made.push_back(drawnPerson(kCamera, {660 + 50 * std::sin(i * 0.15), 300}, 1.32, i + 1)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        return made;
    }();
    return pictures;
}

const std::vector<QImage>& reducedClip() {
    static const std::vector<QImage> pictures = [] {
        std::vector<QImage> made;
        for (const QImage& picture : clip())
            made.push_back(picture.scaled(kReduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return made;
    }();
    return pictures;
}

void BM_personMask720p(benchmark::State& state) {
    const auto& pictures = reducedClip();
    PersonMasker masker;
    int frame = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(masker.next(pictures[frame % kClipFrames], frame / 30.0));
        ++frame;
    }
}

// The camera bubble drawn onto a 1080p frame with each effect (0, none, is the bubble as recorded),
// in the default bubble (0.22 of the short side) and in a large one (0.6).
void BM_bubble1080p(benchmark::State& state) {
    const auto effect = CameraStyle::BackgroundEffect(state.range(0));
    Look look;
    look.camera.backgroundEffect = effect;
    look.camera.size = state.range(1) / 100.0;
    const QSize canvas(1920, 1080);
    const QRectF bubble = CameraLayout::geometry(look, QSizeF(canvas));
    const CameraPicture camera(clip().front(), PersonMasker::single(reducedClip().front()));
    QImage frame(canvas, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::darkGray);
    for (auto _ : state) {
        QImage drawn = frame.copy();
        FrameRenderer::compositeCamera(drawn, camera, look, bubble, CameraLayout::cornerRadius(look.camera));
        benchmark::DoNotOptimize(drawn);
    }
}

BENCHMARK(BM_personMask720p)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_bubble1080p)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->ArgNames({"effect", "size%"})
    ->ArgsProduct({{int(CameraStyle::BackgroundEffect::none), int(CameraStyle::BackgroundEffect::blur),
                    int(CameraStyle::BackgroundEffect::color), int(CameraStyle::BackgroundEffect::remove)},
                   {22, 60}});

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
