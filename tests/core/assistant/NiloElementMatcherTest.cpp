#include "core/tools/ToolTestSupport.h"

#include "VistrelCore/assistant/NiloElementMatcher.h"

using namespace vistrel;
using namespace vistrel::testing;
using Match = NiloElementMatcher::Match;

TEST(NiloElementMatcher, WordsAndScores) {
    EXPECT_EQ(NiloElementMatcher::words("the Save button"), QStringList{"save"});
    EXPECT_EQ(NiloElementMatcher::words("Menu"), QStringList{"menu"});
    EXPECT_EQ(NiloElementMatcher::words("File menu"), QStringList{"file"});
    EXPECT_EQ(NiloElementMatcher::words("Click **Save** in the toolbar"), (QStringList{"click", "save", "toolbar"}));
    EXPECT_EQ(NiloElementMatcher::words("Café-Größe 2"), (QStringList{"café", "größe", "2"}));
    EXPECT_TRUE(NiloElementMatcher::words("…!?").isEmpty());
    EXPECT_EQ(NiloElementMatcher::phrase("the Export menu"), "export");
    const QStringList save{"save"};
    EXPECT_DOUBLE_EQ(NiloElementMatcher::score({"save"}, save), 3);
    EXPECT_DOUBLE_EQ(NiloElementMatcher::score({"save", "as"}, save), 1.9);
    EXPECT_DOUBLE_EQ(NiloElementMatcher::score({"save"}, {"save", "file"}), 1.5);
    EXPECT_DOUBLE_EQ(NiloElementMatcher::score({}, save), 0);
    EXPECT_DOUBLE_EQ(NiloElementMatcher::coverScore("Save", "save"), 3);
    EXPECT_DOUBLE_EQ(NiloElementMatcher::coverScore("Save changes", "save"), 1.9);
    EXPECT_GE(NiloElementMatcher::coverScore("Save all your changes now here please", "save"), 1);
    EXPECT_DOUBLE_EQ(NiloElementMatcher::coverScore("Cancel", "save"), 0);
    EXPECT_DOUBLE_EQ(NiloElementMatcher::coverScore("Save", ""), 0);
}

TEST(NiloElementMatcher, ClicksFirstThenGuideThenWords) {
    Project project = fixtureProject();
    project.timeline.cuts.push_back(Cut(TimeRange(9, 11), Cut::Reason::manual));
    const std::vector<ClickEvent> clicks = {clickAt(5, "Save As…"), clickAt(20, "Save"), clickAt(30, "Save"),
                                            clickAt(10, "Save"), clickAt(40, "File menu")};
    const auto best = NiloElementMatcher::bestMatch("the Save button", project, clicks);
    ASSERT_TRUE(best);
    EXPECT_EQ(*best, Match("Save", 20, NPoint{0.4, 0.25}, Match::Source::click));
    EXPECT_FALSE(NiloElementMatcher::bestMatch("Menu", project, clicks));
    EXPECT_FALSE(NiloElementMatcher::bestMatch("?!", project, clicks));

    // A click inside a cut still wins over guide steps and words.
    Guide guide;
    guide.steps.push_back(GuideStep(3, NPoint{0.1, 0.1}, std::nullopt, "Click **Save** in the toolbar", ""));
    project.guide = guide;
    project.transcript = transcriptOf({{"now", 1, 1.2}, {"save", 1.3, 1.5}});
    const std::vector<ClickEvent> cutClick = {clickAt(10, "Save")};
    EXPECT_EQ(NiloElementMatcher::bestMatch("save", project, cutClick)->source, Match::Source::click);
    EXPECT_EQ(*NiloElementMatcher::bestMatch("save", project, {}), Match("Save", 3, NPoint{0.1, 0.1}, Match::Source::guideStep));
    project.guide.reset();
    EXPECT_EQ(*NiloElementMatcher::bestMatch("save", project, {}), Match("Save", 1.3, std::nullopt, Match::Source::word));
    project.transcript = transcriptOf({{"export", 1, 1.2}, {"the", 1.3, 1.5}, {"file", 1.6, 2}});
    EXPECT_FALSE(NiloElementMatcher::bestMatch("export file", project, {}));
}
