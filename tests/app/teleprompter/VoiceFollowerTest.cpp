// The voice follower: the recognition hints of a script, words heard on the recorder's
// microphone moving the reading position, late results of a stopped follower, restarts at the
// end of an utterance, and what it says when it cannot listen.

#include "Vistrel/teleprompter/VoiceFollower.h"

#include "tests/app/teleprompter/FakeSpeechStream.h"
#include "tests/app/recording/panel/PanelFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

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

} // namespace
} // namespace vistrel
