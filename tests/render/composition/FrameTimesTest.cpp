#include "Render/composition/FrameTimes.h"

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

MediaTime at(double s) {
    return *MediaTime::fromSeconds(s);
}

} // namespace

// Regular runs are worked out on demand: ten million seconds at 60 fps cost no list.
TEST(FrameTimes, RegularRunsAreComputedAsAsked) {
    const struct {
        FrameTimes times;
        std::int64_t size;
        std::vector<std::pair<std::int64_t, MediaTime>> expected;
    } cases[] = {
        {FrameTimes::before(at(1), 30), 30, {{0, at(0)}, {1, MediaTime::fromTicks(200)}, {29, MediaTime::fromTicks(5800)}}},
        // A partial last frame still counts; 1/7 s falls between ticks and is cut to one.
        {FrameTimes::before(MediaTime::fromTicks(6001), 7), 8, {{1, MediaTime::fromTicks(857)}, {7, at(1)}}},
        {FrameTimes::before(at(1e7), 60), 600'000'000, {{599'999'999, MediaTime::fromTicks(599'999'999LL * 100)}}},
        {FrameTimes::regular(5, 2, 10), 2, {{0, at(0.5)}, {1, at(0.6)}}},
        {FrameTimes::before(MediaTime(), 30), 0, {}},
        {FrameTimes::before(at(1), 0), 0, {}},
        {FrameTimes{at(3), at(1)}, 2, {{0, at(3)}, {1, at(1)}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.times.size(), c.size);
        for (const auto& [index, time] : c.expected)
            EXPECT_EQ(c.times.at(index), time) << "frame " << index;
    }
}
