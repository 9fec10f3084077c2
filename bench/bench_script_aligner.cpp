// Cost of one partial recognition result against a long script: following along near the
// position, and the worst case of a full tail that matches nowhere (window and whole script).

#include "VistrelCore/engine/ScriptAligner.h"

#include <benchmark/benchmark.h>

using namespace vistrel;

namespace {

std::vector<QString> longScript(int wordCount) {
    static const char* const vocabulary[] = {"record", "the", "window", "click", "settings", "button",
                                             "then", "choose", "export", "video", "format", "and", "save"};
    std::vector<QString> words;
    for (int i = 0; i < wordCount; ++i) words.push_back(QString::fromLatin1(vocabulary[(i * 7 + i / 13) % 13]));
    return words;
}

void followAlong(benchmark::State& state) {
    const auto script = longScript(static_cast<int>(state.range(0)));
    const auto middle = static_cast<qsizetype>(script.size() / 2);
    const std::vector<QString> heard(script.begin() + middle + 1, script.begin() + middle + 9);
    ScriptAligner aligner(script);
    for (auto _ : state) {
        aligner.jump(middle);
        aligner.resetHeard();
        benchmark::DoNotOptimize(aligner.hear(heard));
    }
}

void offScriptFullTail(benchmark::State& state) {
    const auto script = longScript(static_cast<int>(state.range(0)));
    ScriptAligner aligner(script);
    const std::vector<QString> heard{"quantum", "marmalade", "zeppelin", "orchard"};
    for (auto _ : state) {
        aligner.resetHeard();
        benchmark::DoNotOptimize(aligner.hear(heard));
    }
}

} // namespace

BENCHMARK(followAlong)->Arg(1000)->Arg(10000);
BENCHMARK(offScriptFullTail)->Arg(1000)->Arg(10000);
BENCHMARK_MAIN();
