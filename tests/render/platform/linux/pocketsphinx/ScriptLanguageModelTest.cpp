// The script's own language model: its ARPA text, and a recogniser that leans on it hearing a
// read of the script, over a little noise, better than the general model alone.

#include "Render/platform/SpeechStream.h"
#include "Render/platform/linux/espeak/EspeakSpeechSynthesizer.h"
#include "Render/platform/linux/pocketsphinx/ScriptLanguageModel.h"
#include "VistrelCore/engine/PromptScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace vistrel {
namespace {

TEST(ScriptLanguageModel, WordsAndNeighboursWithAShareHeldBack) {
    EXPECT_TRUE(ScriptLanguageModel::arpa({}).isEmpty());
    const QByteArray text = ScriptLanguageModel::arpa({"open", "the", "menu", "the", "end"});
    EXPECT_TRUE(text.startsWith("\\data\\\nngram 1=6\nngram 2=6\n")) << text.toStdString();
    // "the" is said twice of six (the script's end counts once), and follows "open" always.
    EXPECT_TRUE(text.contains("\n-0.4771 the -0.5229\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n-0.1549 open the\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n-0.4559 the menu\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n-0.1549 end </s>\n")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\\end\\\n"));
}

TEST(ScriptLanguageModel, ARecogniserLeaningOnTheScriptHearsMoreOfAReadInARoom) {
    const QString sentence = QStringLiteral("Every project card shows its owner, its deadline and its progress.");
    std::vector<float> samples;
    int rate = 0;
    EspeakSpeechSynthesizer voice;
    try {
        voice.speak(sentence, std::nullopt, voice.defaultWordsPerMinute(), [&](const SpeechSynthesizer::Audio& audio) {
            rate = audio.sampleRate;
            samples.insert(samples.end(), audio.samples.begin(), audio.samples.end());
            return true;
        });
    } catch (const SpeechSynthesizer::Failure&) {
        GTEST_SKIP() << "espeak-ng cannot speak here";
    }
    if (!SpeechStream::systemInstalled() || rate <= 0) GTEST_SKIP() << "no speech recognition model installed";
    std::vector<float> read;
    for (double at = 0; at + 1 < double(samples.size()); at += double(rate) / SpeechStream::kSampleRate)
        read.push_back(samples[std::size_t(at)]);
    read.resize(read.size() + SpeechStream::kSampleRate / 2, 0.0f);
    std::uint32_t seed = 12345;
    for (float& sample : read) {
        seed = seed * 1664525u + 1013904223u;
        sample += 0.02f * (float(seed >> 8) / float(1u << 24) * 2 - 1);
    }
    const std::vector<QString> script = PromptScript::normalizedWords(sentence);
    // What a fresh recogniser hears of the read, in 100 ms pieces as the follower feeds it.
    const auto heard = [&](const QStringList& expected) {
        std::unique_ptr<SpeechStream> recognizer = SpeechStream::system();
        recognizer->expect(expected);
        recognizer->begin();
        QString words;
        for (std::size_t at = 0; at < read.size(); at += 1600)
            words = recognizer->feed(std::span<const float>(read.data() + at, std::min<std::size_t>(1600, read.size() - at)));
        return words;
    };
    const auto matching = [&](const QString& words) {
        int found = 0;
        for (const QString& word : PromptScript::normalizedWords(words))
            if (std::find(script.begin(), script.end(), word) != script.end()) ++found;
        return found;
    };
    const QString alone = heard({});
    const QString leaning = heard(QStringList(script.begin(), script.end()));
    // The synthetic voice sounds a little different after whatever the engine spoke before, so
    // the bar is half the script, well above what the general model alone hears.
    EXPECT_GE(matching(leaning), int(script.size()) / 2) << leaning.toStdString();
    EXPECT_GT(matching(leaning), matching(alone)) << alone.toStdString() << " | " << leaning.toStdString();
}

} // namespace
} // namespace vistrel
