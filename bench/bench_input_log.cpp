// Writing and reading the input log of a one-hour take: 120 cursor samples a second, a few
// thousand clicks and key presses.

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/support/JsonCoding.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <random>

using namespace vistrel;

namespace {

constexpr double kTakeSeconds = 3600;
constexpr int kSamplesPerSecond = 120;

InputLog makeHourLog() {
    std::mt19937 random(42);
    std::uniform_real_distribution<double> unit(0, 1);
    InputLog log;

    const auto sampleCount = static_cast<std::size_t>(kTakeSeconds * kSamplesPerSecond);
    log.cursor.reserve(sampleCount);
    for (std::size_t k = 0; k < sampleCount; ++k) {
        const double t = static_cast<double>(k) / kSamplesPerSecond;
        log.cursor.push_back({t, 0.5 + 0.4 * std::sin(t * 0.7), 0.5 + 0.4 * std::cos(t * 0.3),
                              static_cast<int>(k / 20'000 % 6)});
    }
    for (double t = 0.3; t < kTakeSeconds; t += 1.2) {
        ClickEvent click{t, unit(random), unit(random), MouseButton::left, 1, std::nullopt};
        if (log.clicks.size() % 2 == 0)
            click.element = UIElementInfo{QStringLiteral("AXButton"), std::nullopt, QStringLiteral("Save changes"),
                                          QStringLiteral("Editor"), NRect{click.x - 0.05, click.y - 0.02, 0.1, 0.04}};
        log.clicks.push_back(std::move(click));
    }
    for (double t = 0.1; t < kTakeSeconds; t += 0.6)
        log.keys.push_back(log.keys.size() % 10 == 0 ? KeyEvent{t, false, QStringLiteral("Ctrl+S")}
                                                     : KeyEvent{t, true, std::nullopt});
    for (int id = 0; id < 6; ++id)
        log.cursorShapes.push_back({id, QStringLiteral("cursor-%1.png").arg(id), 4, 4, 32, 32});
    return log;
}

const InputLog& hourLog() {
    static const InputLog log = makeHourLog();
    return log;
}

const QByteArray& hourLogBytes() {
    static const QByteArray bytes = JsonCoding::encode(hourLog().toJson()).value();
    return bytes;
}

void BM_WriteHourLog(benchmark::State& state) {
    const InputLog& log = hourLog();
    for (auto _ : state) {
        auto bytes = JsonCoding::encode(log.toJson());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(hourLogBytes().size());
}

void BM_ReadHourLog(benchmark::State& state) {
    const QByteArray& bytes = hourLogBytes();
    for (auto _ : state) {
        const JsonCoding::DecodeResult decoded = JsonCoding::decode(bytes);
        auto log = InputLog::fromJson(decoded.value.value());
        if (!log || log->cursor.size() != hourLog().cursor.size()) std::abort();
        benchmark::DoNotOptimize(log);
    }
    state.counters["samples"] = static_cast<double>(hourLog().cursor.size());
}

void BM_CursorLookups(benchmark::State& state) {
    const InputLog& log = hourLog();
    double t = 0;
    for (auto _ : state) {
        t = t >= kTakeSeconds ? 0 : t + 1.0 / 60;
        benchmark::DoNotOptimize(log.cursorPosition(t));
        benchmark::DoNotOptimize(log.cursorShapeID(t));
    }
}

} // namespace

BENCHMARK(BM_WriteHourLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadHourLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CursorLookups);

BENCHMARK_MAIN();
