#include "VistrelCore/engine/TimeRangeRemoval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

using namespace vistrel;

namespace {

using Ranges = std::vector<TimeRange>;

} // namespace

TEST(TimeRangeRemoval, OrderedTest) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        Ranges ranges;
        bool expected;
    } cases[] = {
        {{}, true},
        {{{3, 4}}, true},
        {{{1, 2}, {1, 3}, {2, 3}}, true},
        {{{1, 5}, {2, 3}}, false}, // nested: the end goes back
        {{{2, 3}, {1, 6}}, false},
        {{{1, 2}, {kNaN, kNaN}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(areOrdered(c.ranges), c.expected) << c.ranges.size();
}

TEST(TimeRangeRemoval, RemovesCoveredParts) {
    const struct {
        TimeRange range;
        Ranges covering;
        Ranges expected;
    } cases[] = {
        {{0, 10}, {{3, 4}}, {{0, 3}, {4, 10}}},
        {{0, 10}, {{0, 10}}, {}},
        {{0, 10}, {{10, 12}}, {{0, 10}}},
        {{5, 5}, {}, {{5, 5}}},
        {{5, 5}, {{4, 6}}, {}},
        {{0, 10}, {{2, 3}, {1, 6}}, {{0, 1}, {6, 10}}},
        {{0, 10}, {{-5, -1}, {1, 2}, {4, 5}, {9, 20}, {30, 40}}, {{0, 1}, {2, 4}, {5, 9}}},
    };
    for (const auto& c : cases) {
        const bool ordered = areOrdered(c.covering);
        EXPECT_EQ(removing(c.range, c.covering, ordered), c.expected) << c.range.start << "..." << c.range.end;
        EXPECT_EQ(removing(c.range, c.covering, false), c.expected) << c.range.start << "..." << c.range.end;
    }
}

TEST(TimeRangeRemoval, OrderedWalkMatchesTheFullWalk) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> tick(0, 40);
    for (int round = 0; round < 300; ++round) {
        Ranges covering(static_cast<std::size_t>(tick(random) % 8));
        for (TimeRange& cover : covering) {
            const double start = tick(random) * 0.5;
            cover = TimeRange(start, start + tick(random) % 6 * 0.5);
        }
        // Sorted starts with never-falling ends make an ordered list.
        std::sort(covering.begin(), covering.end(),
                  [](const TimeRange& a, const TimeRange& b) { return a.start < b.start; });
        for (std::size_t k = 1; k < covering.size(); ++k)
            covering[k] = TimeRange(covering[k].start, std::max(covering[k].end, covering[k - 1].end));
        ASSERT_TRUE(areOrdered(covering));
        const double start = tick(random) * 0.5;
        const TimeRange range(start, start + tick(random) % 10 * 0.5);
        ASSERT_EQ(removing(range, covering, true), removing(range, covering, false)) << "round " << round;
    }
}
