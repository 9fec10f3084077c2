#include "VistrelCore/guides/MetaGenerator.h"

#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/project/Project.h"

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

ClickEvent click(double t, std::optional<QString> app, std::optional<QString> label = std::nullopt) {
    ClickEvent c;
    c.t = t;
    c.element = UIElementInfo{};
    c.element->appName = std::move(app);
    c.element->label = std::move(label);
    return c;
}

// Words one second long, one after the other from `start`, unless a start is given per word.
Transcript transcript(const QStringList& texts, double start = 0) {
    Transcript t;
    for (const QString& text : texts) {
        t.words.emplace_back(text, start, start + 1);
        start += 1;
    }
    return t;
}

struct Expected {
    double start;
    QString title;
};

void expectChapters(const std::vector<Chapter>& chapters, const std::vector<Expected>& expected) {
    ASSERT_EQ(chapters.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(chapters[i].start, expected[i].start, 1e-9) << i;
        EXPECT_EQ(chapters[i].title, expected[i].title) << i;
        EXPECT_FALSE(chapters[i].card) << i;
    }
}

} // namespace

TEST(MetaGeneratorChapters, IntroductionAlwaysComesFirst) {
    expectChapters(MetaGenerator::meta(InputLog::empty, std::nullopt, std::nullopt, 60),
                   {{0, "Introduction"}});
    expectChapters(
        MetaGenerator::generate({click(6, "Files"), click(7, "Mail")}, std::nullopt, std::nullopt, 8),
        {{0, "Introduction"}});
}

TEST(MetaGeneratorChapters, ApplicationSwitches) {
    // Unsorted on purpose; the first application seen at 3 s makes no chapter, nor a click without one.
    const std::vector<ClickEvent> clicks{click(50, "Files"), click(3, "Files"),       click(30, "Mail"),
                                         click(31, "Mail"),  click(40, std::nullopt), click(70, "Files"),
                                         click(90, "Mail")};
    expectChapters(MetaGenerator::generate(clicks, std::nullopt, std::nullopt, 120),
                   {{0, "Introduction"}, {29, "Mail"}, {49, "Files"}, {89, "Mail"}});
}

TEST(MetaGeneratorChapters, SpeechPausesNameTheWordsAfterThem) {
    Transcript speech = transcript({"one", "two"}); // 0...2 s
    speech.words.emplace_back("three", 4.5, 5);     // after a pause of exactly 2.5 s
    speech.words.emplace_back("four", 5, 37.4);
    speech.words.emplace_back("we", 41, 41.5);  // out of order: words are sorted
    speech.words.emplace_back("now", 40, 40.5); // after a pause of 2.6 s
    for (const char* word : {"open", "the", "export", "sheet", "again"})
        speech.words.emplace_back(word, 42, 42.5);
    speech.words[5].deleted = true; // deleted words take part all the same

    expectChapters(MetaGenerator::generate({}, speech, std::nullopt, 300),
                   {{0, "Introduction"}, {39.7, "Now we open the export sheet"}});
}

TEST(MetaGeneratorChapters, SpacingEndMarginAndCap) {
    expectChapters(MetaGenerator::generate({click(1, "A"), click(21, "B"), click(29, "C"), click(112, "D")},
                                           std::nullopt, std::nullopt, 120),
                   {{0, "Introduction"}, {20, "B"}});

    std::vector<ClickEvent> clicks{click(1, "App 0")};
    for (int k = 1; k <= 20; ++k)
        clicks.push_back(click(15 * k + 1, QStringLiteral("App %1").arg(k)));
    const auto chapters = MetaGenerator::generate(clicks, std::nullopt, std::nullopt, 400);
    ASSERT_EQ(chapters.size(), 12u);
    EXPECT_EQ(chapters[11].start, 165);
    EXPECT_EQ(chapters[11].title, "App 11");
}

TEST(MetaGeneratorChapters, GuideStepsNameChapters) {
    Guide guide{"",
                "",
                {GuideStep(3, std::nullopt, std::nullopt, "Click **Start**", ""),
                 GuideStep(31, std::nullopt, std::nullopt, "Click **Export**", ""),
                 GuideStep(60, std::nullopt, std::nullopt, "Click **Late**", "")}};
    expectChapters(MetaGenerator::generate({click(30, "Mail"), click(50, "Files")}, std::nullopt, guide, 120),
                   {{0, "Introduction"}, {29, "Click Export"}, {49, "Files"}});
}

