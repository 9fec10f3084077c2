#include "VistrelCore/look/AngleTrack.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/look/AngleResolver.h"
#include "VistrelCore/project/Project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace vistrel;

namespace {

ZoomSegment zoom(double start, double end, std::optional<ZoomAngle> angle = std::nullopt) {
    return ZoomSegment({start, end}, 2, ZoomSegment::Focus::fixed({0.5, 0.5}), ZoomSegment::Source::manual,
                       angle);
}

AngleTrack trackOf(const std::vector<ZoomSegment>& zooms, const AngleSettings& settings) {
    Project project;
    project.timeline.zooms = zooms;
    project.updateLook([&](Look& look) { look.angles = settings; });
    return AngleTrack::make(project, InputLog::empty);
}

} // namespace

TEST(AngleTrack, SettlingZoomRampsHoldsRelaxesAndFades) {
    // 10 s to 20 s, seen from above at depth 0.5: 14 degrees at full strength.
    const AngleTrack track =
        trackOf({zoom(10, 20, ZoomAngle(AnglePosition::high, 0.5, AngleMotion::settle, false))}, {});
    const struct {
        double t;
        double pitch;
    } cases[] = {{9.99, 0}, {10.3, 7}, {10.6, 14}, {11.8, 2.8}, {19.9, 2.8}, {20.6, 0}, {25, 0}};
    for (const auto& c : cases) {
        const Tilt tilt = track.tilt(c.t);
        EXPECT_NEAR(tilt.pitch, c.pitch, 1e-9) << c.t;
        EXPECT_EQ(tilt.yaw, 0) << c.t;
    }
}

TEST(AngleTrack, ShortZoomRampsInOverFortyPercentAndOutOverSixTenths) {
    const AngleTrack track =
        trackOf({zoom(10, 11, ZoomAngle(AnglePosition::left, 1, AngleMotion::hold, false))}, {});
    EXPECT_NEAR(track.tilt(10.2).yaw, 28 * 0.5, 1e-9); // smoothstep(0.5)
    EXPECT_NEAR(track.tilt(10.7).yaw, 28, 1e-9);
    EXPECT_GT(track.tilt(11.59).yaw, 0);
    EXPECT_EQ(track.tilt(11.6).yaw, 0);
}

TEST(AngleTrack, WholeVideoAngleRestsBetweenZoomsEvenWhilePaused) {
    AngleSettings settings;
    settings.angle = ZoomAngle(AnglePosition::right, 1);
    settings.scope = AngleScope::wholeVideo;
    Project project;
    project.timeline.zooms = {zoom(10, 20)};
    project.zoomsPaused = true;
    project.updateLook([&](Look& look) { look.angles = settings; });
    const AngleTrack track = AngleTrack::make(project, InputLog::empty);
    EXPECT_TRUE(track.windows.empty());
    for (const double t : {0.0, 12.0, 1e6}) {
        EXPECT_NEAR(track.tilt(t).yaw, -9.8, 1e-9) << t;
        EXPECT_EQ(track.tilt(t).pitch, 0) << t;
    }
    EXPECT_EQ(track.tilt(std::nan("")), Tilt::zero);
}

TEST(AngleTrack, OnOverlapTheHeavierWindowWinsAndOlderWindowsAreIgnored) {
    const AngleTrack track =
        trackOf({zoom(0, 10, ZoomAngle(AnglePosition::low, 1, AngleMotion::hold, false)),
                 zoom(5, 5.2, ZoomAngle(AnglePosition::left, 1, AngleMotion::hold, false)),
                 zoom(5.1, 9, ZoomAngle(AnglePosition::right, 1, AngleMotion::hold, false))},
                {});
    // At 5.15 the first window is at full weight but is the third latest, so it no longer counts;
    // of the other two, the short one holds at full weight while the last one only begins.
    const Tilt tilt = track.tilt(5.15);
    EXPECT_GT(tilt.yaw, 0);
    EXPECT_EQ(tilt.pitch, 0);
}

TEST(AngleResolver, VariedZoomsStayAroundTheBaseAndNeverRepeatTheLastPosition) {
    AngleSettings settings;
    settings.angle = ZoomAngle(AnglePosition::high, 0);
    settings.vary = true;
    std::vector<ZoomSegment> zooms;
    for (int i = 0; i < 40; ++i)
        zooms.push_back(zoom(i, i + 0.5));
    const auto angles = AngleResolver::angles(zooms, settings);
    const std::set allowed = {AnglePosition::high, AnglePosition::highLeft, AnglePosition::highRight,
                              AnglePosition::left, AnglePosition::right};
    std::optional<AnglePosition> previous;
    for (const ZoomSegment& z : zooms) {
        const ZoomAngle angle = angles.value(z.id);
        EXPECT_TRUE(allowed.contains(angle.position));
        EXPECT_NE(std::optional(angle.position), previous);
        EXPECT_DOUBLE_EQ(angle.depth, ZoomAngle::kDefaultDepth);
        previous = angle.position;
    }
}

TEST(AngleResolver, OwnAnglesWinAndFlatOnesGetNothing) {
    AngleSettings settings;
    settings.angle = ZoomAngle(AnglePosition::high, 0.55);
    const std::vector zooms = {zoom(0, 1), zoom(2, 3, ZoomAngle(AnglePosition::right, 0.3)),
                               zoom(4, 5, ZoomAngle(AnglePosition::flat, 0.5))};
    const auto angles = AngleResolver::angles(zooms, settings);
    EXPECT_EQ(angles.value(zooms[0].id).position, AnglePosition::high);
    EXPECT_EQ(angles.value(zooms[1].id).position, AnglePosition::right);
    EXPECT_FALSE(angles.contains(zooms[2].id));
}

TEST(AngleResolver, CandidatesAreADeterministicShuffleOfTheNeighbourhood) {
    const auto once = AngleResolver::candidates(AnglePosition::highLeft, 42);
    EXPECT_EQ(once, AngleResolver::candidates(AnglePosition::highLeft, 42));
    std::vector sorted = once;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector{AnglePosition::highLeft, AnglePosition::high, AnglePosition::left}));
    EXPECT_EQ(AngleResolver::candidates(AnglePosition::flat, 7).size(), 8u);
}
