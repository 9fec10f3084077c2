#include "StageTestSupport.h"

#include "Render/frame/OverlayFrame.h"
#include "Render/frame/TextHelpers.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace testing;

OverlayFrame frameOf(const Project& project, double t = 1) {
    return OverlayFrame::make(std::nullopt, std::nullopt, *sceneOf(project), t, kStage);
}

Annotation annotation(Annotation::Kind kind, TimeRange range, NRect rect, QString text = {}) {
    return Annotation(kind, range, rect, std::move(text), RGBAColor::coral());
}

TEST(OverlayFrame, NormalisedPointsRoundTripThroughTheView) {
    struct Case {
        const char* name;
        Project project;
        bool tilted;
    };
    const Case cases[] = {{"flat", fixtureProject(), false}, {"tilted", tiltedProject(), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OverlayFrame frame = frameOf(c.project);
        ASSERT_EQ(frame.tilt.has_value(), c.tilted);
        bool moved = false;
        for (double x = 0; x <= 1; x += 0.125) {
            for (double y = 0; y <= 1; y += 0.125) {
                const QPointF view = frame.viewPoint({x, y});
                const NPoint back = frame.normalizedPoint(view);
                EXPECT_NEAR(back.x, x, 1e-6);
                EXPECT_NEAR(back.y, y, 1e-6);
                moved = moved || QLineF(view, frame.flatViewPoint({x, y})).length() > 1;
            }
        }
        EXPECT_EQ(moved, c.tilted);
    }
}

TEST(OverlayFrame, FlatFrameLeavesPointsAlone) {
    Project project = fixtureProject();
    project.timeline.annotations = {annotation(Annotation::Kind::box, {0, 5}, {0.2, 0.2, 0.3, 0.3})};
    const OverlayFrame frame = frameOf(project);
    const QPointF p(321.5, 123.25);
    EXPECT_EQ(frame.project(p), p);
    EXPECT_EQ(frame.unproject(p), p);
    EXPECT_EQ(frame.pivot, QPointF(0, 0));
    EXPECT_EQ(frame.focal, 1);
    ASSERT_EQ(frame.targets.size(), 1u);
    EXPECT_FALSE(frame.targets[0].corners);
    // The content sits in the padded middle of the canvas, y down.
    EXPECT_NEAR(frame.content.center().x(), 640, 1);
    EXPECT_NEAR(frame.content.center().y(), 360, 1);
}

TEST(OverlayFrame, TiltedFrameUsesTheRegionCentreAndFocalDistance) {
    const OverlayFrame frame = frameOf(tiltedProject());
    ASSERT_TRUE(frame.tilt);
    EXPECT_EQ(frame.pivot, QPointF(640, 360));
    EXPECT_DOUBLE_EQ(frame.focal, 1.6 * 1280);
    const QPointF flat(400, 300);
    EXPECT_NEAR(QLineF(frame.unproject(frame.project(flat)), flat).length(), 0, 1e-6);
    // Box targets carry their tilted corners, and the frame bounds them.
    Project project = tiltedProject();
    project.timeline.annotations = {annotation(Annotation::Kind::box, {0, 5}, {0.2, 0.2, 0.3, 0.3})};
    const OverlayFrame withBox = frameOf(project);
    ASSERT_EQ(withBox.targets.size(), 1u);
    ASSERT_TRUE(withBox.targets[0].corners);
    for (const QPointF& corner : *withBox.targets[0].corners)
        EXPECT_TRUE(withBox.targets[0].frame.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(corner));
}

TEST(OverlayFrame, TargetsFollowRangesAndOrder) {
    Project project = fixtureProject();
    const NRect place{0.4, 0.4, 0.2, 0.2};
    const Annotation endsNow = annotation(Annotation::Kind::box, {0, 2}, place);
    const Annotation startsNow = annotation(Annotation::Kind::spotlight, {2, 4}, place);
    const Annotation arrow = annotation(Annotation::Kind::arrow, {0, 4}, {0.6, 0.3, -0.4, 0.2});
    project.timeline.masks = {PrivacyMask({0, 4}, place, PrivacyMask::Style::solid)};
    project.timeline.annotations = {endsNow, startsNow, arrow};
    const OverlayFrame frame = frameOf(project, 2);

    ASSERT_EQ(frame.targets.size(), 3u);
    EXPECT_EQ(frame.targets[0].kind, OverlayFrame::Kind::blur);
    EXPECT_EQ(frame.targets[1].id, startsNow.id);
    EXPECT_EQ(frame.targets[2].kind, OverlayFrame::Kind::arrow);
    // An arrow drawn right to left keeps its tail at the rectangle's origin.
    EXPECT_EQ(*frame.targets[2].tail, frame.viewPoint({0.6, 0.3}));
    EXPECT_EQ(*frame.targets[2].head, frame.viewPoint({0.2, 0.5}));
    EXPECT_LT(frame.targets[2].head->x(), frame.targets[2].tail->x());

    // The annotation wins over the mask at the same place.
    const auto hit = frame.target(frame.viewPoint({0.5, 0.5}), 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->id, startsNow.id);
    // Passing lists replaces the project's own.
    EXPECT_TRUE(OverlayFrame::make(std::vector<Annotation>{}, std::vector<PrivacyMask>{}, *sceneOf(project),
                                   2, kStage)
                    .targets.empty());
}

TEST(OverlayFrame, HitToleranceAroundArrowsAndTiltedEdges) {
    OverlayFrame::Target arrow{QUuid::createUuid(),
                               OverlayFrame::Kind::arrow,
                               {100, 100, 100, 0},
                               QPointF(100, 100),
                               QPointF(200, 100),
                               std::nullopt,
                               0};
    EXPECT_TRUE(arrow.contains({150, 103}, 2)); // within 2 + 2
    EXPECT_FALSE(arrow.contains({150, 105}, 2));
    EXPECT_TRUE(arrow.contains({96.5, 100}, 2)); // beyond the tail, measured to the end point

    Project project = tiltedProject();
    project.timeline.annotations = {annotation(Annotation::Kind::box, {0, 5}, {0.3, 0.3, 0.3, 0.3})};
    const OverlayFrame frame = frameOf(project);
    const OverlayFrame::Target& box = frame.targets.at(0);
    const auto& c = *box.corners;
    const QPointF edgeMiddle = (c[1] + c[2]) / 2; // the right edge
    const QPointF outward = QPointF(1, 0);
    EXPECT_TRUE(box.contains(edgeMiddle - 3 * outward, 0));
    EXPECT_FALSE(box.contains(edgeMiddle + 3 * outward, 4));
    EXPECT_TRUE(box.contains(edgeMiddle + 1.5 * outward, 4));
    EXPECT_DOUBLE_EQ(OverlayFrame::distance({3, 4}, {0, 0}, {0, 0}), 5);
}

TEST(OverlayFrame, TextPillSizeFollowsCanvasZoomAndTextSize) {
    Annotation label =
        annotation(Annotation::Kind::text, {0, 5}, {0.25, 0.25, 0, 0}, QStringLiteral("Save the file"));
    label.textSize = 2;
    // 720 x 0.034 x 2 = 48.96 rounds to 49; the pill may be half the canvas wide.
    EXPECT_EQ(OverlayFrame::pillSize(label, {1280, 720}, 1), QSizeF(pillSize(label.text, 49, 0.5, 640)));
    EXPECT_EQ(OverlayFrame::pillSize(label, {1280, 720}, 2), QSizeF(pillSize(label.text, 98, 0.5, 1280)));

    Project project = fixtureProject();
    project.timeline.annotations = {label};
    const OverlayFrame frame = frameOf(project);
    const QRectF pill = frame.targets.at(0).frame;
    EXPECT_EQ(pill.topLeft(), frame.flatViewPoint({0.25, 0.25})); // hangs down and right of its anchor
    EXPECT_EQ(pill.size(), OverlayFrame::pillSize(label, frame.canvas, frame.zoom));
    const QSizeF fraction = frame.normalized(label);
    EXPECT_DOUBLE_EQ(fraction.width(), pill.width() / frame.content.width());
}

TEST(OverlayFrame, DegenerateCropAndContentStayFinite) {
    OverlayFrame frame;
    frame.canvas = {1280, 720};
    frame.content = {100, 50, 0, 0};
    frame.crop = {0.5, 0.5, 0, 0};
    const QPointF view = frame.flatViewPoint({0.7, 0.2});
    EXPECT_TRUE(std::isfinite(view.x()) && std::isfinite(view.y()));
    EXPECT_DOUBLE_EQ(view.x(), 100); // a zero-width content keeps points on its edge
    const NPoint back = frame.normalizedPoint({400, 300});
    EXPECT_DOUBLE_EQ(back.x, 0.5);
    const QPointF delta = frame.normalizedDelta({10, 10}, {0, 0}, false);
    EXPECT_DOUBLE_EQ(delta.x(), 0);
    const QRectF fractions = frame.contentFractions({101, 51, 10, 20});
    EXPECT_DOUBLE_EQ(fractions.width(), 10);
}

TEST(OverlayFrame, UnprojectWithoutAnInverseLeavesThePoint) {
    OverlayFrame frame = frameOf(tiltedProject());
    ASSERT_TRUE(frame.tilt);
    frame.tilt = Tilt(89.9, 0); // clamped to 40 degrees, the far side lies behind the camera
    const QPointF far(640, -1e7);
    EXPECT_EQ(frame.unproject(far), far);
    const NPoint mapped = frame.normalizedPoint(far);
    const NPoint flat =
        OverlayFrame{frame.canvas, frame.content, frame.region, frame.crop}.normalizedPoint(far);
    EXPECT_DOUBLE_EQ(mapped.y, flat.y);
}

} // namespace
} // namespace vistrel
