#include "Render/media/MediaTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vistrel;

TEST(MediaTime, FromSecondsRoundsHalvesAwayFromZeroAndRefusesWhatIsNoTime) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double seconds;
        std::optional<std::int64_t> ticks;
    } cases[] = {
        {0, 0},
        {1, 6000},
        {1.0 / 12000, 1},
        {-1.0 / 12000, -1},
        {0.4 / 6000, 0},
        {2.5, 15000},
        {1.0 / 60, 100},
        {-3, -18000},
        {1e12, std::int64_t(6e15)},
        {1.0000001e12, std::nullopt},
        {nan, std::nullopt},
        {inf, std::nullopt},
        {-inf, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto time = MediaTime::fromSeconds(c.seconds);
        ASSERT_EQ(time.has_value(), c.ticks.has_value()) << c.seconds;
        if (time) {
            EXPECT_EQ(time->ticks(), *c.ticks) << c.seconds;
        }
    }
}

TEST(MediaTime, FromSecondsOnAnotherClockRoundsThereFirst) {
    const struct {
        double seconds;
        std::int64_t timescale;
        std::optional<std::int64_t> ticks;
    } cases[] = {
        {1.2345, 600, 7410},     // 740.7 units of 1/600 s → 741
        {1.0 / 1200, 600, 10},   // half a unit goes up
        {-1.0 / 1200, 600, -10}, // and down below zero
        {0.7, 30, 4200},         // 21 frames
        {1, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto time = MediaTime::fromSeconds(c.seconds, c.timescale);
        ASSERT_EQ(time.has_value(), c.ticks.has_value()) << c.seconds;
        if (time) {
            EXPECT_EQ(time->ticks(), *c.ticks) << c.seconds << " at " << c.timescale;
        }
    }
}

TEST(MediaTime, ScaledFloorRoundsDownOnBothSidesOfZero) {
    EXPECT_EQ(MediaTime::fromTicks(7).scaledFloor(1, 2).ticks(), 3);
    EXPECT_EQ(MediaTime::fromTicks(-7).scaledFloor(1, 2).ticks(), -4);
    EXPECT_EQ(MediaTime::fromTicks(6).scaledFloor(1, 2).ticks(), 3);
    // No overflow for long times scaled by long times.
    const MediaTime long_ = *MediaTime::fromSeconds(1e9);
    EXPECT_EQ(long_.scaledFloor(long_.ticks(), long_.ticks()), long_);
}

TEST(MediaTimeRange, IntersectionIsEmptyWhenRangesDoNotMeet) {
    const auto range = [](std::int64_t start, std::int64_t duration) {
        return MediaTimeRange{MediaTime::fromTicks(start), MediaTime::fromTicks(duration)};
    };
    EXPECT_EQ(range(0, 10).intersection(range(5, 10)), range(5, 5));
    EXPECT_EQ(range(5, 10).intersection(range(0, 100)), range(5, 10));
    EXPECT_TRUE(range(0, 10).intersection(range(10, 5)).isEmpty());
    EXPECT_TRUE(range(0, 10).intersection(range(20, 5)).isEmpty());
}
