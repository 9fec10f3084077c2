#include "VistrelCore/look/AngleTrack.h"
#include "VistrelCore/look/AngleResolver.h"
#include "VistrelCore/support/SplitMix64.h"

#include "core/look/JsonFixtures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>

#include <gtest/gtest.h>

using namespace vistrel;
using vistrel::testing::json;
using enum AnglePosition;

namespace {

ZoomSegment zoom(double start, double end, std::optional<ZoomAngle> angle = std::nullopt,
                 ZoomSegment::Focus focus = ZoomSegment::Focus::followCursor()) {
    return ZoomSegment(TimeRange(start, end), 2, focus, ZoomSegment::Source::manual, angle);
}

AngleSettings settingsFrom(const char* text) {
    return AngleSettings::fromJson(json(text)).value();
}

AngleSettings chosen(const ZoomAngle& angle, AngleScope scope = AngleScope::allZooms) {
    AngleSettings settings;
    settings.angle = angle;
    settings.scope = scope;
    return settings;
}

ClickEvent click(double t, double x, double y, MouseButton button = MouseButton::left) {
    ClickEvent event;
    event.t = t;
    event.x = x;
    event.y = y;
    event.button = button;
    return event;
}

constexpr double kTolerance = 1e-9;

} // namespace

TEST(AngleResolver, SplitMix64AndSeedsFollowThePublishedRules) {
    SplitMix64 generator{0};
    EXPECT_EQ(generator.next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(generator.next(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(AngleResolver::seed(QUuid("{00000000-0000-0001-0000-000000000002}")), 0x3C6EF372FE94F82BULL);
}

TEST(AngleResolver, CandidatesAreAStableShuffleOfTheNeighbourhood) {
    for (const std::uint64_t seed : {0ULL, 1ULL, 0xDEADBEEFULL, ~0ULL}) {
        std::vector<AnglePosition> list = AngleResolver::candidates(highLeft, seed);
        EXPECT_EQ(AngleResolver::candidates(highLeft, seed), list);
        std::sort(list.begin(), list.end());
        EXPECT_EQ(list, (std::vector{highLeft, high, left}));

        std::vector<AnglePosition> aroundFlat = AngleResolver::candidates(flat, seed);
        std::sort(aroundFlat.begin(), aroundFlat.end());
        EXPECT_EQ(aroundFlat, AnglePositions::neighbours(flat));

        const std::vector<AnglePosition> shuffled = AngleResolver::candidates(high, seed);
        EXPECT_EQ(AngleResolver::pick(high, seed, std::nullopt), shuffled[0]);
        EXPECT_EQ(AngleResolver::pick(high, seed, shuffled[0]), shuffled[1]);
        EXPECT_EQ(AngleResolver::pick(high, seed, shuffled[1]), shuffled[0]);
    }
}

TEST(AngleResolver, FixedSettingsGiveZoomsWithoutAnAngleTheChosenOne) {
    const ZoomSegment plain = zoom(0, 1);
    const ZoomSegment ownRight = zoom(2, 3, ZoomAngle(right, 0.3));
    const ZoomSegment ownFlat = zoom(4, 5, ZoomAngle(flat, 0.9));
    const auto angles =
        AngleResolver::angles({ownFlat, plain, ownRight}, settingsFrom(R"({"angle": {"position": "high"}})"));
    EXPECT_EQ(angles.size(), 2);
    EXPECT_EQ(angles.value(plain.id), ZoomAngle(high, 0.55, AngleMotion::settle, true));
    EXPECT_EQ(angles.value(ownRight.id), ZoomAngle(right, 0.3));
    EXPECT_FALSE(angles.contains(ownFlat.id));

    EXPECT_TRUE(AngleResolver::angles({plain}, AngleSettings()).isEmpty());
    EXPECT_TRUE(AngleResolver::angles({plain}, chosen(ZoomAngle(high, 0))).isEmpty());
}

TEST(AngleResolver, VariedZoomsNeverRepeatTheirPredecessor) {
    AngleSettings settings =
        settingsFrom(R"({"angle": {"position": "high", "depth": 0, "motion": "float"}, "vary": true})");
    std::vector<ZoomSegment> zooms;
    for (int i = 0; i < 60; ++i)
        zooms.push_back(zoom(60 - i, 60.5 - i)); // listed latest first
    const auto angles = AngleResolver::angles(zooms, settings);
    ASSERT_EQ(angles.size(), 60);
    EXPECT_EQ(AngleResolver::angles(zooms, settings), angles);

    const std::vector<AnglePosition> allowed{highLeft, high, highRight, left, right};
    std::optional<AnglePosition> previous;
    std::vector<AnglePosition> seen;
    for (auto it = zooms.rbegin(); it != zooms.rend(); ++it) {
        const ZoomAngle angle = angles.value(it->id);
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), angle.position), allowed.end());
        EXPECT_NE(angle.position, previous);
        EXPECT_EQ(angle.depth, 0.55);
        EXPECT_EQ(angle.motion, AngleMotion::float_);
        previous = angle.position;
        seen.push_back(angle.position);
    }
    EXPECT_GT(std::set<AnglePosition>(seen.begin(), seen.end()).size(), 2u);
}

