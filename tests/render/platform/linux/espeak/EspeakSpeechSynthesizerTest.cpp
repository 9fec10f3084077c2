#include "Render/platform/linux/espeak/EspeakSpeechSynthesizer.h"

#include "Render/audio/CafAudioReader.h"
#include "Render/audio/VoiceoverGenerator.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <stdexcept>

using namespace vistrel;

namespace {

constexpr int kRate = 48'000;

double rms(const std::vector<float>& samples, double fromSeconds, double toSeconds) {
    const auto from = std::size_t(fromSeconds * kRate);
    const auto to = std::min(samples.size(), std::size_t(toSeconds * kRate));
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(std::max<std::size_t>(1, to - from)));
}

// The first 10 ms window from `fromSeconds` on whose RMS reaches `threshold`.
std::optional<double> onset(const std::vector<float>& samples, double fromSeconds, double threshold) {
    for (double t = fromSeconds; (t + 0.01) * kRate <= double(samples.size()); t += 0.01)
        if (rms(samples, t, t + 0.01) >= threshold) return t;
    return std::nullopt;
}

} // namespace

TEST(EspeakSpeechSynthesizer, ListsAndChoosesVoices) {
    EspeakSpeechSynthesizer engine;
    const auto voices = engine.voices();
    ASSERT_FALSE(voices.empty()) << "espeak-ng-data is not installed";
    const auto american = engine.voice(QStringLiteral("en-US"));
    ASSERT_TRUE(american);
    EXPECT_TRUE(american->language.startsWith(QStringLiteral("en")));
    EXPECT_NE(std::find(voices.begin(), voices.end(), *american), voices.end());
    EXPECT_FALSE(engine.voice(QStringLiteral("zz-ZZ")));

    const auto english = VoiceoverGenerator::voices(QStringLiteral("en-US"), engine);
    EXPECT_GT(english.size(), 1u) << "English voices of every region";
    for (const auto& voice : english)
        EXPECT_TRUE(voice.language.startsWith(QStringLiteral("en")));
}

TEST(EspeakSpeechSynthesizer, VoiceoverLinesStartAtTheirTimes) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("voiceover.caf"));
    VoiceoverScript script;
    script.lines = {VoiceoverScript::Line(0.5, 2, QStringLiteral("Hello there.")),
                    VoiceoverScript::Line(3.0, 5, QStringLiteral("This is the second line.")),
                    VoiceoverScript::Line(6.0, 8, QStringLiteral("And here is the third."))};
    EspeakSpeechSynthesizer engine;
    VoiceoverGenerator::render(script, 9.0, path, engine);

    const auto samples = CafAudioReader::samples(path);
    ASSERT_TRUE(samples);
    EXPECT_EQ(samples->size(), std::size_t(9 * kRate));
    for (const auto& line : script.lines) {
        SCOPED_TRACE(line.text.toStdString());
        EXPECT_LT(rms(*samples, line.start - 0.4, line.start), 1e-4) << "silence before the line";
        const std::optional<double> start = onset(*samples, line.start - 0.4, 0.02);
        ASSERT_TRUE(start);
        EXPECT_GE(*start, line.start - 1e-9);
        EXPECT_LT(*start, line.start + 0.3);
        EXPECT_GT(rms(*samples, line.start, line.start + 0.8), 0.02) << "speech after the start";
    }
}

TEST(EspeakSpeechSynthesizer, StopsWhenTheSinkSaysSoOrFails) {
    EspeakSpeechSynthesizer engine;
    const QString text = QStringLiteral("A sentence long enough to come in many chunks of sound.");
    int chunks = 0;
    engine.speak(text, std::nullopt, engine.defaultWordsPerMinute(),
                 [&](const SpeechSynthesizer::Audio& audio) {
                     EXPECT_GT(audio.sampleRate, 0);
                     return ++chunks < 2;
                 });
    EXPECT_EQ(chunks, 2);

    // An error of the sink reaches the caller, and the engine still speaks afterwards.
    const auto failing = [](const SpeechSynthesizer::Audio&) -> bool {
        throw std::runtime_error("sink failed");
    };
    EXPECT_THROW(engine.speak(text, std::nullopt, engine.defaultWordsPerMinute(), failing),
                 std::runtime_error);
    std::size_t samples = 0;
    engine.speak(text, std::nullopt, engine.defaultWordsPerMinute(),
                 [&](const SpeechSynthesizer::Audio& audio) {
                     samples += audio.samples.size();
                     return true;
                 });
    EXPECT_GT(samples, 22'050u);
}
