// Writing and reading the input log of a one-hour and an eight-hour take: 120 cursor samples a
// second, a few thousand clicks and key presses. The file's reader and writer, and for comparison
// the JSON tree they replaced. Targets: one hour read in under 200 ms and written in under 300 ms,
// eight hours under 2 s each way.

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/inputs/InputLogFile.h"
#include "VistrelCore/support/JsonCoding.h"
#include "support/TakeInputLog.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>

using namespace vistrel;

namespace {

const InputLog& hourLog() {
    static const InputLog log = bench::makeTakeInputLog(3600);
    return log;
}

const InputLog& eightHourLog() {
    static const InputLog log = bench::makeTakeInputLog(8 * 3600);
    return log;
}

const QByteArray& bytesOf(const InputLog& log) {
    static std::map<const InputLog*, QByteArray> written;
    auto& bytes = written[&log];
    if (bytes.isEmpty()) bytes = InputLogFile::encode(log).value();
    return bytes;
}

void writeLog(benchmark::State& state, const InputLog& log) {
    for (auto _ : state) {
        auto bytes = InputLogFile::encode(log);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MB"] = double(bytesOf(log).size()) / 1e6;
}

void readLog(benchmark::State& state, const InputLog& log) {
    const QByteArray& bytes = bytesOf(log);
    for (auto _ : state) {
        auto read = InputLogFile::decode(bytes);
        if (!read || read->cursor.size() != log.cursor.size()) std::abort();
        benchmark::DoNotOptimize(read);
    }
    state.counters["samples"] = static_cast<double>(log.cursor.size());
}

void BM_WriteHourLog(benchmark::State& state) { writeLog(state, hourLog()); }
void BM_ReadHourLog(benchmark::State& state) { readLog(state, hourLog()); }
void BM_WriteEightHourLog(benchmark::State& state) { writeLog(state, eightHourLog()); }
void BM_ReadEightHourLog(benchmark::State& state) { readLog(state, eightHourLog()); }

void BM_WriteHourLogThroughTree(benchmark::State& state) {
    for (auto _ : state) {
        auto bytes = JsonCoding::encode(hourLog().toJson());
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_ReadHourLogThroughTree(benchmark::State& state) {
    const QByteArray& bytes = bytesOf(hourLog());
    for (auto _ : state) {
        const JsonCoding::DecodeResult decoded = JsonCoding::decode(bytes);
        auto log = InputLog::fromJson(decoded.value.value());
        if (!log || log->cursor.size() != hourLog().cursor.size()) std::abort();
        benchmark::DoNotOptimize(log);
    }
}

void BM_CursorLookups(benchmark::State& state) {
    const InputLog& log = hourLog();
    double t = 0;
    for (auto _ : state) {
        t = t >= 3600 ? 0 : t + 1.0 / 60;
        benchmark::DoNotOptimize(log.cursorPosition(t));
        benchmark::DoNotOptimize(log.cursorShapeID(t));
    }
}

} // namespace

BENCHMARK(BM_WriteHourLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadHourLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteHourLogThroughTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadHourLogThroughTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteEightHourLog)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ReadEightHourLog)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CursorLookups);

BENCHMARK_MAIN();
