#include "VistrelCore/engine/ScriptAligner.h"
#include "VistrelCore/support/Levenshtein.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

using Words = std::vector<QString>;

Words split(const char* text) {
    Words words;
    for (const QString& word : QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts)) words.push_back(word);
    return words;
}

// Distinct two-letter words: too short to match anything but themselves (and no fillers among them).
Words distinctWords(int count) {
    Words words;
    for (int i = 0; i < count; ++i) words.push_back(QString(QChar(u'b' + i / 26)) + QChar(u'a' + i % 26));
    return words;
}

Words slice(const Words& words, size_t from, size_t to) { return Words(words.begin() + from, words.begin() + to); }

const char* kScript = "alpha bravo charlie delta echo foxtrot golf hotel india juliett kilo lima";

} // namespace

TEST(ScriptAligner, WordsMatch) {
    const struct {
        const char* a;
        const char* b;
        bool match;
    } cases[] = {
        {"the", "thee", true},
        {"go", "goes", false},
        {"and", "an", false},
        {"record", "recording", true},
        {"colour", "color", true},
        {"there", "their", false},
        {"presenter", "presents", true},
        {"teleprompter", "teleprompting", false},
        {"ab", "ab", true},
        {"cat", "cut", true},
        {"cat", "dog", false},
        {"cafe\u0301s", "cafe\u0301", true}, // prefix of four characters, not four code units
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScriptAligner::wordsMatch(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.match) << c.a << " / " << c.b;
        EXPECT_EQ(ScriptAligner::wordsMatch(QString::fromUtf8(c.b), QString::fromUtf8(c.a)), c.match) << c.b << " / " << c.a;
    }
}

