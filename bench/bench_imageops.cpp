// Image operations at the sizes the renderer uses them: a full-HD frame blurred for a privacy
// mask and a camera background, the drop shadow of a large screen rectangle, a privacy
// pixellation patch, and the frame's motion and zoom blurs.

#include "Render/imageops/DirectionalBlur.h"
#include "Render/imageops/DropShadow.h"
#include "Render/imageops/GaussianBlur.h"
#include "Render/imageops/Noise.h"
#include "Render/imageops/Pixellate.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

using namespace vistrel;
using namespace vistrel::imageops;

namespace {

const QImage& frame() {
    static const QImage image = noiseImage(QSize(1920, 1080), 42, NoiseKind::Colour);
    return image;
}

void gaussianBlurFullHD(benchmark::State& state) {
    const double sigma = double(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(gaussianBlur(frame(), sigma));
}
BENCHMARK(gaussianBlurFullHD)->Arg(8)->Arg(60)->Unit(benchmark::kMillisecond);

// The floating style's two layers under a 1600 x 900 screen on a 1920 x 1080 canvas.
void roundedRectShadowFloating(benchmark::State& state) {
    const QRectF screen(160, 90, 1600, 900);
    const double h = 0.05 * 1080;
    const std::array<RoundedRectShadowLayer, 2> layers{{
        {screen.adjusted(64, 0, -64, 0), 24, {RGBAColor::black, 0.85 * 0.5, 1.3 * h, QPointF(0, 1.5 * h)}},
        {screen, 24, {RGBAColor::black, 0.3 * 0.5, 0.2 * h, QPointF(0, 0.12 * h)}},
    }};
    for (auto _ : state)
        benchmark::DoNotOptimize(roundedRectShadow(QSize(1920, 1080), layers));
}
BENCHMARK(roundedRectShadowFloating)->Unit(benchmark::kMillisecond);

void roundedRectShadowSoft(benchmark::State& state) {
    const std::array<RoundedRectShadowLayer, 1> layers{{
        {QRectF(160, 90, 1600, 900),
         24,
         {RGBAColor::black, 0.5, 0.5 * 0.05 * 1080, QPointF(0, 0.35 * 0.05 * 1080)}},
    }};
    for (auto _ : state)
        benchmark::DoNotOptimize(roundedRectShadow(QSize(1920, 1080), layers));
}
BENCHMARK(roundedRectShadowSoft)->Unit(benchmark::kMillisecond);

// A privacy patch with cells of 1.8 % of the longer side.
void pixellateRegion400x300(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            pixellateRegion(frame(), 0.018 * 1920, QPointF(700, 400), QRect(700, 400, 400, 300)));
}
BENCHMARK(pixellateRegion400x300)->Unit(benchmark::kMillisecond);

// A privacy blur patch of sigma 1.2 % of the longer side.
void gaussianBlurRegion400x300(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            gaussianBlurRegion(frame(), 0.012 * 1920, EdgeMode::Clamp, QRect(700, 400, 400, 300)));
}
BENCHMARK(gaussianBlurRegion400x300)->Unit(benchmark::kMillisecond);

void motionBlurFullHD(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(motionBlur(frame(), 0.5, 10));
}
BENCHMARK(motionBlurFullHD)->Unit(benchmark::kMillisecond);

void zoomBlurFullHD(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(zoomBlur(frame(), QPointF(960, 540), 4));
}
BENCHMARK(zoomBlurFullHD)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
