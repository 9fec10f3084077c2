// Pause finding over a one-hour recording with 5,000 clicks and 50,000 key presses, a transcript
// of about 9,000 words and ten audio level buckets per second, with 200 earlier cuts in the
// timeline. Target: under 100 ms for a whole search (activity windows plus find).

#include "VistrelCore/engine/PauseFinder.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

using namespace vistrel;

namespace {

constexpr double kDuration = 3600;

struct Fixture {
    Project withWords;
    Project withoutWords;
    AudioLevels levels;
    InputLog log;
};

const Fixture& fixture() {
    static const Fixture f = [] {
        Fixture made;
        std::mt19937 random(11);
        std::uniform_real_distribution<double> unit(0, 1);
        std::uniform_real_distribution<double> at(0, kDuration);

        Transcript transcript;
        for (double t = 0.5; t < kDuration - 1;) {
            const double length = 0.15 + 0.3 * unit(random);
            transcript.words.emplace_back(QStringLiteral("word"), t, t + length);
            t += length + (unit(random) < 0.08 ? 0.5 + 2.5 * unit(random) : 0.05 + 0.25 * unit(random));
        }
        made.withWords.sourceDuration = kDuration;
        made.withWords.transcript = transcript;
        for (int i = 0; i < 200; ++i) {
            const double start = at(random);
            made.withWords.timeline.cuts.push_back(Cut(TimeRange(start, start + 0.5 + (i % 5)), Cut::Reason::manual));
        }
        made.withoutWords = made.withWords;
        made.withoutWords.transcript.reset();

        made.levels.duration = kDuration;
        for (const auto& word : transcript.words) {
            while (made.levels.peaks.size() < static_cast<std::size_t>(word.start * 10)) made.levels.peaks.push_back(0.01f);
            while (made.levels.peaks.size() < static_cast<std::size_t>(word.end * 10)) made.levels.peaks.push_back(0.4f);
        }
        made.levels.peaks.resize(static_cast<std::size_t>(kDuration * 10), 0.01f);

        std::vector<double> clickTimes(5000);
        for (double& t : clickTimes) t = at(random);
        std::sort(clickTimes.begin(), clickTimes.end());
        for (double t : clickTimes) made.log.clicks.push_back(ClickEvent{.t = t});

        // Typing in bursts of 25 keys.
        std::vector<double> keyTimes;
        while (keyTimes.size() < 50'000) {
            double t = at(random);
            for (int k = 0; k < 25 && keyTimes.size() < 50'000; ++k, t += 0.05 + 0.3 * unit(random)) keyTimes.push_back(t);
        }
        std::sort(keyTimes.begin(), keyTimes.end());
        for (double t : keyTimes) made.log.keys.push_back(KeyEvent{.t = t, .isTyping = true});
        return made;
    }();
    return f;
}

void BM_ActivityWindows(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(PauseActivity::windows(f.log));
}
BENCHMARK(BM_ActivityWindows)->Unit(benchmark::kMillisecond);

void BM_FindFromWords(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        const PauseActivity activity = PauseActivity::windows(f.log);
        benchmark::DoNotOptimize(PauseFinder::find(f.withWords, nullptr, PausePreset::normal, &activity));
    }
}
BENCHMARK(BM_FindFromWords)->Unit(benchmark::kMillisecond);

void BM_FindFromLevels(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        const PauseActivity activity = PauseActivity::windows(f.log);
        benchmark::DoNotOptimize(PauseFinder::find(f.withoutWords, &f.levels, PausePreset::tight, &activity));
    }
}
BENCHMARK(BM_FindFromLevels)->Unit(benchmark::kMillisecond);

void BM_SlowEdges(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(PauseFinder::slowEdges(f.withWords, f.log));
}
BENCHMARK(BM_SlowEdges)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