TEST(MetaGeneratorTitle, AppsLabelsSpeechAndFallback) {
    InputLog mail;
    mail.clicks = {click(1, "Mail", "Send"), click(2, "Mail", "Inbox"), click(3, "Notes", "Send"),
                   click(4, "Mail", "OK"),   click(5, "Mail", "OK"),    click(6, "Mail", "OK")};
    EXPECT_EQ(MetaGenerator::title(mail, std::nullopt, "Fallback"), "Mail: Send walkthrough");
    EXPECT_EQ(MetaGenerator::title(mail, std::nullopt, "Fallback", QStringLiteral("Acme account")), "Acme account")
        << "the recorded page's own title first";
    EXPECT_EQ(MetaGenerator::title(mail, std::nullopt, "Fallback", QStringLiteral("  ")), "Mail: Send walkthrough");

    InputLog unlabelled;
    unlabelled.clicks = {click(1, "Mail", "OK"), click(2, "Mail", QString(30, u'x')),
                         click(3, std::nullopt, "Inbox")};
    EXPECT_EQ(MetaGenerator::title(unlabelled, std::nullopt, "Fallback"), "Mail: Inbox walkthrough");
    unlabelled.clicks.pop_back();
    EXPECT_EQ(MetaGenerator::title(unlabelled, transcript({"a", "b", "c", "d", "e"}), "F"),
              "Mail walkthrough");

    InputLog silent;
    silent.clicks = {click(1, std::nullopt, "Label")};
    const auto spoken = transcript({"hello", "world", "this", "is", "a", "quick", "demo", "of", "guides"});
    EXPECT_EQ(MetaGenerator::title(silent, spoken, "F"), "Hello world this is a quick demo of");
    EXPECT_EQ(MetaGenerator::title(silent, transcript({"only", "four", "words", "here"}), "Fallback"),
              "Fallback");
}

TEST(MetaGeneratorDescription, SentencesOrGuideSteps) {
    const Guide guide{"",
                      "",
                      {GuideStep(1, std::nullopt, std::nullopt, "Click **New**", ""),
                       GuideStep(2, std::nullopt, std::nullopt, "Choose **Save**", "")}};
    Transcript deleted = transcript({"gone."});
    deleted.words[0].deleted = true;

    const struct {
        std::optional<Transcript> speech;
        std::optional<Guide> guide;
        QString expected;
    } cases[] = {
        {transcript({"hello", "there.", "this", "is", "a", "demo!", "more"}), guide,
         "hello there. this is a demo."},
        {transcript({"..?!"}), guide, "."},
        {transcript({"\tfirst", "?", "\n", "second\n", "!"}), std::nullopt, "first. \n second\n."},
        {deleted, guide, "In this video: click New, Choose Save."},
        {std::nullopt, guide, "In this video: click New, Choose Save."},
        {std::nullopt, Guide{}, ""},
        {std::nullopt, std::nullopt, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MetaGenerator::description(c.speech, c.guide), c.expected);

    Guide five = guide;
    for (const char* title : {"Open **A**", "Open **B**", "Open **C**"})
        five.steps.emplace_back(3, std::nullopt, std::nullopt, title, "");
    EXPECT_EQ(MetaGenerator::description(std::nullopt, five),
              "In this video: click New, Choose Save, Open A, Open B.");
}

TEST(MetaGeneratorChapterLines, MinutesAndSecondsOfTheEditedVideo) {
    Project project;
    project.sourceDuration = 5000;
    const TimeMap map = project.timeMap();
    std::vector<Chapter> chapters{Chapter(0.0005, "Introduction"), Chapter(75.9, "Export %1"),
                                  Chapter(3600, "Wrap-up")};
    EXPECT_EQ(MetaGenerator::chapterLines(chapters, map), "0:00 Introduction\n1:15 Export %1\n60:00 Wrap-up");
    EXPECT_EQ(MetaGenerator::chapterLines({}, map), "");

    project.timeline.cuts.push_back(Cut(TimeRange(10, 40), Cut::Reason::manual));
    EXPECT_EQ(MetaGenerator::chapterLines({Chapter(75.9, "After the cut")}, project.timeMap()),
              "0:45 After the cut");
}
