// Time the built-in planners take per request over the golden table (English, Japanese and
// Chinese requests; the shot planner on the shot rows), with warm caches: median and worst
// request, in microseconds.

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/planner/RuleBasedPlanner.h"
#include "VistrelCore/planner/ShotRuleBasedPlanner.h"
#include "VistrelCore/project/Project.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace vistrel;

struct Request {
    QString text;
    double duration = 60;
};

// The golden table's requests for the shot planner, or for the Studio planner.
std::vector<Request> goldenRequests(bool shot) {
    QFile file(QStringLiteral(VISTREL_FIXTURES_DIR "/assistant/planner-golden.tsv"));
    std::vector<Request> requests;
    if (!file.open(QIODevice::ReadOnly)) return requests;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QStringList cells = QString::fromUtf8(line).split(u'\t');
        if (line.startsWith('#') || cells.size() < 3 || cells[1].startsWith(QStringLiteral("shot")) != shot)
            continue;
        requests.push_back({cells[2], cells[1].startsWith(QStringLiteral("p120")) ? 120.0 : 60.0});
    }
    return requests;
}

// Runs `plan` over the requests and reports the median over all runs and the worst request's median.
template <typename Plan>
void timePerRequest(benchmark::State& state, const std::vector<Request>& requests, const Plan& plan) {
    if (requests.empty()) {
        state.SkipWithError("golden table missing");
        return;
    }
    for (const Request& request : requests)
        benchmark::DoNotOptimize(plan(request));

    // Times by request, so that the worst request is told from a single preempted run.
    std::vector<std::vector<double>> micros(requests.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < requests.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(plan(requests[i]));
            micros[i].push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    std::vector<double> all, perRequest;
    for (const auto& times : micros) {
        all.insert(all.end(), times.begin(), times.end());
        perRequest.push_back(median(times));
    }
    state.counters["requests"] = static_cast<double>(requests.size());
    state.counters["median_us"] = median(all);
    state.counters["worst_request_median_us"] = *std::max_element(perRequest.begin(), perRequest.end());
    state.SetItemsProcessed(static_cast<int64_t>(all.size()));
}

void BM_RulePlannerPerRequest(benchmark::State& state) {
    Project project;
    project.sourceDuration = 60;
    const InputLog log;
    timePerRequest(state, goldenRequests(false), [&](const Request& request) {
        return RuleBasedPlanner::plan(request.text, project, log, request.duration);
    });
}
BENCHMARK(BM_RulePlannerPerRequest)->Unit(benchmark::kMillisecond);

void BM_ShotRulePlannerPerRequest(benchmark::State& state) {
    Shot shot;
    shot.capture.scale = 2;
    shot.capture.pixelWidth = 2000;
    shot.capture.pixelHeight = 1000;
    const ShotNiloContext context(shot);
    timePerRequest(state, goldenRequests(true), [&](const Request& request) {
        return ShotRuleBasedPlanner::plan(request.text, shot, context);
    });
}
BENCHMARK(BM_ShotRulePlannerPerRequest)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
