// The voice follower on a synthetic read of a script, with and without its recogniser leaning
// toward the script. espeak-ng reads the script a sentence at a time into one stream of speech
// at the recogniser's rate; the follower hears it through its recorder source in 100 ms pieces,
// each taken in before the next (so times are the audio's own, whatever the machine's speed); a
// clear read at the normal pace, and a quick one in a noisy room.
// Counters: "reached" the furthest script word the follower reached (of "words"), "sentences"
// the sentence ends it reached (of "of"), "late" the mean seconds from a sentence's end in the
// audio to the follower's reaching its last word, over the sentences reached, and "back" how
// often the position went back on this straight read.

#include "Render/platform/SpeechStream.h"
#include "Render/platform/linux/espeak/EspeakSpeechSynthesizer.h"
#include "Vistrel/teleprompter/VoiceFollower.h"
#include "VistrelCore/engine/PromptScript.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <thread>

namespace {

using namespace vistrel;

const QStringList kSentences = {
    QStringLiteral("Welcome to the quarterly product update for our design team."),
    QStringLiteral("First we open the dashboard and choose the projects view."),
    QStringLiteral("Every project card shows its owner, its deadline and its progress."),
    QStringLiteral("Next we create a new project and give it a short, clear name."),
    QStringLiteral("The template picker suggests layouts for presentations and reports."),
    QStringLiteral("Finally we invite colleagues and share the finished board with them."),
};

// The recogniser the follower makes, counting what it has taken in; it may be told not to lean.
class Counted final : public SpeechStream {
public:
    Counted(std::unique_ptr<SpeechStream> inner, bool lean, std::atomic<std::int64_t>& taken)
        : inner_(std::move(inner)), lean_(lean), taken_(taken) {}
    void begin() override { inner_->begin(); }
    QString feed(std::span<const float> samples) override {
        const QString heard = inner_->feed(samples);
        taken_ += std::int64_t(samples.size());
        return heard;
    }
    bool utteranceEnded() const override { return inner_->utteranceEnded(); }
    void expect(const QStringList& words) override {
        if (lean_) inner_->expect(words);
    }

private:
    std::unique_ptr<SpeechStream> inner_;
    bool lean_;
    std::atomic<std::int64_t>& taken_;
};

struct Read {
    std::vector<float> samples;
    std::vector<double> sentenceEnds; // seconds
    std::vector<qsizetype> lastWords;  // script word index of each sentence's last word
};

// `pace` times espeak-ng's normal rate, with white noise of `noise` amplitude over it (a room).
Read syntheticRead(double pace, float noise) {
    EspeakSpeechSynthesizer voice;
    Read read;
    qsizetype words = 0;
    for (const QString& sentence : kSentences) {
        std::vector<float> spoken;
        int rate = 0;
        voice.speak(sentence, std::nullopt, voice.defaultWordsPerMinute() * pace, [&](const SpeechSynthesizer::Audio& audio) {
            rate = audio.sampleRate;
            spoken.insert(spoken.end(), audio.samples.begin(), audio.samples.end());
            return true;
        });
        for (double at = 0; rate > 0 && at + 1 < double(spoken.size()); at += double(rate) / SpeechStream::kSampleRate)
            read.samples.push_back(spoken[std::size_t(at)]);
        read.sentenceEnds.push_back(double(read.samples.size()) / SpeechStream::kSampleRate);
        words += qsizetype(PromptScript::normalizedWords(sentence).size());
        read.lastWords.push_back(words - 1);
        // A breath between sentences.
        read.samples.resize(read.samples.size() + SpeechStream::kSampleRate * 3 / 10, 0.0f);
    }
    read.samples.resize(read.samples.size() + SpeechStream::kSampleRate, 0.0f);
    std::uint32_t seed = 12345;
    for (float& sample : read.samples) {
        seed = seed * 1664525u + 1013904223u;
        sample += noise * (float(seed >> 8) / float(1u << 24) * 2 - 1);
    }
    return read;
}

void follow(benchmark::State& state, bool lean, double pace, float noise) {
    if (!SpeechStream::systemInstalled()) {
        state.SkipWithError("no speech recognition model installed");
        return;
    }
    const Read read = syntheticRead(pace, noise);
    const PromptScript script(kSentences.join(u' '));
    double reached = 0, sentences = 0, late = 0, back = 0;
    for (auto _ : state) {
        std::atomic<std::int64_t> taken{0};
        VoiceFollower follower({.recognizer = [&] { return std::make_unique<Counted>(SpeechStream::system(), lean, taken); },
                                .installed = [] { return true; },
                                .devices = nullptr,
                                .microphone = {}});
        // When (in audio seconds) the follower first reached each word.
        std::vector<double> firstAt(script.words.size(), -1);
        qsizetype furthest = -1;
        back = 0;
        follower.onUpdate = [&](qsizetype word, bool) {
            if (word < furthest) ++back;
            const double now = double(taken.load()) / SpeechStream::kSampleRate;
            for (qsizetype w = furthest + 1; w <= word && w < qsizetype(firstAt.size()); ++w) firstAt[std::size_t(w)] = now;
            furthest = std::max(furthest, word);
        };
        follower.setScript(script, 0);
        follower.start(VoiceFollower::Source::recorder);
        const std::size_t piece = SpeechStream::kSampleRate / 10;
        for (std::size_t at = 0; at < read.samples.size(); at += piece) {
            const std::size_t count = std::min(piece, read.samples.size() - at);
            follower.append(std::span<const float>(read.samples.data() + at, count));
            while (taken.load() < std::int64_t(at + count)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            QCoreApplication::processEvents();
        }
        follower.stop();
        QCoreApplication::processEvents();
        reached = double(furthest + 1);
        sentences = 0;
        late = 0;
        for (std::size_t s = 0; s < read.lastWords.size(); ++s) {
            const double at = firstAt[std::size_t(read.lastWords[s])];
            if (at < 0) continue;
            ++sentences;
            late += at - read.sentenceEnds[s];
        }
        if (sentences > 0) late /= sentences;
    }
    state.counters["reached"] = reached;
    state.counters["words"] = double(script.words.size());
    state.counters["sentences"] = sentences;
    state.counters["of"] = double(kSentences.size());
    state.counters["late"] = late;
    state.counters["back"] = back;
}

// A clear read at the normal pace, and a quick one in a noisy room.
void clearWithoutLeaning(benchmark::State& state) { follow(state, false, 1.0, 0.0f); }
void clearLeaningTowardTheScript(benchmark::State& state) { follow(state, true, 1.0, 0.0f); }
void quickAndNoisyWithoutLeaning(benchmark::State& state) { follow(state, false, 1.4, 0.08f); }
void quickAndNoisyLeaningTowardTheScript(benchmark::State& state) { follow(state, true, 1.4, 0.08f); }
BENCHMARK(clearWithoutLeaning)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(clearLeaningTowardTheScript)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(quickAndNoisyWithoutLeaning)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(quickAndNoisyLeaningTowardTheScript)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
