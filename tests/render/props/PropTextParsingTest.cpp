#include "Render/props/PropTextParsing.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace PropArt;

TEST(PropTextParsing, PercentValue) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"40%", 40}, {"150", 100},       {"-5", 5},          {"0", 0},    {"Pro 65%", 65}, {"12.5 %", 12.5},
        {"abc", {}}, {"1.2.3", {}},      {"", {}},           {".", {}},   {"%", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(percentValue(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(PropTextParsing, IntegerValue) {
    struct Case {
        const char* text;
        std::optional<qint64> expected;
    };
    const Case cases[] = {{"5", 5},    {"+7", 7},  {"-4", -4},  {"12a", {}}, {"", {}},
                          {"-", {}},   {"1 2", {}}, {"99999999999999999999", {}}};
    for (const Case& c : cases) EXPECT_EQ(integerValue(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(PropTextParsing, LinesAreTrimmedOfHorizontalSpaceOnly) {
    EXPECT_EQ(trimmedHorizontally(QStringLiteral("\t a b \u00A0")), QStringLiteral("a b"));
    EXPECT_EQ(nonEmptyLines(QStringLiteral(" one \n\n \t\ntwo\n")), QStringList({"one", "two"}));
}

TEST(PropTextParsing, StepProgress) {
    struct Case {
        const char* text;
        StepProgress expected; // current, total
    };
    const Case cases[] = {
        {"2/5", {2, 5}}, {"7/3", {3, 3}}, {"0/4", {0, 4}},   {"abc", {2, 3}},    {"", {2, 3}},
        {"3/12", {3, 8}}, {"5", {3, 3}},  {"-1", {0, 3}},    {" 1 / 2 ", {1, 2}}, {"x/4", {3, 3}},
        {"2/0", {1, 1}},  {"1/2/9", {1, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(stepProgress(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(PropTextParsing, CountdownHoldsEachNumberForItsShareOfTheDuration) {
    struct Case {
        const char* text;
        double elapsed, duration;
        qint64 remaining;
        double fraction;
    };
    const Case cases[] = {
        {"5", 0, 10, 5, 1},      {"5", 1.9, 10, 5, 0.05}, {"5", 2.0, 10, 4, 1},  {"5", 9.99, 10, 1, 0.005},
        {"5", 30, 10, 1, 0.0005}, // the last number stays
        {"5", 0.05, 0, 3, 0.5},   // no duration counts as 0.1 s
        {"5", 0.1, 0, 1, 0.0005}, {"0", 0, 10, 1, 1},   {"-4", 0, 10, 1, 1},  {"150", 0, 10, 99, 1},
        {"abc", 0, 10, 3, 1},     {"", 0, 10, 3, 1},
    };
    for (const Case& c : cases) {
        const Countdown countdown = PropArt::countdown(QString::fromUtf8(c.text), c.elapsed, c.duration);
        EXPECT_EQ(countdown.remaining, c.remaining) << c.text << " at " << c.elapsed;
        EXPECT_NEAR(countdown.fraction, c.fraction, 1e-9) << c.text << " at " << c.elapsed;
    }
}

} // namespace
} // namespace vistrel
