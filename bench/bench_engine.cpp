// The timing engine over a one-hour take: 120 cursor samples a second, 5,000 clicks and 50,000
// key presses. Planning the automatic zooms, and baking the cursor path and the camera at 120
// samples a second, as the recorder and the renderer do once per take and per scene.

#include "VistrelCore/engine/MotionBaker.h"
#include "VistrelCore/engine/ZoomEngine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

using namespace vistrel;

namespace {

constexpr double kTakeSeconds = 3600;
constexpr int kSamplesPerSecond = 120;
constexpr int kClicks = 5'000;
constexpr int kKeys = 50'000;
constexpr int kKeysPerBurst = 25;

InputLog makeHourLog() {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0, 1);
    InputLog log;

    const auto sampleCount = static_cast<std::size_t>(kTakeSeconds * kSamplesPerSecond);
    log.cursor.reserve(sampleCount);
    for (std::size_t k = 0; k < sampleCount; ++k) {
        const double t = static_cast<double>(k) / kSamplesPerSecond;
        log.cursor.push_back({t, 0.5 + 0.4 * std::sin(t * 0.7), 0.5 + 0.4 * std::cos(t * 0.3), 0});
    }

    // Clicks in small clusters, some on text fields.
    for (int i = 0; i < kClicks; ++i) {
        const double t = (i / 3) * (kTakeSeconds / (kClicks / 3.0)) + (i % 3) * 0.4 + 0.2;
        ClickEvent& click = log.clicks.emplace_back();
        click.t = t;
        click.x = unit(random);
        click.y = unit(random);
        if (i % 17 == 0) click.button = MouseButton::right;
        if (i % 5 == 0) {
            UIElementInfo& field = click.element.emplace();
            field.role = QStringLiteral("AXTextField");
            field.frame = NRect{click.x - 0.1, click.y - 0.02, 0.2, 0.04};
        }
    }

    // Typing in bursts of a few seconds, with the odd shortcut.
    const double burstSpacing = kTakeSeconds / (kKeys / kKeysPerBurst);
    for (int i = 0; i < kKeys; ++i) {
        const double t = (i / kKeysPerBurst) * burstSpacing + (i % kKeysPerBurst) * 0.15 + 0.5;
        log.keys.push_back(i % 40 == 0 ? KeyEvent{t, false, QStringLiteral("Ctrl+S")}
                                       : KeyEvent{t, true, std::nullopt});
    }
    return log;
}

const InputLog& hourLog() {
    static const InputLog log = makeHourLog();
    return log;
}

void BM_PlanZooms(benchmark::State& state) {
    const InputLog& log = hourLog();
    for (auto _ : state)
        benchmark::DoNotOptimize(ZoomEngine::plan(log, AutoZoomConfig{}, kTakeSeconds));
}
BENCHMARK(BM_PlanZooms)->Unit(benchmark::kMillisecond);

void BM_BakeCursorPath(benchmark::State& state) {
    const InputLog& log = hourLog();
    for (auto _ : state)
        benchmark::DoNotOptimize(MotionBaker::bakePath(log, kTakeSeconds, 0.6));
}
BENCHMARK(BM_BakeCursorPath)->Unit(benchmark::kMillisecond);

void BM_BakeCameraFromSamples(benchmark::State& state) {
    const InputLog& log = hourLog();
    const auto zooms = ZoomEngine::plan(log, AutoZoomConfig{}, kTakeSeconds);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            MotionBaker::bakeCamera(zooms, log.cursor, std::nullopt, ZoomFollow::calm, kTakeSeconds, {}));
}
BENCHMARK(BM_BakeCameraFromSamples)->Unit(benchmark::kMillisecond);

void BM_BakeCameraFromPath(benchmark::State& state) {
    const InputLog& log = hourLog();
    const auto zooms = ZoomEngine::plan(log, AutoZoomConfig{}, kTakeSeconds);
    const auto path = MotionBaker::bakePath(log, kTakeSeconds, 0.6);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            MotionBaker::bakeCamera(zooms, log.cursor, path, ZoomFollow::calm, kTakeSeconds, {}));
}
BENCHMARK(BM_BakeCameraFromPath)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
