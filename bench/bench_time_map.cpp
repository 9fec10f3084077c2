// Time map over a two-hour project with 500 cuts, 200 speed ranges and 100 chapter pauses:
// building it, and 10,000 mappings in each direction.

#include "VistrelCore/engine/TimeMap.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace vistrel;

namespace {

constexpr double kDuration = 2 * 3600;

struct Fixture {
    TimeMap::Edits edits;
    std::vector<TimeMap::HoldRequest> holds;
    std::vector<double> probes;
};

const Fixture& fixture() {
    static const Fixture f = [] {
        Fixture made;
        std::mt19937 random(7);
        std::uniform_real_distribution<double> at(0, kDuration);
        for (int i = 0; i < 500; ++i) {
            const double start = at(random);
            made.edits.cuts.emplace_back(start, start + 0.5 + (i % 7));
        }
        for (int i = 0; i < 200; ++i) {
            const double start = at(random);
            made.edits.speeds.push_back({TimeRange(start, start + 5 + (i % 11)), 0.5 + (i % 8) * 0.5});
        }
        made.holds.push_back({TimeMap::Hold::Kind::title(), 0, 3});
        for (int i = 0; i < 100; ++i)
            made.holds.push_back({TimeMap::Hold::Kind::chapter(QUuid::createUuid()), (i + 0.5) * kDuration / 100, 2.5});
        made.holds.push_back({TimeMap::Hold::Kind::end(), 0, 4});
        for (int i = 0; i < 10'000; ++i) made.probes.push_back(at(random));
        return made;
    }();
    return f;
}

void BM_BuildTimeMap(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(TimeMap(f.edits, f.holds, kDuration));
}
BENCHMARK(BM_BuildTimeMap)->Unit(benchmark::kMillisecond);

void BM_TenThousandMappings(benchmark::State& state) {
    const Fixture& f = fixture();
    const TimeMap map(f.edits, f.holds, kDuration);
    for (auto _ : state) {
        double sum = 0;
        for (const double t : f.probes) sum += map.outputTime(t) + map.sourceTime(t);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_TenThousandMappings)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
