#include "VistrelCore/engine/EventTimeIndex.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

using namespace vistrel;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using Positions = std::vector<std::size_t>;

} // namespace

TEST(EventTimeIndex, BuildsSortedTimesWithRunningLatestOnlyWhenOutOfOrder) {
    const struct {
        std::vector<double> input;
        std::vector<double> times;
        std::optional<Positions> latest;
    } cases[] = {
        {{}, {}, std::nullopt},
        {{1, 2, 2, 5}, {1, 2, 2, 5}, std::nullopt},
        {{5, 1, 3}, {1, 3, 5}, Positions{1, 2, 2}},
        {{1, kNaN, 3}, {1, 3}, Positions{0, 2}},
        {{kNaN, kNaN}, {}, Positions{}},
    };
    for (const auto& c : cases) {
        const EventTimeIndex index(c.input);
        EXPECT_EQ(index.times, c.times) << c.input.size();
        EXPECT_EQ(index.latest, c.latest) << c.input.size();
    }
}

TEST(EventTimeIndex, LastIndexAtOrBefore) {
    const EventTimeIndex inOrder(std::vector<double>{1, 2, 2, 5});
    const EventTimeIndex outOfOrder(std::vector<double>{5, 1, 3});
    const EventTimeIndex empty(std::vector<double>{});
    const EventTimeIndex loneNaN(std::vector<double>{kNaN});
    const struct {
        const EventTimeIndex* index;
        double t;
        std::optional<std::size_t> expected;
    } cases[] = {
        {&inOrder, 2, 2},           {&inOrder, 0.5, std::nullopt},    {&inOrder, 9, 3},
        {&inOrder, kNaN, std::nullopt}, {&outOfOrder, 3, 2},          {&outOfOrder, 4, 2},
        {&outOfOrder, 5, 2},        {&outOfOrder, 0, std::nullopt},   {&outOfOrder, 1, 1},
        {&empty, 1, std::nullopt},  {&loneNaN, 1e300, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.index->lastIndex(c.t), c.expected) << c.t;
}

TEST(EventTimeIndex, MatchesABruteForceSearchOnShuffledLogs) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> whole(0, 20);
    for (int round = 0; round < 200; ++round) {
        std::vector<double> times(static_cast<std::size_t>(whole(random)));
        for (double& time : times) time = whole(random) * 0.5;
        const EventTimeIndex index(times);
        for (double t = -1; t <= 11; t += 0.25) {
            std::optional<std::size_t> expected;
            for (std::size_t k = 0; k < times.size(); ++k)
                if (times[k] <= t) expected = k;
            ASSERT_EQ(index.lastIndex(t), expected) << "round " << round << " t " << t;
        }
    }
}
