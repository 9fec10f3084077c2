// Saving and loading a project package whose take lasted one hour: the document, and an input
// log of 120 cursor samples a second with a few thousand clicks and key presses.

#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

using namespace vistrel;

namespace {

constexpr int kTakeSeconds = 3600;
constexpr int kSamplesPerSecond = 120;

InputLog makeHourLog() {
    InputLog log;
    log.cursor.reserve(static_cast<std::size_t>(kTakeSeconds) * kSamplesPerSecond);
    for (int k = 0; k < kTakeSeconds * kSamplesPerSecond; ++k) {
        const double t = static_cast<double>(k) / kSamplesPerSecond;
        log.cursor.push_back({t, 0.5 + 0.4 * std::sin(t * 0.7), 0.5 + 0.4 * std::cos(t * 0.3), k / 20'000 % 6});
    }
    const UIElementInfo saveButton{QStringLiteral("AXButton"), std::nullopt, QStringLiteral("Save changes"),
                                   QStringLiteral("Editor"), std::nullopt};
    log.clicks.resize(3000);
    for (std::size_t k = 0; k < log.clicks.size(); ++k) {
        ClickEvent& click = log.clicks[k];
        click.t = 0.3 + static_cast<double>(k) * 1.2;
        click.x = 0.5 + 0.3 * std::sin(click.t);
        click.y = 0.5 + 0.3 * std::cos(click.t);
        if (k % 2 == 0) {
            click.element = saveButton;
            click.element->frame = NRect{click.x - 0.05, click.y - 0.02, 0.1, 0.04};
        }
    }
    for (int k = 0; k < 6000; ++k)
        log.keys.push_back(k % 10 == 0 ? KeyEvent{0.1 + k * 0.6, false, QStringLiteral("Ctrl+S")}
                                       : KeyEvent{0.1 + k * 0.6, true, std::nullopt});
    for (int id = 0; id < 6; ++id)
        log.cursorShapes.push_back({id, QStringLiteral("cursor-%1.png").arg(id), 4, 4, 32, 32});
    return log;
}

struct HourPackage {
    QTemporaryDir root;
    ProjectPackage package{ProjectStore::createPackage(QStringLiteral("Bench"), root.path())};
    Project project{QStringLiteral("One hour take")};
    InputLog log = makeHourLog();

    HourPackage() {
        project.sourceDuration = kTakeSeconds;
        package.save(project);
        package.saveInputLog(log, project);
    }
};

HourPackage& hourPackage() {
    static HourPackage fixture;
    return fixture;
}

void BM_SaveProject(benchmark::State& state) {
    const HourPackage& fixture = hourPackage();
    for (auto _ : state) benchmark::DoNotOptimize(fixture.package.save(fixture.project));
    state.counters["bytes"] = static_cast<double>(QFileInfo(fixture.package.projectFile()).size());
}

void BM_LoadProject(benchmark::State& state) {
    const HourPackage& fixture = hourPackage();
    for (auto _ : state) benchmark::DoNotOptimize(fixture.package.load());
}

void BM_SaveInputLog(benchmark::State& state) {
    const HourPackage& fixture = hourPackage();
    for (auto _ : state) fixture.package.saveInputLog(fixture.log, fixture.project);
    state.counters["bytes"] = static_cast<double>(QFileInfo(fixture.package.fileURL("input.json")).size());
}

void BM_LoadInputLog(benchmark::State& state) {
    const HourPackage& fixture = hourPackage();
    for (auto _ : state) {
        const InputLog log = fixture.package.readInputLog(fixture.project);
        if (log.cursor.size() != fixture.log.cursor.size()) std::abort();
        benchmark::DoNotOptimize(log);
    }
    state.counters["samples"] = static_cast<double>(fixture.log.cursor.size());
}

} // namespace

BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveInputLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadInputLog)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
