#include "Vistrel/capture/RecordingClock.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <thread>

namespace vistrel {
namespace {

using Pause = RecordingClock::Pause;

TEST(RecordingClockTest, RetimesHostTimesAroundPauses) {
    struct Case {
        const char* name;
        std::optional<double> start;
        std::vector<Pause> pauses;
        double host;
        std::optional<double> expected;
    };
    const std::vector<Case> cases = {
        {"before the first frame", std::nullopt, {}, 100, std::nullopt},
        {"the first frame", 100, {}, 100, 0.0},
        {"earlier than the start", 100, {}, 99.9, std::nullopt},
        {"inside a pause", 100, {{110, 115}}, 112, std::nullopt},
        {"at a pause's start", 100, {{110, 115}}, 110, std::nullopt},
        {"at a pause's end", 100, {{110, 115}}, 115, 10.0},
        {"after a pause", 100, {{110, 115}}, 120, 15.0},
        {"after two pauses", 100, {{110, 115}, {130, 140}}, 150, 35.0},
        {"between two pauses", 100, {{110, 115}, {130, 140}}, 120, 15.0},
        {"inside an open pause", 100, {{110, std::nullopt}}, 111, std::nullopt},
        {"before an open pause", 100, {{110, std::nullopt}}, 105, 5.0},
    };
    for (const Case& c : cases) {
        const std::optional<double> time = RecordingClock::recordingTime(c.host, c.start, c.pauses);
        ASSERT_EQ(time.has_value(), c.expected.has_value()) << c.name;
        if (time) {
            EXPECT_DOUBLE_EQ(*time, *c.expected) << c.name;
        }
    }
}

TEST(RecordingClockTest, PauseTwiceKeepsOneOpenSpanAndResumeWithoutPauseChangesNothing) {
    RecordingClock clock;
    clock.resume(5);
    EXPECT_TRUE(clock.pauses().empty());
    clock.startIfNeeded(100);
    clock.startIfNeeded(101);
    EXPECT_EQ(clock.start(), 100.0);
    clock.pause(110);
    clock.pause(111);
    EXPECT_EQ(clock.pauses(), (std::vector<Pause>{{110, std::nullopt}}));
    EXPECT_TRUE(clock.isPaused());
    clock.resume(115);
    clock.resume(116);
    EXPECT_EQ(clock.pauses(), (std::vector<Pause>{{110, 115.0}}));
    EXPECT_EQ(clock.recordingTime(120), 15.0);
}

TEST(RecordingClockTest, RetimeKeepsFineTimescalesAndDropsWhatHasNoRecordingTime) {
    RecordingClock clock;
    EXPECT_FALSE(clock.retime(SampleTime{100 * 44100, 44100})) << "before the first frame";
    clock.startIfNeeded(100);
    struct Case {
        SampleTime host;
        std::optional<SampleTime> expected;
    };
    const std::vector<Case> cases = {
        {{105 * 44100, 44100}, SampleTime{5 * 44100, 44100}},
        {{105 * 601, 601}, SampleTime{5 * 601, 601}},
        {{105 * 600, 600}, SampleTime{5 * 600, 600}},
        {{1050, 10}, SampleTime{5 * 600, 600}},
        {{105'000'000'000, 1'000'000'000}, SampleTime{5'000'000'000, 1'000'000'000}},
        {{105, 0}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(clock.retime(c.host), c.expected) << c.host.value << "/" << c.host.timescale;
}

TEST(RecordingClockTest, ElapsedTimeRunsOnTheMonotonicClock) {
    RecordingClock clock;
    EXPECT_FALSE(clock.elapsed());
    clock.startIfNeeded(RecordingClock::hostTime());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double elapsed = clock.elapsed().value_or(-1);
    EXPECT_GE(elapsed, 0.019);
    EXPECT_LT(elapsed, 5.0);
    clock.pause();
    EXPECT_FALSE(clock.elapsed());
}

} // namespace
} // namespace vistrel
