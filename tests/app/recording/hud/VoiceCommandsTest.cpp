// What the voice commands hear and do: the rules that turn a transcript into a command, the
// 1.5 s between commands, the cutting of microphone sound into short utterances (narration is
// left out), the phrase recogniser on spoken commands and on words that are none, and the switch
// outside English.

#include "Vistrel/recording/hud/UtteranceCutter.h"
#include "Vistrel/recording/hud/VoiceCommands.h"

#include "Render/platform/PhraseRecognizer.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include "tests/app/recording/hud/SpokenPhrase.h"
#include "tests/support/QStringPrinter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

using Command = VoiceCommands::Command;

TEST(VoiceCommandsTest, TheFirstRuleThatHoldsInTheFreshWordsWins) {
    const struct {
        const char* transcript;
        int consumed;
        std::optional<Command> command;
    } cases[] = {
        {"please START the recording now", 0, Command::start},
        {"don't stop recording", 0, Command::stop},
        {"start recording then stop recording", 2, Command::stop},
        {"start recording", 2, std::nullopt},
        {"it resumed", 0, Command::resume},
        {"pauses", 0, Command::pause},
        {"pause and resume", 0, Command::resume},
        {"stop-recording!", 0, Command::stop},
        {"record the start", 0, std::nullopt},
        {"", 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VoiceCommands::match(QString::fromUtf8(c.transcript), c.consumed), c.command) << c.transcript;
}

TEST(VoiceCommandsTest, CommandsAreCarriedOutAtLeastOneAndAHalfSecondsApart) {
    VoiceCommands voice({});
    QSignalSpy heard(&voice, &VoiceCommands::command);
    const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1'000'000, Qt::UTC);
    voice.hear(QStringLiteral("pause"), t0);
    voice.hear(QStringLiteral("resume"), t0.addMSecs(1200));
    voice.hear(QStringLiteral("nothing to do"), t0.addMSecs(1700));
    voice.hear(QStringLiteral("resume"), t0.addMSecs(1600));
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0][0].value<Command>(), Command::pause);
    EXPECT_EQ(heard[1][0].value<Command>(), Command::resume);
}

TEST(VoiceCommandsTest, OutsideEnglishTheSwitchSaysSoAndStaysOff) {
    auto settings = std::make_shared<InMemorySettingsSuite>();
    VoiceCommands voice({.recognizer = PhraseRecognizer::system(VoiceCommands::phrases()),
                         .settings = settings,
                         .languageKnown = [] { return false; }});
    voice.setEnabled(true);
    EXPECT_FALSE(voice.enabled());
    ASSERT_TRUE(voice.problem());
    EXPECT_TRUE(voice.problem()->contains(QStringLiteral("English only"))) << voice.problem()->toStdString();
    EXPECT_FALSE(settings->flag(VoiceCommands::enabledKey));
}

std::vector<float> tone(double seconds, float amplitude) {
    std::vector<float> samples(std::size_t(seconds * 16'000));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = amplitude * float(std::sin(0.2 * double(i)));
    return samples;
}

TEST(UtteranceCutterTest, ASoundOnItsOwnIsCutOutButNarrationIsLeftOut) {
    UtteranceCutter cutter;
    std::vector<float> sound = tone(1.0, 0.002f);                 // the room
    const std::vector<float> word = tone(0.8, 0.3f);
    sound.insert(sound.end(), word.begin(), word.end());
    const std::vector<float> pause = tone(1.0, 0.002f);
    sound.insert(sound.end(), pause.begin(), pause.end());
    const std::vector<float> narration = tone(6.0, 0.3f);
    sound.insert(sound.end(), narration.begin(), narration.end());
    sound.insert(sound.end(), pause.begin(), pause.end());

    std::vector<std::vector<float>> cut;
    // Fed in uneven pieces, as the microphone delivers.
    for (std::size_t at = 0; at < sound.size(); at += 1234) {
        const std::size_t count = std::min<std::size_t>(1234, sound.size() - at);
        for (auto& utterance : cutter.feed(std::span(sound).subspan(at, count))) cut.push_back(std::move(utterance));
    }
    ASSERT_EQ(cut.size(), 1u) << "the six seconds of sound are not a command";
    const double seconds = double(cut.front().size()) / 16'000;
    EXPECT_NEAR(seconds, 0.8 + 2 * 0.2, 0.1) << "the word with its margins";
}

// A phrase as the utterance cutter hands it over: with a fifth of a second of quiet on each side.
std::vector<float> utterance(const char* text) {
    std::vector<float> spoken = hudtest::spokenPhrase(QString::fromUtf8(text));
    if (spoken.empty()) return spoken;
    std::vector<float> cut(3200, 0.0f);
    cut.insert(cut.end(), spoken.begin(), spoken.end());
    cut.insert(cut.end(), 3200, 0.0f);
    return cut;
}

TEST(PhraseRecognizerTest, SpokenCommandsAreHeardAsTheirPhrases) {
    const std::shared_ptr<PhraseRecognizer> recognizer = PhraseRecognizer::system(VoiceCommands::phrases());
    ASSERT_TRUE(recognizer) << "the English speech model is missing";
    for (const char* phrase : {"start recording", "stop recording", "pause", "resume"}) {
        std::vector<float> spoken = hudtest::spokenPhrase(QString::fromUtf8(phrase));
        ASSERT_FALSE(spoken.empty());
        EXPECT_EQ(recognizer->recognize(spoken).value_or(QString()), QString::fromUtf8(phrase));
    }
    for (const char* phrase : {"start recording", "start the recording", "stop recording", "stop the recording",
                               "pause", "resume"})
        EXPECT_EQ(recognizer->recognize(utterance(phrase)).value_or(QString()), QString::fromUtf8(phrase))
            << "with the cutter's margins";
    EXPECT_FALSE(PhraseRecognizer::system({QStringLiteral("Stop!")})) << "phrases are lower-case words";
    const std::shared_ptr<PhraseRecognizer> unknown = PhraseRecognizer::system({QStringLiteral("zzqxv recording")});
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(unknown->recognize(hudtest::spokenPhrase(QStringLiteral("stop recording"))))
        << "a word without a pronunciation hears nothing";
}

// Talking over a take is not a command: words that are none of the phrases are heard as nothing,
// rather than as the phrase nearest to them ("next slide" as pause, "yes" as resume).
TEST(PhraseRecognizerTest, WhatIsNoCommandIsHeardAsNothing) {
    const std::shared_ptr<PhraseRecognizer> recognizer = PhraseRecognizer::system(VoiceCommands::phrases());
    ASSERT_TRUE(recognizer) << "the English speech model is missing";
    for (const char* said : {"next slide", "yes", "let me show you", "okay", "no", "thank you", "and now we click save",
                             "this is the dashboard", "perfect", "good morning", "as you can see", "hello", "now"}) {
        const std::vector<float> spoken = utterance(said);
        ASSERT_FALSE(spoken.empty());
        const std::optional<QString> heard = recognizer->recognize(spoken);
        EXPECT_FALSE(heard) << "“" << said << "” was heard as " << heard.value_or(QString()).toStdString();
    }
}

} // namespace
} // namespace vistrel
