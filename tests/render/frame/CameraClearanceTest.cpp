#include "StageTestSupport.h"

#include "Render/frame/CameraClearance.h"
#include "Render/frame/OverlayFrame.h"
#include "Render/frame/PreviewTargets.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace testing;
using Anchor = CameraStyle::Anchor;

ClickEvent click(double t, NPoint at, MouseButton button = MouseButton::left) {
    ClickEvent c;
    c.t = t;
    c.x = at.x;
    c.y = at.y;
    c.button = button;
    return c;
}

InputLog logOf(std::vector<ClickEvent> clicks) {
    InputLog log;
    log.clicks = std::move(clicks);
    return log;
}

// The bubble of `project` at 1 s in target coordinates, and the mapping of view points back to
// the recording.
struct Stage {
    QRectF bubble;
    OverlayFrame frame;
    explicit Stage(const Project& project) {
        const auto scene = sceneOf(project);
        bubble = *PreviewTargets::make(*scene, 1, kStage).camera;
        frame = OverlayFrame::make(std::nullopt, std::nullopt, *scene, 1, kStage);
    }
    NPoint at(QPointF view) const { return frame.normalizedPoint(view); }
};

TEST(CameraClearance, NothingToCheck) {
    const InputLog clicks = logOf({click(1, {0.95, 0.95})});
    Project noCamera = cameraProject();
    noCamera.media.camera.reset();
    Project hidden = cameraProject();
    hidden.updateLook([](Look& look) { look.camera.visible = false; });
    EXPECT_EQ(CameraClearance::check(noCamera, clicks, kStage), CameraClearance::Result::none);
    EXPECT_EQ(CameraClearance::check(hidden, clicks, kStage), CameraClearance::Result::none);
    EXPECT_EQ(CameraClearance::check(cameraProject(), InputLog::empty, kStage),
              CameraClearance::Result::none);
}

TEST(CameraClearance, MovesTheBubbleAwayFromACoveredClick) {
    const Project project = cameraProject(Anchor::bottomRight);
    const Stage stage(project);
    const NPoint underBubble = stage.at(stage.bubble.center());
    const InputLog log = logOf({click(3, underBubble), click(1, underBubble),
                                click(2, underBubble, MouseButton::right), click(4, {0.3, 0.3})});
    const CameraClearance::Result result = CameraClearance::check(project, log, kStage);
    ASSERT_EQ(result.covered.size(), 2u);
    EXPECT_EQ(result.covered[0].click.t, 1); // in time order; the right click is ignored
    EXPECT_EQ(result.covered[1].click.t, 3);
    EXPECT_DOUBLE_EQ(result.covered[1].outputTime, 3);
    EXPECT_EQ(result.anchor, Anchor::bottomLeft);
}

TEST(CameraClearance, TheRectangleCountsNotTheRoundShape) {
    const Project project = cameraProject();
    const Stage stage(project);
    const auto scene = sceneOf(project);
    const NPoint corner = stage.at(stage.bubble.topLeft() + QPointF(1, 1));
    EXPECT_EQ(CameraClearance::coveredClicks({click(1, corner)}, *scene, kStage).size(), 1u);
    const NPoint outside = stage.at(stage.bubble.topLeft() - QPointF(1, 1));
    EXPECT_TRUE(CameraClearance::coveredClicks({click(1, outside)}, *scene, kStage).empty());
}

TEST(CameraClearance, ClickedElementsCountFromFortyPercentUnderTheBubble) {
    const Project project = cameraProject();
    const Stage stage(project);
    const auto scene = sceneOf(project);
    const QRectF& b = stage.bubble;
    struct Case {
        const char* name;
        double outside; // pixels of the element's width left of the bubble
        double inside;  // pixels under it
        bool covered;
    };
    const Case cases[] = {{"half under", 40, 40, true}, {"a third under", 80, 40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPointF topLeft(b.left() - c.outside, b.center().y() - 10);
        const QPointF bottomRight(b.left() + c.inside, b.center().y() + 10);
        const NPoint a = stage.at(topLeft);
        const NPoint z = stage.at(bottomRight);
        ClickEvent onButton = click(1, stage.at(topLeft + QPointF(2, 10))); // beside the bubble
        onButton.element = UIElementInfo();
        onButton.element->frame = NRect{a.x, a.y, z.x - a.x, z.y - a.y};
        EXPECT_EQ(CameraClearance::coveredClicks({onButton}, *scene, kStage).size(), c.covered ? 1u : 0u);
    }
}

TEST(CameraClearance, HiddenOnlyInPictureInPictureAndKeptTime) {
    Project project = cameraProject();
    const Stage stage(project);
    const NPoint under = stage.at(stage.bubble.center());
    project.timeline.cuts = {Cut({4, 5}, Cut::Reason::manual)};
    project.timeline.layouts = {
        LayoutSegment({6, 7}, LayoutSegment::Layout::sideBySide, LayoutSegment::Transition::cut),
        LayoutSegment({7, 8}, LayoutSegment::Layout::screenOnly, LayoutSegment::Transition::cut)};
    const auto scene = sceneOf(project);
    const std::vector<ClickEvent> clicks = {click(4.5, under), click(6.5, under), click(7.5, under)};
    EXPECT_TRUE(CameraClearance::coveredClicks(clicks, *scene, kStage).empty());
    EXPECT_FALSE(CameraClearance::anyCovered(clicks, *scene, kStage));
    EXPECT_TRUE(CameraClearance::anyCovered({click(2, under)}, *scene, kStage));
}

TEST(CameraClearance, CustomPositionTriesEveryAnchorAndMayFindNone) {
    // The bubble placed by hand over the top left, its anchor field still bottom right.
    Project custom = cameraProject(Anchor::bottomRight);
    custom.updateLook([](Look& look) { look.camera.customCenter = NPoint{0.15, 0.2}; });
    const Stage stage(custom);
    const InputLog log = logOf({click(1, stage.at(stage.bubble.center()))});
    EXPECT_EQ(CameraClearance::check(custom, log, kStage).anchor, Anchor::bottomRight);

    // A bubble as tall as the canvas hides the middle wherever it goes.
    Project huge = cameraProject();
    huge.updateLook([](Look& look) { look.camera.size = 1; });
    const CameraClearance::Result result =
        CameraClearance::check(huge, logOf({click(1, {0.5, 0.5})}), kStage);
    EXPECT_EQ(result.covered.size(), 1u);
    EXPECT_FALSE(result.anchor);
}

TEST(CameraClearance, CanvasRectOfAPointIsAPoint) {
    const auto scene = sceneOf(cameraProject());
    const QRectF point = CameraClearance::canvasRect(*scene, {0.5, 0.5, 0, 0}, 1, kStage);
    EXPECT_EQ(point.size(), QSizeF(0, 0));
    const QRectF area = CameraClearance::canvasRect(*scene, {0.25, 0.25, 0.5, 0.5}, 1, kStage);
    EXPECT_NEAR(area.center().x(), point.x(), 1e-9);
    EXPECT_NEAR(area.center().y(), point.y(), 1e-9);
}

} // namespace
} // namespace vistrel
