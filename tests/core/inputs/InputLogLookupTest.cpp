#include "VistrelCore/inputs/InputLog.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vistrel;

namespace {

InputLog logWithSamples(std::vector<CursorSample> samples) {
    InputLog log;
    log.cursor = std::move(samples);
    return log;
}

} // namespace

TEST(InputLogLookup, EmptyLogHasNoPositionAndShapeZero) {
    for (const double t : {-1.0, 0.0, 5.0}) {
        EXPECT_FALSE(InputLog::empty.cursorPosition(t)) << t;
        EXPECT_EQ(InputLog::empty.cursorShapeID(t), 0) << t;
    }
}

TEST(InputLogLookup, CursorPositionInterpolatesAndHoldsAtTheEnds) {
    const InputLog twoSamples = logWithSamples({{1.0, 0.2, 0.4, 0}, {2.0, 0.6, 0.8, 0}});
    const InputLog oneSample = logWithSamples({{3.0, 0.1, 0.9, 0}});
    // Enough samples for the bisection to run; a repeated time must not divide by zero.
    const InputLog manySamples = logWithSamples(
        {{0, 0, 0, 0}, {1, 0.1, 1, 0}, {2, 0.2, 2, 0}, {2, 0.3, 3, 0}, {4, 0.5, 5, 0}, {5, 0.7, 7, 0}});
    const struct {
        const InputLog* log;
        double t;
        NPoint expected;
    } cases[] = {
        {&twoSamples, 0.5, {0.2, 0.4}}, {&twoSamples, 1.0, {0.2, 0.4}}, {&twoSamples, 1.5, {0.4, 0.6}},
        {&twoSamples, 2.0, {0.6, 0.8}}, {&twoSamples, 9.0, {0.6, 0.8}}, {&oneSample, -4, {0.1, 0.9}},
        {&oneSample, 40, {0.1, 0.9}},   {&manySamples, 1, {0.1, 1}},    {&manySamples, 2, {0.3, 3}},
        {&manySamples, 3, {0.4, 4}},    {&manySamples, 4.5, {0.6, 6}},
    };
    for (const auto& c : cases) {
        const auto position = c.log->cursorPosition(c.t);
        ASSERT_TRUE(position) << c.t;
        EXPECT_DOUBLE_EQ(position->x, c.expected.x) << c.t;
        EXPECT_DOUBLE_EQ(position->y, c.expected.y) << c.t;
    }
    EXPECT_EQ(InputLog::interpolatedCursor(twoSamples.cursor, 1.5), twoSamples.cursorPosition(1.5));
}

TEST(InputLogLookup, CursorShapeSwitchesExactlyAtTheSampleThatCarriesIt) {
    const InputLog three = logWithSamples({{1.0, 0, 0, 3}, {2.0, 0, 0, 5}, {3.0, 0, 0, 7}});
    const InputLog two = logWithSamples({{1.0, 0, 0, 3}, {2.0, 0, 0, 5}});
    const InputLog one = logWithSamples({{1.0, 0, 0, 4}});
    const InputLog many = logWithSamples({{0, 0, 0, 1}, {1, 0, 0, 2}, {2, 0, 0, 3}, {3, 0, 0, 4}, {4, 0, 0, 5}});
    const struct {
        const InputLog* log;
        double t;
        int expected;
    } cases[] = {
        {&three, 0, 3}, {&three, 1.99, 3}, {&three, 2.0, 5}, {&three, 10, 7}, {&two, 1.5, 3}, {&two, 2, 5},
        {&two, 9, 5},   {&one, 0, 4},      {&one, 7, 4},     {&many, 2.5, 3}, {&many, 3, 4},  {&many, 4, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(c.log->cursorShapeID(c.t), c.expected) << c.t;
}

TEST(InputLogLookup, ShiftMovesEventsAndDropsThoseBeforeZero) {
    InputLog log;
    log.cursor = {{1, 0, 0, 0}, {2, 0.5, 0.5, 1}, {3, 1, 1, 2}};
    log.clicks = {ClickEvent{.t = 1.5}, ClickEvent{.t = 2}, ClickEvent{.t = 4}};
    log.keys = {KeyEvent{.t = 0.5}, KeyEvent{.t = 2, .isTyping = true}};
    log.cursorShapes = {CursorShape{0, QStringLiteral("cursor-0.png"), 1, 2, 16, 16}};

    InputLog later = log;
    later.shift(1);
    EXPECT_EQ(later.cursor.size(), 3u);
    EXPECT_EQ(later.clicks.back().t, 5);
    EXPECT_EQ(later.keys.front().t, 1.5);

    InputLog earlier = log;
    earlier.shift(-2);
    EXPECT_EQ(earlier.cursor, (std::vector<CursorSample>{{0, 0.5, 0.5, 1}, {1, 1, 1, 2}}));
    EXPECT_EQ(earlier.clicks, (std::vector<ClickEvent>{ClickEvent{.t = 0}, ClickEvent{.t = 2}}));
    EXPECT_EQ(earlier.keys, (std::vector<KeyEvent>{KeyEvent{.t = 0, .isTyping = true}}));
    EXPECT_EQ(earlier.cursorShapes, log.cursorShapes);
}