TEST(ScriptAligner, LevenshteinCountsCharacters) {
    const struct {
        const char* a;
        const char* b;
        qsizetype distance;
    } cases[] = {
        {"", "", 0}, {"", "abc", 3}, {"kitten", "sitting", 3}, {"flaw", "lawn", 2},
        {"e\u0301", "e", 1}, {"👍🏽", "👍", 1}, {"naïve", "naive", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(levenshtein(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.distance) << c.a;
}

TEST(ScriptAligner, FollowsTheSpeakerWordByWord) {
    ScriptAligner aligner(PromptScript(QString::fromLatin1(kScript)));
    EXPECT_EQ(aligner.position(), -1);
    EXPECT_EQ(aligner.remaining(), 12);

    EXPECT_TRUE(aligner.hear(QStringLiteral("Alpha")));
    EXPECT_EQ(aligner.position(), 0);
    EXPECT_FALSE(aligner.hear(QStringLiteral("alpha"))); // the same partial result again
    EXPECT_FALSE(aligner.hear(QStringLiteral("alpha um"))); // fillers are not heard

    const struct {
        const char* partial;
        qsizetype position;
    } steps[] = {{"alpha bravo", 1}, {"alpha bravo charlee", 2}, {"alpha bravo charlee uh delta", 3},
                 {"alpha bravo charly delta echo foxtrot", 5}};
    for (const auto& step : steps) {
        EXPECT_TRUE(aligner.hear(QString::fromLatin1(step.partial))) << step.partial;
        EXPECT_EQ(aligner.position(), step.position) << step.partial;
    }
    EXPECT_EQ(aligner.remaining(), 6);
    EXPECT_FALSE(aligner.isOffScript());
}

TEST(ScriptAligner, GoesOffScriptAfterFourFreshUnmatchedWordsAndBackOnAMatch) {
    ScriptAligner aligner(split(kScript));
    ASSERT_TRUE(aligner.hear(split("alpha bravo charlie")));
    ASSERT_EQ(aligner.position(), 2);
    aligner.resetHeard();

    EXPECT_FALSE(aligner.hear(split("zulu yankee xray")));
    EXPECT_FALSE(aligner.isOffScript());
    EXPECT_TRUE(aligner.hear(split("zulu yankee xray whiskey")));
    EXPECT_TRUE(aligner.isOffScript());
    EXPECT_FALSE(aligner.hear(split("zulu yankee xray whiskey victor"))); // already off script
    EXPECT_EQ(aligner.position(), 2);

    // Off script, even the next word needs two words of evidence.
    aligner.resetHeard();
    EXPECT_FALSE(aligner.hear(split("zulu delta")));
    EXPECT_TRUE(aligner.isOffScript());

    aligner.resetHeard();
    EXPECT_TRUE(aligner.hear(split("alpha bravo charlie"))); // same position, but back on script
    EXPECT_EQ(aligner.position(), 2);
    EXPECT_FALSE(aligner.isOffScript());
}

TEST(ScriptAligner, JumpMakesEarlierWordsStale) {
    ScriptAligner aligner(split(kScript));
    ASSERT_TRUE(aligner.hear(split("alpha bravo")));
    aligner.jump(10);
    EXPECT_EQ(aligner.position(), 10);
    EXPECT_EQ(aligner.heardAtLastMatch(), 2);

    EXPECT_FALSE(aligner.hear(split("alpha charlie"))); // revised, but nothing new
    EXPECT_EQ(aligner.position(), 10);
    EXPECT_TRUE(aligner.hear(split("alpha bravo charlie"))); // one new word: back to "charlie"
    EXPECT_EQ(aligner.position(), 2);

    const struct {
        qsizetype to;
        qsizetype position;
    } clamps[] = {{-7, -1}, {100, 11}, {4, 4}};
    for (const auto& c : clamps) {
        aligner.jump(c.to);
        EXPECT_EQ(aligner.position(), c.position);
    }
    EXPECT_EQ(aligner.remaining(), 7);
}

TEST(ScriptAligner, AShorterPartialResultStartsANewUtterance) {
    ScriptAligner aligner(split(kScript));
    ASSERT_TRUE(aligner.hear(split("alpha bravo charlie")));
    EXPECT_FALSE(aligner.hear(split("delta"))); // nothing beyond what was already matched
    EXPECT_EQ(aligner.heardAtLastMatch(), 1);
    EXPECT_TRUE(aligner.hear(split("delta echo")));
    EXPECT_EQ(aligner.position(), 4);
}

TEST(ScriptAligner, LongJumpsNeedAFullTail) {
    const Words script = distinctWords(60);
    ScriptAligner aligner(script);
    aligner.jump(50);

    // 40 words back, outside the window: three words are not enough evidence...
    EXPECT_FALSE(aligner.hear(slice(script, 8, 11)));
    EXPECT_EQ(aligner.position(), 50);
    // ...four are.
    aligner.resetHeard();
    EXPECT_TRUE(aligner.hear(slice(script, 7, 11)));
    EXPECT_EQ(aligner.position(), 10);

    // Inside the window beyond a line, three words will do.
    aligner.jump(50);
    aligner.resetHeard();
    EXPECT_TRUE(aligner.hear(slice(script, 28, 31)));
    EXPECT_EQ(aligner.position(), 30);

    // Far ahead, outside the window, also with a full tail only.
    aligner.resetHeard();
    EXPECT_TRUE(aligner.hear(slice(script, 56, 60)));
    EXPECT_EQ(aligner.position(), 59);
}

TEST(ScriptAligner, AOneWordUtteranceMovesOnlyToTheNextWords) {
    ScriptAligner aligner(split("alpha bravo the charlie delta echo foxtrot golf hotel india juliet kilo the lima"));
    aligner.jump(3);
    EXPECT_FALSE(aligner.hear(split("the"))) << "the next \"the\" is nine words on";
    EXPECT_EQ(aligner.position(), 3);
    EXPECT_TRUE(aligner.hear(split("juliet kilo the")));
    EXPECT_EQ(aligner.position(), 12);
}

// A recogniser's passing guesses after words already followed, from a synthetic voice reading
// this script: a short word that comes again a few words on or back, or a word that sounds like
// one further on. None of them moves the position ahead of the voice or back; a reader who skips
// ahead or goes back is still followed.
TEST(ScriptAligner, MovesAheadOnlyOnWordsSaidSinceTheLastMatch) {
    const PromptScript script(QStringLiteral(
        "Welcome to the quarterly product update for our design team. First we open the dashboard and "
        "choose the projects view. Every project card shows its owner, its deadline and its progress. "
        "Next we create a new project and give it a short, clear name. The template picker suggests layouts."));
    // Hears each longer start of `words` in turn, as partial results arrive.
    const auto readAloud = [](ScriptAligner& aligner, const char* words) {
        Words heard;
        for (const QString& word : split(words)) {
            heard.push_back(word);
            aligner.hear(heard);
        }
    };
    const struct {
        const char* read;    // an utterance heard word by word
        const char* guess;   // then the recogniser's whole result
        qsizetype position;  // where that leaves the reader
    } cases[] = {
        // "team" heard as "the": not the "the" five words on.
        {"welcome to the quarterly product update for our design", "welcome to the quarterly product update for our "
                                                                   "design the", 8},
        // "the projects" heard as "the product": not "project" three words past "projects".
        {"first we open the dashboard and", "first we open the dashboard and to the product", 15},
        {"first we open the dashboard and", "first we open the dashboard and to the projects", 18},
        // "its" begun: not the "it" eleven words on, after "its" and "and".
        {"every project card shows its owner its deadline and", "every project card shows its owner its deadline "
                                                                "and it", 28},
        // Noise heard as "it a the" after "template": not back to the "the" before it.
        {"next we create a new project and give it a short clear name the template",
         "next we create a new project and give it a short clear name the template it a the", 45},
        // Words dropped by the recogniser are passed once the words after them are heard.
        {"next we create a new project and give it", "next we create a new project and give it short", 39},
        {"next we create a new project and give it", "next we create a new project and give it short clear", 42},
    };
    for (const auto& c : cases) {
        ScriptAligner aligner(script);
        readAloud(aligner, c.read);
        aligner.hear(split(c.guess));
        EXPECT_EQ(aligner.position(), c.position) << c.guess;
    }

    // A reader who skips on to the next paragraph, or goes back to a sentence read before.
    ScriptAligner aligner(script);
    readAloud(aligner, "welcome to the quarterly product update for our design");
    aligner.resetHeard();
    readAloud(aligner, "every project card");
    EXPECT_EQ(aligner.position(), 22);
    aligner.resetHeard();
    readAloud(aligner, "first we open");
    EXPECT_EQ(aligner.position(), 12);
}

TEST(ScriptAligner, PrefersTheNearerOfRepeatedPassages) {
    // "aa bb cc" occurs twice ahead; the nearer occurrence wins on its smaller penalty.
    ScriptAligner aligner(split("xx aa bb cc yy zz aa bb cc"));
    aligner.jump(0);
    EXPECT_TRUE(aligner.hear(split("aa bb cc")));
    EXPECT_EQ(aligner.position(), 3);
}

TEST(ScriptAligner, NothingToFollowWithoutWords) {
    ScriptAligner aligner(PromptScript(QStringLiteral("[pause]")));
    EXPECT_FALSE(aligner.hear(split("one two three four five")));
    EXPECT_FALSE(aligner.isOffScript());
    EXPECT_EQ(aligner.remaining(), 0);
    aligner.jump(3);
    EXPECT_EQ(aligner.position(), -1);
}
