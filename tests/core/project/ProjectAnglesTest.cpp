#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"

#include <gtest/gtest.h>

using namespace vistrel;
using enum AnglePosition;

namespace {

ZoomSegment zoom(double start, std::optional<ZoomAngle> angle = std::nullopt) {
    return ZoomSegment(TimeRange(start, start + 2), 2, ZoomSegment::Focus::followCursor(),
                       ZoomSegment::Source::manual, angle);
}

Project withLookAngle(std::optional<ZoomAngle> angle, AngleScope scope = AngleScope::allZooms) {
    Project project;
    project.updateLook([&](Look& look) {
        look.angles.angle = angle;
        look.angles.scope = scope;
    });
    return project;
}

} // namespace

TEST(ProjectAngles, ZoomAngleFallsBackToTheZoomsOwnThenTheDefault) {
    Project project = withLookAngle(ZoomAngle(low, 0.4));
    const ZoomSegment plain = zoom(0);
    const ZoomSegment ownFlat = zoom(3, ZoomAngle(flat, 0.9, AngleMotion::hold));
    project.timeline.zooms = {plain, ownFlat};
    EXPECT_EQ(project.zoomAngle(plain), ZoomAngle(low, 0.4));
    EXPECT_EQ(project.zoomAngle(ownFlat), ZoomAngle(flat, 0.9, AngleMotion::hold));
    EXPECT_EQ(project.zoomAngle(zoom(9)), ZoomAngle()); // not in the timeline
    EXPECT_TRUE(project.hasZoomAngles());

    project.updateLook([](Look& look) { look.angles = {}; });
    EXPECT_EQ(project.zoomAngle(plain), ZoomAngle());
    EXPECT_FALSE(project.hasZoomAngles());
}

TEST(ProjectAngles, RepresentativeAngleIsTheMostUsedPosition) {
    const ZoomAngle fromHigh(high, 0.5);
    const ZoomAngle fromRight(right, 0.5);
    const ZoomAngle fromRightDeeper(right, 0.9);
    const struct {
        std::vector<ZoomSegment> zooms;
        std::optional<ZoomAngle> expected;
    } cases[] = {
        {{}, std::nullopt},
        {{zoom(0, ZoomAngle(flat, 1))}, std::nullopt},
        {{zoom(5, fromHigh), zoom(1, fromRight)}, fromRight},
        {{zoom(0, fromHigh), zoom(2, fromRightDeeper), zoom(4, fromRight)}, fromRightDeeper},
    };
    for (const auto& c : cases) {
        Project project;
        project.timeline.zooms = c.zooms;
        EXPECT_EQ(project.representativeAngle(), c.expected) << c.zooms.size();
    }

    Project whole = withLookAngle(fromHigh, AngleScope::wholeVideo);
    whole.timeline.zooms = {zoom(0, fromRight), zoom(2, fromRight)};
    EXPECT_EQ(whole.representativeAngle(), fromHigh);
}

TEST(ProjectAngles, PausedZoomsLeaveOnlyTheWholeVideoAngle) {
    Project project = withLookAngle(ZoomAngle(right, 1), AngleScope::wholeVideo);
    project.timeline.zooms = {zoom(0), zoom(4)};
    EXPECT_EQ(project.angleTrack(InputLog{}).windows.size(), 2u);

    project.zoomsPaused = true;
    const AngleTrack paused = project.angleTrack(InputLog{});
    EXPECT_TRUE(paused.windows.empty());
    EXPECT_EQ(paused.whole, ZoomAngle(right, 1));
    EXPECT_NEAR(paused.tilt(1).yaw, -9.8, 1e-9);
    EXPECT_TRUE(project.hasZoomAngles());
}
