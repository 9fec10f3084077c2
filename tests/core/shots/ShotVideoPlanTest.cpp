#include "VistrelCore/shots/ShotVideoPlan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

using Known = ShotAnnotation::Kind::Known;

Shot shotWithBoxes(int count) {
    Shot shot;
    for (int i = 0; i < count; ++i)
        shot.annotations.push_back(ShotAnnotation::mark(Known::box, {0.02 + 0.09 * i, 0.4, 0.05, 0.05}));
    return shot;
}

TEST(ShotVideoPlanTest, TheCameraVisitsAsManyMarksAsTheLengthAllows) {
    const int tenMarks[] = {1, 2, 2, 3, 3, 4, 5, 5, 6, 6, 7};
    const Shot ten = shotWithBoxes(10);
    const Shot two = shotWithBoxes(2);
    for (int length = 5; length <= 15; ++length) {
        EXPECT_EQ(ShotVideoPlan::visitedCount(10, length), tenMarks[length - 5]) << length;
        EXPECT_EQ(ShotVideoPlan::zoomSegments(ten, ShotVideoAspect::r16x9, ShotVideoMotion::steps, length).size(),
                  size_t(tenMarks[length - 5]))
            << length;
        EXPECT_EQ(ShotVideoPlan::visitedCount(2, length), length == 5 ? 1 : 2) << length;
    }
    EXPECT_EQ(ShotVideoPlan::zoomSegments(two, ShotVideoAspect::r1x1, ShotVideoMotion::steps, 6).size(), 2u);
    EXPECT_EQ(ShotVideoPlan::visitedCount(0, 15), 0);
}

TEST(ShotVideoPlanTest, TheCameraMovesForTheSpanOfTheLength) {
    struct Case {
        double length;
        double span;
    };
    for (const Case c : {Case{5, 3.8}, Case{3, 3.8}, Case{8, 6.8}, Case{15, 13.8}, Case{40, 13.8},
                         Case{INFINITY, 6.8}, Case{NAN, 6.8}})
        EXPECT_DOUBLE_EQ(ShotVideoPlan::cameraSpan(c.length), c.span) << c.length;
}

TEST(ShotVideoPlanTest, RegionsAreStepsFirstClippedToTheCropAndNeverTwiceInOnePlace) {
    Shot shot;
    shot.crop = ShotCrop(NRect{0.5, 0, 0.5, 1});
    shot.annotations = {
        ShotAnnotation::mark(Known::box, {0.6, 0.1, 0.1, 0.1}),
        ShotAnnotation::mark(Known::box, {0.1, 0.1, 0.1, 0.1}),    // wholly left of the crop
        ShotAnnotation::mark(Known::blur, {0.7, 0.7, 0.1, 0.1}),   // not a place to visit
        ShotAnnotation::mark(Known::text, {0.605, 0.105, 0.1, 0.1}), // where the box already is
        ShotAnnotation::mark(Known::highlight, {0.4, 0.5, 0.2, 0.1}), // half inside
        ShotAnnotation::step({0.75, 0.5}, RGBAColor::violet()),
        ShotAnnotation::arrow({0.9, 0.9}, {0.8, 0.7}, RGBAColor::coral()),
    };
    const std::vector<NRect> regions = ShotVideoPlan::stepSegments(shot);
    ASSERT_EQ(regions.size(), 4u);
    EXPECT_NEAR(regions[0].center().x, 0.5, 1e-9); // the step, in units of the crop
    EXPECT_NEAR(regions[0].center().y, 0.5, 1e-9);
    EXPECT_NEAR(regions[1].x, 0.6, 1e-9); // the arrow's box
    EXPECT_NEAR(regions[1].y, 0.7, 1e-9);
    EXPECT_NEAR(regions[1].width, 0.2, 1e-9);
    EXPECT_NEAR(regions[2].x, 0.2, 1e-9); // the box
    EXPECT_NEAR(regions[3].x, 0, 1e-9);   // the highlight, cut at the crop's edge
    EXPECT_NEAR(regions[3].width, 0.2, 1e-9);
}

TEST(ShotVideoPlanTest, StepZoomsShareTheSpanAfterTheFirstMoveAndFaceTheirMarks) {
    const Shot shot = shotWithBoxes(4);
    const std::vector<ZoomSegment> zooms =
        ShotVideoPlan::zoomSegments(shot, ShotVideoAspect::r16x9, ShotVideoMotion::steps, 8);
    ASSERT_EQ(zooms.size(), 3u);
    const std::vector<NRect> regions = ShotVideoPlan::stepSegments(shot);
    for (size_t i = 0; i < zooms.size(); ++i) {
        EXPECT_NEAR(zooms[i].range.start, 0.8 + 2.0 * double(i), 1e-9);
        EXPECT_NEAR(zooms[i].range.end, 2.8 + 2.0 * double(i), 1e-9);
        ASSERT_TRUE(zooms[i].focus.fixedPoint);
        EXPECT_EQ(*zooms[i].focus.fixedPoint, regions[i].center());
        EXPECT_GE(zooms[i].scale, 1);
        EXPECT_LE(zooms[i].scale, 4);
    }
}

TEST(ShotVideoPlanTest, PanOrAShotWithoutMarksGlidesAcrossWithinTheSpan) {
    const Shot plain;
    const Shot marked = shotWithBoxes(3);
    for (const auto& [shot, motion] : {std::pair{&plain, ShotVideoMotion::steps}, std::pair{&marked, ShotVideoMotion::pan}}) {
        const std::vector<ZoomSegment> zooms = ShotVideoPlan::zoomSegments(*shot, ShotVideoAspect::r9x16, motion, 10);
        ASSERT_FALSE(zooms.empty());
        EXPECT_NEAR(zooms.front().range.start, 0.8, 1e-9);
        EXPECT_NEAR(zooms.back().range.end, 8.8, 1e-9);
        EXPECT_LT(zooms.front().focus.fixedPoint->x, zooms.back().focus.fixedPoint->x);
    }
}

TEST(ShotVideoPlanTest, TheLookFollowsTheShotAndTheShape) {
    Shot shot;
    EXPECT_EQ(ShotVideoPlan::look(shot, ShotVideoAspect::r9x16).aspect, AspectRatio::r9x16);
    EXPECT_FALSE(ShotVideoPlan::look(shot, ShotVideoAspect::r1x1).cursor.visible);
    ShotLook own;
    own.background = Background::solid(RGBAColor::violet());
    own.padding = 0.12;
    own.frame = ShotFrame::browser;
    shot.look = own;
    const Look look = ShotVideoPlan::look(shot, ShotVideoAspect::r1x1);
    EXPECT_EQ(look.aspect, AspectRatio::r1x1);
    EXPECT_EQ(look.background, own.background);
    EXPECT_DOUBLE_EQ(look.padding, 0.12);
    EXPECT_EQ(look.deviceFrame, DeviceFrame::browser);
}

} // namespace
} // namespace vistrel
