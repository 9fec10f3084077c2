#include "VistrelCore/project/Project.h"

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

Project tenSeconds() {
    Project project(QStringLiteral("Name"));
    project.sourceDuration = 10;
    project.cards = VideoCards::defaults();
    return project;
}

Chapter chapter(double start, const char* title) { return Chapter(start, QString::fromUtf8(title)); }

} // namespace

TEST(ProjectCards, NoCardsNoHoldsNoSpans) {
    Project project = tenSeconds();
    EXPECT_TRUE(project.cardHoldRequests().empty());
    EXPECT_TRUE(project.cardSpans().empty());
    project.cards.reset();
    EXPECT_TRUE(project.cardSpans().empty());
}

TEST(ProjectCards, HoldDurationsAreClamped) {
    const struct {
        double title, chapter, end;
        double expectedTitle, expectedChapter, expectedEnd;
    } cases[] = {
        {0.4, 12, 20, 1, 8, 15},
        {25, 0.5, 0.2, 10, 1, 1},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 3, 1, 1, 3},
    };
    for (const auto& c : cases) {
        Project project = tenSeconds();
        project.cards->title = {true, {}, {}, c.title};
        project.cards->chapters.enabled = true;
        project.cards->chapters.mode = ChapterCardMode::pause;
        project.cards->chapters.duration = c.chapter;
        project.cards->end.enabled = true;
        project.cards->end.duration = c.end;
        project.meta.chapters = {chapter(5, "Middle")};
        const auto requests = project.cardHoldRequests();
        ASSERT_EQ(requests.size(), 3u);
        EXPECT_EQ(requests[0].duration, c.expectedTitle);
        EXPECT_EQ(requests[1].duration, c.expectedChapter);
        EXPECT_EQ(requests[1].anchor, 5);
        EXPECT_EQ(requests[2].duration, c.expectedEnd);
    }
}

TEST(ProjectCards, WhichChaptersGetCards) {
    Project project = tenSeconds();
    project.cards->chapters.enabled = true;
    project.cards->title.enabled = true;
    Chapter off = chapter(4, "Off");
    off.card = false;
    project.meta.chapters = {chapter(9.6, "Late"), chapter(0, "Start"), off, chapter(6, "   "), chapter(3, "Kept")};
    auto titles = [&] {
        QStringList kept;
        for (const Chapter& c : project.chaptersWithCards()) kept << c.title;
        return kept;
    };
    EXPECT_EQ(titles(), QStringList({"Kept"}));
    project.cards->title.enabled = false;
    EXPECT_EQ(titles(), QStringList({"Start", "Kept"}));
    project.timeline.trimStart = 0.002;
    project.meta.chapters.front().start = 0; // still 0.002 s before the trim: no card
    EXPECT_EQ(titles(), QStringList({"Start", "Kept"}).mid(1));
}

TEST(ProjectCards, SpansForTitleEndAndChapters) {
    Project project = tenSeconds();
    project.cards->title.enabled = true;
    project.cards->end.enabled = true;
    project.cards->end.headline = QStringLiteral("   ");
    project.cards->chapters.enabled = true;
    project.meta.chapters = {chapter(0, "A"), chapter(4, "B"), chapter(9.8, "C")};

    const auto spans = project.cardSpans();
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].id(), "title");
    EXPECT_EQ(spans[0].range, TimeRange(0, 3));
    EXPECT_EQ(spans[0].text, "Name");
    EXPECT_EQ(spans[1].label, "Chapter 2");
    EXPECT_EQ(spans[1].range, TimeRange(7, 9.5));
    EXPECT_FALSE(spans[1].addsTime);
    EXPECT_EQ(spans[2].text, "Thanks for watching");
    EXPECT_EQ(spans[2].range, TimeRange(13, 17));

    project.cards->chapters.mode = ChapterCardMode::pause;
    const auto paused = project.cardSpans();
    ASSERT_EQ(paused.size(), 3u);
    EXPECT_EQ(paused[1].range, TimeRange(7, 9.5));
    EXPECT_TRUE(paused[1].addsTime);
    EXPECT_TRUE(paused[1].fullScreen);
    EXPECT_EQ(paused[2].range, TimeRange(15.5, 19.5));

    // A map without holds shows chapters as overlays and no title or end card.
    const auto overlays = project.cardSpans(project.timeMapWithoutCards());
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0].range, TimeRange(4, 6.5));
}

TEST(ProjectCards, TitleTextFallsBack) {
    Project project = tenSeconds();
    project.cards->title.text = QStringLiteral("  ");
    project.meta.title = QStringLiteral("  Meta title ");
    EXPECT_EQ(project.titleCardText(), "Meta title");
    project.meta.title.clear();
    EXPECT_EQ(project.titleCardText(), "Name");
}
