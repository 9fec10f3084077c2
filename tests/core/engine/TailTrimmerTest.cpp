#include "VistrelCore/engine/TailTrimmer.h"

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

KeyEvent shortcut(double t) {
    return {t, false, QStringLiteral("Ctrl+Shift+2")};
}

// Samples every 1/60 s from `from` to `to`, moving steadily from `start` to `end`.
std::vector<CursorSample> travel(double from, double to, NPoint start, NPoint end) {
    std::vector<CursorSample> samples;
    const int steps = static_cast<int>((to - from) * 60);
    for (int i = 0; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        samples.push_back(
            {from + (to - from) * f, start.x + (end.x - start.x) * f, start.y + (end.y - start.y) * f, 0});
    }
    return samples;
}

// At rest until 8.0, then 0.01 away at 8.5, then travelling to the menu bar until `end`.
std::vector<CursorSample> restThenTravel(double end, double restDistance = 0.01) {
    std::vector<CursorSample> samples = {{5.0, 0.5, 0.5, 0}, {8.0, 0.5, 0.5, 0}};
    for (const CursorSample& s : travel(8.5, end, {0.5 + restDistance, 0.5}, {0.7, 0.01}))
        samples.push_back(s);
    return samples;
}

} // namespace

TEST(TailTrimmer, TrimmedEndByStopMethod) {
    struct Case {
        const char* label;
        InputLog log;
        StopMethod stop;
        double duration;
        double expected;
    };
    const InputLog none;
    const auto keys = [](std::vector<KeyEvent> events) {
        InputLog log;
        log.keys = std::move(events);
        return log;
    };
    const auto cursor = [](std::vector<CursorSample> samples) {
        InputLog log;
        log.cursor = std::move(samples);
        return log;
    };
    const Case cases[] = {
        {"1.5 s is too short to trim", keys({shortcut(1.4)}), StopMethod::hotkey, 1.5, 1.5},
        {"hot key without a key event", none, StopMethod::hotkey, 4, 3.6},
        {"hot key logged at 3.9", keys({shortcut(3.9)}), StopMethod::hotkey, 4, 3.75},
        {"hot key just before the end", keys({shortcut(19.95)}), StopMethod::hotkey, 20, 19.8},
        {"a shortcut 1.5 s before the end is not the stop", keys({shortcut(18.5)}), StopMethod::hotkey, 20,
         19.6},
        {"the latest shortcut in time wins", keys({shortcut(12), shortcut(19.5), {19.9, true, {}}}),
         StopMethod::hotkey, 20, 19.35},
        {"a far earlier press is floored at half the take", keys({shortcut(1.6)}), StopMethod::hotkey, 3,
         1.5},
        {"remote never cuts", keys({shortcut(19.95)}), StopMethod::remote, 20, 20},
        {"menu bar, pointer not at the top", cursor(travel(15, 20, {0.2, 0.2}, {0.5, 0.3})),
         StopMethod::menuBar, 20, 19.7},
        {"menu bar, no rest in the last 3 s", cursor(travel(10, 20, {0.2, 0.8}, {0.5, 0.02})),
         StopMethod::menuBar, 20, 18.8},
        {"app window, no rest in the last 3 s", cursor(travel(10, 20, {0.2, 0.8}, {0.5, 0.02})),
         StopMethod::appWindow, 20, 19.7},
        {"menu bar, no cursor", none, StopMethod::menuBar, 20, 19.7},
        {"travel after a rest with a move", cursor(restThenTravel(10)), StopMethod::menuBar, 10, 8.05},
        {"travel after a rest without a move", cursor(restThenTravel(10, 0.001)), StopMethod::appWindow, 10,
         8.5},
        {"travel start below the floor is raised", cursor(restThenTravel(11.1)), StopMethod::menuBar, 11.1,
         11.1 - 3},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TailTrimmer::trimmedEnd(c.log, c.stop, c.duration), c.expected) << c.label;
}

TEST(TailTrimmer, StopTravelStartReadsOnlySamplesOfTheTake) {
    std::vector<CursorSample> samples = restThenTravel(10);
    EXPECT_EQ(TailTrimmer::stopTravelStart(samples, true, 10), 8.05);
    samples.push_back({10.5, 0.5, 0.5, 0});
    EXPECT_EQ(TailTrimmer::stopTravelStart(samples, true, 10), 8.05) << "a sample after the end is left out";
    EXPECT_EQ(TailTrimmer::stopTravelStart(std::vector<CursorSample>{{9, 0.5, 0.01, 0}}, true, 10),
              std::nullopt);
}

TEST(StopMethod, ReadsOnlyItsExactNames) {
    EXPECT_EQ(enumFromText<StopMethod>(u"appWindow"), StopMethod::appWindow);
    EXPECT_EQ(enumText(StopMethod::menuBar), QStringLiteral("menuBar"));
    EXPECT_EQ(enumFromText<StopMethod>(u"MenuBar"), std::nullopt);
}
