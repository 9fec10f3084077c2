#include "VistrelCore/engine/Captions.h"
#include "VistrelCore/project/Project.h"

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

using Kind = TimeMap::Hold::Kind;
using Words = std::vector<Transcript::Word>;

Transcript::Word word(const char* text, double start, double end, bool deleted = false) {
    Transcript::Word w(QString::fromUtf8(text), start, end);
    w.deleted = deleted;
    return w;
}

TimeMap identity(double duration = 100) { return TimeMap(TimeMap::Edits{}, {}, duration); }

TimeMap cutting(double start, double end, double duration = 100) {
    return TimeMap(TimeMap::Edits{0, std::nullopt, {TimeRange(start, end)}, {}}, {}, duration);
}

const Words kHelloWorld{word("Hello", 0.0, 0.4), word("world.", 0.5, 0.9), word("Next", 1.0, 1.3)};

const std::vector<CaptionLine> kHelloWorldLines{
    {"Hello world.", TimeRange(0, 1), {{"Hello", TimeRange(0, 0.4)}, {"world.", TimeRange(0.5, 0.9)}}},
    {"Next", TimeRange(1, 1.9), {{"Next", TimeRange(1, 1.3)}}},
};

std::vector<QString> texts(const std::vector<CaptionLine>& lines) {
    std::vector<QString> result;
    for (const CaptionLine& line : lines) result.push_back(line.text);
    return result;
}

void expectRange(const TimeRange& actual, double start, double end, const char* what) {
    EXPECT_NEAR(actual.start, start, 1e-9) << what;
    EXPECT_NEAR(actual.end, end, 1e-9) << what;
}

} // namespace

TEST(Captions, LinesFromWords) {
    const std::vector<CaptionLine> lines = Captions::lines(kHelloWorld, CaptionSettings{}, identity());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Hello world.");
    expectRange(lines[0].range, 0, 1.0, "linger capped by the next line");
    ASSERT_EQ(lines[0].words.size(), 2u);
    expectRange(lines[0].words[1].range, 0.5, 0.9, "second word");
    EXPECT_EQ(lines[1].text, "Next");
    expectRange(lines[1].range, 1.0, 1.9, "last line lingers 0.6 s");
}

