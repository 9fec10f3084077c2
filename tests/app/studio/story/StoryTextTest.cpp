#include "Vistrel/studio/story/StoryText.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/project/Project.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

std::vector<Transcript::Word> words(std::initializer_list<std::pair<double, double>> times) {
    std::vector<Transcript::Word> result;
    for (const auto& [start, end] : times) result.emplace_back(QStringLiteral("w"), start, end);
    return result;
}

TEST(StoryTextTest, WordsFallIntoScenesByChapterWithAHundredthOfSlack) {
    const std::vector<Transcript::Word> list = words({{1, 2}, {9.995, 10.5}, {19.98, 20.5}, {30, 31}});
    EXPECT_EQ(StoryText::scenes(list, {}).size(), 1u);
    EXPECT_EQ(StoryText::scenes(list, {}).front().title, "Your words");
    const std::vector<StoryText::Scene> scenes =
        StoryText::scenes(list, {Chapter(20, QStringLiteral("Second")), Chapter(10, QStringLiteral("First")),
                                 Chapter(40, QStringLiteral("Empty"))});
    ASSERT_EQ(scenes.size(), 4u);
    EXPECT_EQ(scenes[0].id, "intro");
    EXPECT_EQ(scenes[0].words, (std::vector<int>{0}));
    EXPECT_EQ(scenes[1].title, "First") << "chapters out of order are sorted";
    EXPECT_EQ(scenes[1].words, (std::vector<int>{1, 2})) << "0.005 s early belongs to the chapter, 0.02 s does not";
    EXPECT_EQ(scenes[2].words, (std::vector<int>{3}));
    EXPECT_TRUE(scenes[3].words.empty()) << "a chapter without words keeps its scene";
}

TEST(StoryTextTest, GapsOfAtLeastOnePointTwoSecondsArePausesMarkedCutWhenTheirMiddleIsCut) {
    const std::vector<Transcript::Word> list = words({{0, 1}, {2.2, 3}, {4.19, 5}, {7, 8}});
    Project project;
    project.sourceDuration = 10;
    project.timeline.cuts.emplace_back(TimeRange(5.5, 6.5), Cut::Reason::manual);
    const StoryText::Scene scene{QStringLiteral("all"), QString(), 0, {0, 1, 2, 3}};
    const std::vector<StoryText::Token> tokens = StoryText::tokens(scene, list, project.timeMap());
    ASSERT_EQ(tokens.size(), 6u);
    EXPECT_EQ(tokens[1].kind, StoryText::Token::Kind::pause) << "exactly 1.2 s";
    EXPECT_FALSE(tokens[1].cut);
    EXPECT_EQ(tokens[3].kind, StoryText::Token::Kind::word) << "1.19 s is no pause";
    EXPECT_EQ(tokens[4].kind, StoryText::Token::Kind::pause);
    EXPECT_TRUE(tokens[4].cut);
}

TEST(StoryTextTest, TheCurrentWordIsTheLastKeptWordThatHasStarted) {
    std::vector<Transcript::Word> list = words({{1, 2}, {3, 4}, {5, 6}});
    Project project;
    project.sourceDuration = 10;
    const TimeMap map = project.timeMap();
    EXPECT_FALSE(StoryText::currentWord(list, map, 0.5));
    EXPECT_EQ(StoryText::currentWord(list, map, 5.5), 2);
    list[2].deleted = true;
    EXPECT_EQ(StoryText::currentWord(list, map, 5.5), 1) << "deleted words are never current";
    std::swap(list[0], list[1]);
    EXPECT_EQ(StoryText::currentWord(list, map, 3.5), 1) << "out of order: the last in transcript order that started";
}

} // namespace
} // namespace vistrel
