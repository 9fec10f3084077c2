// Building the guide of a long take and writing it out: the click pass should grow linearly
// with the clicks and typing, and the writers with the guide.

#include "VistrelCore/guides/GuideBuilder.h"
#include "VistrelCore/project/Project.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace vistrel;

namespace {

// A click every 1.2 s in `seconds`, half of them on labelled buttons, and typing every 0.3 s.
InputLog makeLog(double seconds) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    InputLog log;
    for (double t = 0.3; t < seconds; t += 1.2) {
        ClickEvent click{t, unit(random), unit(random), MouseButton::left, 1, std::nullopt};
        if (log.clicks.size() % 2 == 0)
            click.element = UIElementInfo{QStringLiteral("AXButton"), std::nullopt,
                                          QStringLiteral("Save %1").arg(log.clicks.size() % 7),
                                          QStringLiteral("Editor"), NRect{click.x, click.y, 0.1, 0.04}};
        log.clicks.push_back(std::move(click));
    }
    for (double t = 0.1; t < seconds; t += 0.3)
        log.keys.push_back(KeyEvent{t, true, std::nullopt});
    return log;
}

void BM_BuildGuide(benchmark::State& state) {
    const InputLog log = makeLog(double(state.range(0)));
    const Project project(QStringLiteral("Bench"));
    for (auto _ : state)
        benchmark::DoNotOptimize(GuideBuilder::guide(log, project));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildGuide)->RangeMultiplier(4)->Range(600, 38400)->Complexity(benchmark::oN);

void BM_WriteInteractivePage(benchmark::State& state) {
    const Guide guide =
        GuideBuilder::guide(makeLog(double(state.range(0))), Project(QStringLiteral("Bench")));
    const QByteArray picture(200'000, 'x');
    const auto pictures = [&](int) { return GuideBuilder::ImageData{picture, QStringLiteral("image/jpeg")}; };
    for (auto _ : state)
        benchmark::DoNotOptimize(GuideBuilder::interactiveHTML(guide, pictures));
}
BENCHMARK(BM_WriteInteractivePage)->Arg(60)->Arg(600);

} // namespace

BENCHMARK_MAIN();