TEST(AngleTrack, RampsInHoldsAndRampsOut) {
    const AngleTrack track({zoom(10, 11, ZoomAngle(high, 1, AngleMotion::hold, false))}, {}, {});
    const struct {
        double t;
        double pitch;
    } cases[] = {{9.99, 0}, {10, 0}, {10.2, 14}, {10.4, 28}, {10.99, 28}, {11.3, 14}, {11.6, 0}, {30, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(track.tilt(c.t).pitch, c.pitch, kTolerance) << c.t;
        EXPECT_EQ(track.tilt(c.t).yaw, 0) << c.t;
    }
}

TEST(AngleTrack, SettlingTiltOverALongZoom) {
    const AngleTrack track({zoom(10, 20, ZoomAngle(high, 0.5, AngleMotion::settle, false))}, {}, {});
    const struct {
        double t;
        double pitch;
    } cases[] = {{10.3, 7}, {10.6, 14}, {11.8, 2.8}, {15, 2.8}, {19.99, 2.8}, {20, 2.8}, {20.6, 0}, {25, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(track.tilt(c.t).pitch, c.pitch, kTolerance) << c.t;
        EXPECT_EQ(track.tilt(c.t).yaw, 0) << c.t;
    }
    // Ramping out, the settled tilt swings up before it fades.
    EXPECT_GT(track.tilt(20.3).pitch, 2.8);
}

TEST(AngleTrack, FloatingTiltBreathes) {
    const AngleTrack track({zoom(0, 100, ZoomAngle(highLeft, 1, AngleMotion::float_, false))}, {}, {});
    const Tilt at1 = track.tilt(1);
    EXPECT_NEAR(at1.pitch, 28 * (0.8 + 0.2 * std::sin(2 * std::numbers::pi * 0.25)), kTolerance);
    EXPECT_NEAR(at1.yaw, 28 * (0.8 + 0.2 * std::sin(2 * std::numbers::pi / 5.3 + 1)), kTolerance);
    EXPECT_NE(track.tilt(2).pitch, at1.pitch);
}

TEST(AngleTrack, HeavierOfTheTwoLatestWindowsWins) {
    const ZoomAngle fromBelow(low, 1, AngleMotion::hold, false);
    const ZoomAngle fromRight(right, 1, AngleMotion::hold, false);
    const ZoomAngle fromLeft(left, 1, AngleMotion::hold, false);
    const AngleTrack track({zoom(9.05, 12, fromLeft), zoom(0, 9, fromBelow), zoom(9, 12, fromRight)}, {}, {});
    ASSERT_EQ(track.windows.size(), 3u);
    EXPECT_EQ(track.windows[0].angle, fromBelow);

    // The zoom from below still ramps out at 9.1 s with the greatest weight, but only the two
    // latest zooms count: the one from the right, just ramping in, wins.
    const double rampedIn = 1.0 / 6;
    const Tilt early = track.tilt(9.1);
    EXPECT_EQ(early.pitch, 0);
    EXPECT_NEAR(early.yaw, -28 * rampedIn * rampedIn * (3 - 2 * rampedIn), kTolerance);
    // Both hold at full weight: the earlier-starting one wins.
    EXPECT_NEAR(track.tilt(11).yaw, -28, kTolerance);
}

TEST(AngleTrack, WholeVideoAngleRestsBetweenZoomsAndHandsOver) {
    const ZoomAngle wholeRight(right, 1);
    const AngleTrack alone({}, chosen(wholeRight, AngleScope::wholeVideo), {});
    for (const double t : {-5.0, 0.0, 100.0}) {
        EXPECT_NEAR(alone.tilt(t).yaw, -9.8, kTolerance) << t;
        EXPECT_EQ(alone.tilt(t).pitch, 0) << t;
    }

    // The zoom carries its own angle, so the chosen one applies only to the whole video.
    const AngleTrack track({zoom(10, 20, ZoomAngle(high, 0.5, AngleMotion::settle, false))},
                           chosen(wholeRight, AngleScope::wholeVideo), {});
    EXPECT_NEAR(track.tilt(5).yaw, -9.8, kTolerance);
    EXPECT_NEAR(track.tilt(10.3).yaw, -4.9, kTolerance);
    EXPECT_NEAR(track.tilt(10.3).pitch, 7, kTolerance);
    EXPECT_NEAR(track.tilt(15).yaw, 0, kTolerance);
    EXPECT_NEAR(track.tilt(15).pitch, 14 * 0.35, kTolerance); // settling no lower than the rest level

    EXPECT_TRUE(AngleTrack({}, chosen(ZoomAngle(flat, 1), AngleScope::wholeVideo), {}).isEmpty());
    EXPECT_FALSE(alone.isEmpty());
}

TEST(AngleTrack, LeansTowardTheFocusOrTheFirstClick) {
    const ZoomAngle leaning(high, 0.5, AngleMotion::hold, true);
    const std::vector<ClickEvent> clicks{click(11, 0.9, 0.9, MouseButton::right), click(9, 0, 0),
                                         click(12, 1, 1), click(11.5, 0, 1)};
    const struct {
        ZoomSegment zoom;
        double pitch, yaw;
    } cases[] = {
        {zoom(10, 20, leaning, ZoomSegment::Focus::fixed({0.75, 0.25})), 12, 3},
        {zoom(10, 20, leaning), 18, -6},  // the click at 11.5 s
        {zoom(10, 11.5, leaning), 14, 0}, // no left click inside
        {zoom(10, 20, ZoomAngle(high, 0.5, AngleMotion::hold, false)), 14, 0},
    };
    for (const auto& c : cases) {
        const Tilt tilt = AngleTrack({c.zoom}, {}, clicks).tilt(11);
        EXPECT_NEAR(tilt.pitch, c.pitch, kTolerance);
        EXPECT_NEAR(tilt.yaw, c.yaw, kTolerance);
    }
}

TEST(AngleTrack, SkipsUnusableZoomsAndTimes) {
    const ZoomAngle angle(high, 1, AngleMotion::hold);
    const double inf = std::numeric_limits<double>::infinity();
    const AngleTrack track({zoom(5, 5, angle), zoom(1, inf, angle)}, {}, {});
    EXPECT_TRUE(track.isEmpty());

    const AngleTrack real({zoom(0, 10, angle)}, {}, {});
    EXPECT_EQ(real.tilt(std::numeric_limits<double>::quiet_NaN()), Tilt::zero);
    EXPECT_EQ(real.tilt(inf), Tilt::zero);
}
