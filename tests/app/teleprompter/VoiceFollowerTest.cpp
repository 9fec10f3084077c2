// The voice follower: the recognition hints of a script, words heard on the recorder's
// microphone moving the reading position, late results of a stopped follower, restarts at the
// end of an utterance, what it says when it cannot listen, and a straight read of a script by
// the synthetic voice through the real recogniser.

#include "Vistrel/teleprompter/VoiceFollower.h"

#include "tests/app/recording/hud/SpokenPhrase.h"
#include "tests/app/recording/panel/PanelFixture.h"
#include "tests/app/teleprompter/FakeSpeechStream.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace vistrel {
namespace {

struct Rig {
    std::shared_ptr<FakeSpeech> speech = std::make_shared<FakeSpeech>();
    VoiceFollower follower{{.recognizer = [s = speech] { return std::make_unique<FakeSpeechStream>(s); },
                            .installed = [] { return true; }}};
    std::vector<std::pair<qsizetype, bool>> updates;

    Rig() {
        follower.onUpdate = [this](qsizetype word, bool off) { updates.emplace_back(word, off); };
    }
    void say(const QStringList& guesses) {
        {
            const std::lock_guard lock(speech->mutex);
            speech->guesses += guesses;
        }
        const std::vector<float> silence(1600, 0.0f);
        for (qsizetype i = 0; i < guesses.size(); ++i) {
            follower.append(silence);
            paneltest::waitUntil([&] {
                const std::lock_guard lock(speech->mutex);
                return speech->guesses.size() <= guesses.size() - i - 1;
            }, 2000);
        }
    }
};

TEST(VoiceFollowerTest, HintsAreTheLongWordsOnceAndAtMostAHundred) {
    EXPECT_EQ(VoiceFollower::hints(PromptScript("Welcome to the quarterly planning review, welcome everyone!")),
              QStringList({"welcome", "quarterly", "planning", "review", "everyone"}));
    QString many;
    for (int i = 0; i < 150; ++i) many += QStringLiteral("long") + QChar(u'a' + i / 26) + QChar(u'a' + i % 26) + u' ';
    EXPECT_EQ(VoiceFollower::hints(PromptScript(many)).size(), 100);
}

TEST(VoiceFollowerTest, WordsHeardOnTheRecorderMoveThePosition) {
    Rig rig;
    rig.follower.setScript(PromptScript("Hello everyone and welcome to the show"), -1);
    EXPECT_EQ(rig.follower.start(VoiceFollower::Source::recorder), std::nullopt);
    EXPECT_EQ(rig.follower.source(), VoiceFollower::Source::recorder);
    rig.say({"hello everyone", "hello everyone and welcome"});
    ASSERT_TRUE(paneltest::waitUntil([&] { return !rig.updates.empty() && rig.updates.back().first == 3; }, 3000));
    EXPECT_FALSE(rig.updates.back().second);
}

TEST(VoiceFollowerTest, TheRecogniserLeansTowardEachNewScriptFromItsNextPieceOn) {
    Rig rig;
    rig.follower.setScript(PromptScript("Hello everyone, and **welcome** [smile] to the show"), -1);
    EXPECT_EQ(rig.follower.start(VoiceFollower::Source::recorder), std::nullopt);
    rig.say({"hello"});
    rig.say({"hello everyone"});
    rig.follower.setScript(PromptScript("Goodbye now"), -1);
    rig.say({"goodbye"});
    const std::lock_guard lock(rig.speech->mutex);
    // Once per script, in the script's words (cues left out), before the audio that follows it.
    EXPECT_EQ(rig.speech->expected,
              (QStringList{QStringLiteral("hello everyone and welcome to the show"), QStringLiteral("goodbye now")}));
}

TEST(VoiceFollowerTest, NothingArrivesAfterAStop) {
    Rig rig;
    rig.follower.setScript(PromptScript("one two three four five six"), -1);
    rig.follower.start(VoiceFollower::Source::recorder);
    rig.say({"one two"});
    ASSERT_TRUE(paneltest::waitUntil([&] { return !rig.updates.empty(); }, 3000));
    const size_t seen = rig.updates.size();
    // Audio reaches a stopped follower no more, and deliveries queued before the stop are dropped.
    rig.follower.stop();
    rig.follower.append(std::vector<float>(1600, 0.0f));
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.updates.size(), seen);
    EXPECT_EQ(rig.follower.source(), VoiceFollower::Source::none);
}

TEST(VoiceFollowerTest, AnEndedUtteranceStartsAnotherWithNothingHeard) {
    Rig rig;
    rig.follower.setScript(PromptScript("alpha beta gamma delta"), -1);
    rig.follower.start(VoiceFollower::Source::recorder);
    rig.say({"alpha beta", "<end>", "gamma"});
    ASSERT_TRUE(paneltest::waitUntil([&] { return !rig.updates.empty() && rig.updates.back().first == 2; }, 3000));
    const std::lock_guard lock(rig.speech->mutex);
    EXPECT_GE(rig.speech->begun, 2);
}

TEST(VoiceFollowerTest, SaysWhyItCannotListen) {
    VoiceFollower missing({.installed = [] { return false; }});
    EXPECT_NE(missing.start(VoiceFollower::Source::recorder), std::nullopt);
    EXPECT_EQ(missing.source(), VoiceFollower::Source::none);
    VoiceFollower noMicrophone({.installed = [] { return true; }});
    EXPECT_EQ(noMicrophone.start(VoiceFollower::Source::engine), "No microphone input is available for rehearsing.");
    EXPECT_EQ(noMicrophone.source(), VoiceFollower::Source::none);
}

