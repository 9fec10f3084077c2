#include "Vistrel/platform/linux/FrameTicks.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace std::chrono_literals;

TEST(FrameTicksTest, LateGrabsKeepTheGridAndSkipOnlyWholeMissedTicks) {
    const FrameClock::time_point start{};
    const struct {
        FrameClock::duration now;
        FrameClock::duration next;
        const char* why;
    } cases[] = {
        {3ms, 10ms, "on time: the next tick of the grid"},
        {10ms, 10ms, "ending on the tick: served at once"},
        {14ms, 10ms, "late by less than a tick: at once, and the grid is kept"},
        {25ms, 20ms, "a tick missed altogether is skipped, the latest one served at once"},
        {47ms, 40ms, "three missed: one grab at once, no burst"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextFrameTick(start, start + c.now, 10ms) - start, c.next) << c.why;
}

} // namespace
} // namespace vistrel