TEST(Captions, LineBreaks) {
    CaptionSettings twoWords;
    twoWords.maxWordsPerLine = 2;
    CaptionSettings shortLines;
    shortLines.maxLineDuration = 1.0;
    const struct {
        const char* name;
        Words words;
        CaptionSettings settings;
        TimeMap map;
        std::vector<QString> lines;
    } cases[] = {
        {"word count", {word("a", 0, 0.2), word("b", 0.3, 0.5), word("c", 0.6, 0.8)}, twoWords, identity(), {"a b", "c"}},
        {"pause of exactly 0.8 s", {word("a", 0.5, 1.0), word("b", 1.8, 2.0)}, {}, identity(), {"a b"}},
        {"pause of 0.81 s", {word("a", 0.5, 1.0), word("b", 1.81, 2.0)}, {}, identity(), {"a", "b"}},
        {"line duration", {word("a", 0, 0.4), word("b", 0.5, 0.9), word("c", 1.0, 1.2)}, shortLines, identity(), {"a b", "c"}},
        {"sentence end", {word("a?", 0, 0.2), word("b!", 0.3, 0.5), word("c", 0.6, 0.8)}, {}, identity(), {"a?", "b!", "c"}},
        {"unsorted words", {word("b", 0.3, 0.5), word("a", 0, 0.2)}, {}, identity(), {"a b"}},
        // The pause test runs from the last shown word, so hidden words neither show nor break.
        {"deleted word", {word("a", 0, 0.2), word("gone.", 0.3, 0.5, true), word("b", 0.6, 0.8)}, {}, identity(), {"a b"}},
        {"word in a cut", {word("a", 0, 0.2), word("gone.", 0.3, 0.5), word("b", 0.6, 0.8)}, {}, cutting(0.25, 0.55),
         {"a b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(texts(Captions::lines(c.words, c.settings, c.map)), c.lines) << c.name;
}

TEST(Captions, WordAndLineTimes) {
    // The end of "a" lies in the cut 0.5...2: it is shown for the fallback 0.2 s.
    const auto cutEnd = Captions::lines({word("a", 0, 1), word("b", 2.2, 2.5)}, {}, cutting(0.5, 2));
    ASSERT_EQ(cutEnd.size(), 1u);
    expectRange(cutEnd[0].words[0].range, 0, 0.2, "fallback length");
    expectRange(cutEnd[0].words[1].range, 0.7, 1.0, "after the cut");

    const auto zeroLength = Captions::lines({word("a", 2, 2)}, {}, identity());
    expectRange(zeroLength[0].words[0].range, 2, 2.05, "shortest word");
    expectRange(zeroLength[0].range, 2, 2.65, "last line lingers");

    const auto closeNext = Captions::lines({word("a.", 0, 1), word("b", 1.2, 1.5)}, {}, identity());
    expectRange(closeNext[0].range, 0, 1.2, "lingers only up to the next line");

    // A chapter pause at source 1.0 (output 1.0...3.0): the word is cut short at the pause and
    // the line does not linger into it; the next word continues after the pause.
    const TimeMap held(TimeMap::Edits{}, {{Kind::chapter(QUuid::createUuid()), 1.0, 2}}, 10);
    const auto aroundHold = Captions::lines({word("a", 0.5, 1.5), word("b.", 1.6, 1.8)}, {}, held);
    ASSERT_EQ(aroundHold.size(), 2u) << "the pause across the card splits the line";
    expectRange(aroundHold[0].words[0].range, 0.5, 1.0, "word stops at the card");
    expectRange(aroundHold[0].range, 0.5, 1.0, "no linger into the card");
    expectRange(aroundHold[1].range, 3.6, 4.4, "after the card");
}

TEST(Captions, TranslationLines) {
    const TimeMap map = cutting(2, 4, 20);
    const CaptionTranslation translation{"de",
                                         {{0, 1, "Hallo"},
                                          {2.2, 3.8, "im Schnitt"},
                                          {3.5, 5.5, "Mitte danach"},
                                          {6, 6.1, "kurz"}}};
    const auto lines = Captions::lines(translation, map);
    ASSERT_EQ(lines.size(), 3u) << "the line wholly inside the cut is left out";
    expectRange(lines[0].range, 0, 1, "plain line");
    EXPECT_TRUE(lines[0].words.empty());
    expectRange(lines[1].range, 2.5, 3.5, "starts at its midpoint");
    expectRange(lines[2].range, 4, 4.3, "shortest translated line");

    // A card pause right after the line's start shortens it to 0.05 s.
    const TimeMap held(TimeMap::Edits{}, {{Kind::chapter(QUuid::createUuid()), 5.1, 2}}, 20);
    expectRange(Captions::lines(CaptionTranslation{"de", {{5, 6, "x"}}}, held)[0].range, 5, 5.1, "up to the card");
    expectRange(Captions::lines(CaptionTranslation{"de", {{5.08, 6, "x"}}}, held)[0].range, 5.08, 5.13,
                "at least 0.05 s");
}

TEST(Captions, ProjectLinesFollowTheDisplayLanguage) {
    Project project;
    project.sourceDuration = 10;
    const std::vector<CaptionLine> none = Captions::lines(project);
    EXPECT_TRUE(none.empty());

    project.transcript = Transcript{"en", kHelloWorld, ""};
    project.captionTranslations = std::vector<CaptionTranslation>{{"de", {{0, 1, "Hallo Welt."}}}};
    const struct {
        std::optional<QString> language;
        std::vector<QString> lines;
    } cases[] = {
        {std::nullopt, {"Hello world.", "Next"}},
        {"de", {"Hallo Welt."}},
        {"fr", {"Hello world.", "Next"}},
        {"DE", {"Hello world.", "Next"}},
    };
    for (const auto& c : cases) {
        project.captions.displayLanguage = c.language;
        EXPECT_EQ(texts(Captions::lines(project)), c.lines) << c.language.value_or("none").toStdString();
    }
}

TEST(Captions, SourceLinesMapBackThroughCuts) {
    const auto lines = Captions::sourceLines({word("a.", 0, 1), word("b.", 5, 6)}, {}, cutting(2, 4, 20));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (Captions::SourceLine{TimeRange(0, 1.6), "a."}));
    EXPECT_EQ(lines[1], (Captions::SourceLine{TimeRange(5, 6.6), "b."}));
}

TEST(Captions, Timestamps) {
    const struct {
        double seconds;
        const char* separator;
        const char* text;
    } cases[] = {
        {3661.2345, ",", "01:01:01,235"},  {-2, ",", "00:00:00,000"},     {0.0005, ",", "00:00:00,001"},
        {59.9996, ",", "00:01:00,000"},    {360000, ",", "100:00:00,000"}, {1.5, ".", "00:00:01.500"},
        {std::nan(""), ",", "00:00:00,000"}, {1e300, ",", "2777:46:40,000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Captions::timestamp(c.seconds, c.separator), QString::fromUtf8(c.text)) << c.seconds;
}

TEST(Captions, CaptionFiles) {
    EXPECT_EQ(Captions::srt(kHelloWorldLines), "1\n00:00:00,000 --> 00:00:01,000\nHello world.\n\n"
                                               "2\n00:00:01,000 --> 00:00:01,900\nNext\n");
    EXPECT_EQ(Captions::webVTT(kHelloWorldLines), "WEBVTT\n\n00:00:00.000 --> 00:00:01.000\nHello world.\n\n"
                                                  "00:00:01.000 --> 00:00:01.900\nNext\n");
    EXPECT_EQ(Captions::srt({}), "");
    EXPECT_EQ(Captions::webVTT({}), "WEBVTT\n\n");
}

TEST(Captions, CaptionFilesStayWellFormed) {
    const struct {
        const char* text;
        const char* srtText;
        const char* vttText;
    } cases[] = {
        {"one\ntwo\r\nthree\rfour", "one two three four", "one two three four"},
        {"a\n\n2\n00:00:09,000 --> 00:00:10,000", "a  2 00:00:09,000 -> 00:00:10,000",
         "a  2 00:00:09,000 --&gt; 00:00:10,000"},
        {"--->>", "->>", "---&gt;&gt;"},
        {"<b>Tom & Jerry</b>", "<\u2060b>Tom & Jerry<\u2060/b>", "&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;"},
        {"Press <Enter>, then < 3", "Press <\u2060Enter>, then <\u2060 3",
         "Press &lt;Enter&gt;, then &lt; 3"},
        {"&amp;", "&amp;", "&amp;amp;"},
    };
    for (const auto& c : cases) {
        const std::vector<CaptionLine> lines{{QString::fromUtf8(c.text), TimeRange(1, 2), {}}};
        EXPECT_EQ(Captions::srt(lines), QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\n%1\n").arg(c.srtText)) << c.text;
        EXPECT_EQ(Captions::webVTT(lines), QStringLiteral("WEBVTT\n\n00:00:01.000 --> 00:00:02.000\n%1\n").arg(c.vttText))
            << c.text;
    }
}