// The system's recogniser, counting the samples it has taken in.
class CountedSpeechStream final : public SpeechStream {
public:
    CountedSpeechStream(std::unique_ptr<SpeechStream> inner, std::atomic<std::int64_t>& taken)
        : inner_(std::move(inner)), taken_(taken) {}
    void begin() override { inner_->begin(); }
    QString feed(std::span<const float> samples) override {
        const QString heard = inner_->feed(samples);
        taken_ += std::int64_t(samples.size());
        return heard;
    }
    bool utteranceEnded() const override { return inner_->utteranceEnded(); }
    void expect(const QStringList& words) override { inner_->expect(words); }

private:
    std::unique_ptr<SpeechStream> inner_;
    std::atomic<std::int64_t>& taken_;
};

// A script read aloud a sentence at a time, with a breath after each sentence and a longer one
// after each paragraph, and when each of the script's words starts in it.
struct StraightRead {
    PromptScript script;
    std::vector<float> samples;
    std::vector<double> wordStarts; // seconds, per script word
};

// How long the voice speaks in `samples`, without the silence it ends with.
double spokenSeconds(const std::vector<float>& samples) {
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < 0.01f)
        --end;
    return double(end) / SpeechStream::kSampleRate;
}

StraightRead straightRead(const std::vector<QStringList>& paragraphs) {
    StraightRead read;
    QStringList text;
    for (const QStringList& sentences : paragraphs) {
        text << sentences.join(u' ');
        for (const QString& sentence : sentences) {
            const double offset = double(read.samples.size()) / SpeechStream::kSampleRate;
            const QStringList spoken = sentence.split(u' ');
            // A word starts where the voice, saying only the words before it, falls silent.
            for (qsizetype word = 0; word < spoken.size(); ++word) {
                const double before =
                    word == 0 ? 0 : spokenSeconds(hudtest::spokenPhrase(spoken.first(word).join(u' ')));
                for (std::size_t k = 0; k < PromptScript::normalizedWords(spoken[word]).size(); ++k)
                    read.wordStarts.push_back(offset + before);
            }
            const std::vector<float> voice = hudtest::spokenPhrase(sentence);
            read.samples.insert(read.samples.end(), voice.begin(), voice.end());
            read.samples.resize(read.samples.size() + SpeechStream::kSampleRate * 3 / 10, 0.0f);
        }
        read.samples.resize(read.samples.size() + SpeechStream::kSampleRate / 2, 0.0f);
    }
    read.samples.resize(read.samples.size() + SpeechStream::kSampleRate, 0.0f);
    read.script = PromptScript(text.join(QStringLiteral("\n\n")));
    return read;
}

TEST(VoiceFollowerTest, AStraightReadOnlyMovesOnAndNeverAheadOfTheVoice) {
    if (!SpeechStream::systemInstalled()) GTEST_SKIP() << "no speech recognition model installed";
    StraightRead read;
    try {
        read = straightRead({
            {QStringLiteral("Welcome to the quarterly product update for our design team."),
             QStringLiteral("First we open the dashboard and choose the projects view.")},
            {QStringLiteral("Every project card shows its owner, its deadline and its progress."),
             QStringLiteral("Next we create a new project and give it a short, clear name.")},
            {QStringLiteral("The template picker suggests layouts for presentations and reports."),
             QStringLiteral("Finally we invite colleagues and share the finished board with them.")},
        });
    } catch (const SpeechSynthesizer::Failure&) {
        GTEST_SKIP() << "espeak-ng cannot speak here";
    }
    if (read.samples.empty()) GTEST_SKIP() << "espeak-ng cannot speak here";
    ASSERT_EQ(read.wordStarts.size(), read.script.words.size());
    ASSERT_EQ(read.script.paragraphCount, 3);

    std::atomic<std::int64_t> taken{0};
    VoiceFollower follower(
        {.recognizer = [&] { return std::make_unique<CountedSpeechStream>(SpeechStream::system(), taken); },
         .installed = [] { return true; }});
    struct Update {
        double seconds;
        qsizetype word;
    };
    std::vector<Update> updates;
    follower.onUpdate = [&](qsizetype word, bool) {
        updates.push_back({double(taken.load()) / SpeechStream::kSampleRate, word});
    };
    follower.setScript(read.script, -1);
    ASSERT_EQ(follower.start(VoiceFollower::Source::recorder), std::nullopt);
    // In 100 ms pieces as the recorder hands them over, each taken in before the next, so that
    // times are the audio's own whatever the machine's speed.
    const std::size_t piece = SpeechStream::kSampleRate / 10;
    for (std::size_t at = 0; at < read.samples.size(); at += piece) {
        const std::size_t count = std::min(piece, read.samples.size() - at);
        follower.append(std::span<const float>(read.samples.data() + at, count));
        ASSERT_TRUE(paneltest::waitUntil([&] { return taken.load() >= std::int64_t(at + count); }, 120000));
        QCoreApplication::processEvents();
    }
    follower.stop();

    // A word counts as spoken once the voice starts it; the starts are measured within a little.
    constexpr double kMeasuringSlack = 0.25; // seconds
    qsizetype furthest = -1;
    for (const Update& update : updates) {
        const auto word = std::size_t(update.word);
        EXPECT_GE(update.word, furthest) << "went back from word " << furthest << " to " << update.word
                                         << " at " << update.seconds << " s";
        EXPECT_LE(read.wordStarts[word], update.seconds + kMeasuringSlack)
            << "reached word " << word << " (\"" << read.script.words[word].toStdString() << "\") at "
            << update.seconds << " s, though it is spoken from " << read.wordStarts[word] << " s";
        furthest = std::max(furthest, update.word);
    }
    // And it follows the read to its last paragraph.
    EXPECT_EQ(read.script.paragraph(furthest), 2) << "reached word " << furthest;
}

} // namespace
} // namespace vistrel
