#include "VistrelCore/look/theme/ThemePreviewRule.h"
#include "VistrelCore/look/theme/TimelineLaneColors.h"

#include <gtest/gtest.h>

using namespace vistrel;

TEST(TimelineLaneColors, GreysReplaceLaneColoursExactly) {
    EXPECT_EQ(TimelineLaneColors::all, (std::array<QString, 3>{"#AC601B", "#5A6B8C", "#3678B4"}));
    const struct {
        const char* lane;
        const char* grey;
    } cases[] = {
        {"#AC601B", "#555555"}, {"#5A6B8C", "#6B6B6B"},  {"#3678B4", "#3F3F3F"},
        {"#5a6b8c", "#555555"}, {"#3678B4 ", "#555555"}, {"", "#555555"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimelineLaneColors::monoGrey(QString::fromLatin1(c.lane)), c.grey) << c.lane;
}

TEST(ThemePreviewRule, OnlyMonoPreviewsAreGreyUntilActive) {
    for (const AppTheme theme : AppThemes::allCases) {
        EXPECT_EQ(ThemePreviewRule::isGrayscale(theme, false), theme == AppTheme::mono);
        EXPECT_FALSE(ThemePreviewRule::isGrayscale(theme, true));
    }
}
