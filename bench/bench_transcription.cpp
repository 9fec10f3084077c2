// Speech recognition speed: a minute of spoken sentences at the recogniser's rate, recognised
// whole. The counter "realtime" is seconds of speech recognised per second of work.

#include "Render/platform/Transcriber.h"
#include "Render/platform/linux/espeak/EspeakSpeechSynthesizer.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// About `seconds` of espeak-ng speech at Transcriber::kSampleRate, sentences apart by pauses.
std::vector<float> speech(double seconds) {
    vistrel::EspeakSpeechSynthesizer voice;
    std::vector<float> sentence;
    int rate = 0;
    voice.speak(QStringLiteral("Open the settings window and click the save button to keep your changes."),
                std::nullopt, voice.defaultWordsPerMinute(),
                [&](const vistrel::SpeechSynthesizer::Audio& audio) {
                    rate = audio.sampleRate;
                    sentence.insert(sentence.end(), audio.samples.begin(), audio.samples.end());
                    return true;
                });
    std::vector<float> resampled;
    for (double at = 0; rate > 0 && at + 1 < double(sentence.size());
         at += double(rate) / vistrel::Transcriber::kSampleRate)
        resampled.push_back(sentence[std::size_t(at)]);
    resampled.resize(resampled.size() + vistrel::Transcriber::kSampleRate / 2, 0.0f);
    std::vector<float> all;
    while (!resampled.empty() && double(all.size()) < seconds * vistrel::Transcriber::kSampleRate)
        all.insert(all.end(), resampled.begin(), resampled.end());
    return all;
}

void recognise(benchmark::State& state) {
    const std::shared_ptr<vistrel::Transcriber> transcriber = vistrel::Transcriber::system();
    if (!transcriber) {
        state.SkipWithError("no speech recognition model installed");
        return;
    }
    const std::vector<float> samples = speech(60);
    std::size_t words = 0;
    for (auto _ : state) {
        const auto heard = transcriber->recognize(samples, QStringLiteral("en-US"), {}, {});
        words = heard.size();
        benchmark::DoNotOptimize(words);
    }
    const double seconds = double(samples.size()) / vistrel::Transcriber::kSampleRate;
    state.counters["realtime"] =
        benchmark::Counter(seconds * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["words"] = double(words);
}
BENCHMARK(recognise)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
