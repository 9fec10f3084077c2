// Per-frame prop animation: one second of 60 fps output with every catalogue kind on screen at
// once, each with its own entrance, emphasis and exit.

#include "VistrelCore/look/props/PropAnimation.h"
#include "VistrelCore/look/props/PropLibrary.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace vistrel;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kPropLength = 2.5;

std::vector<PropStyle> everyKind() {
    std::vector<PropStyle> styles;
    const PropExit exits[] = {PropExit::fade, PropExit::shrink};
    for (const PropKind& kind : PropLibrary::all())
        styles.emplace_back(kind.id, 0, std::nullopt, exits[styles.size() % 2]);
    return styles;
}

void BM_FrameStatesForEveryKind(benchmark::State& state) {
    const std::vector<PropStyle> styles = everyKind();
    for (auto _ : state) {
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            const double t = kPropLength * frame / kFramesPerSecond;
            for (const PropStyle& style : styles)
                benchmark::DoNotOptimize(PropAnimation::frameState(style, t, kPropLength));
        }
    }
    state.SetItemsProcessed(state.iterations() * kFramesPerSecond * static_cast<int64_t>(styles.size()));
}
BENCHMARK(BM_FrameStatesForEveryKind);

} // namespace

BENCHMARK_MAIN();
