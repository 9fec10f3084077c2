#include "StageTestSupport.h"

#include "Render/frame/CardRenderer.h"
#include "Render/frame/OverlayFrame.h"
#include "Render/frame/PreviewTargets.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace testing;
using Hit = PreviewTargets::Hit;

PreviewTargets targetsOf(const Project& project, double t = 1, const InputLog& log = InputLog::empty) {
    return PreviewTargets::make(*RenderScene::make(project, QString(), log), t, kStage);
}

TEST(PreviewTargets, ScreenCameraAndBackground) {
    const PreviewTargets targets = targetsOf(cameraProject());
    EXPECT_EQ(targets.canvas, QSizeF(kStage));
    EXPECT_EQ(targets.hit(targets.screen.center()), Hit::screen);
    EXPECT_EQ(targets.hit({1, 1}), Hit::background);
    ASSERT_TRUE(targets.camera);
    EXPECT_DOUBLE_EQ(targets.cameraRadius, 0.5);
    const QRectF bubble = *targets.camera;
    EXPECT_GT(bubble.center().x(), 640); // bottom right, y down
    EXPECT_GT(bubble.center().y(), 360);
    EXPECT_EQ(targets.hit(bubble.center()), Hit::camera);
    // The square's corner outside the round bubble falls through to what lies beneath.
    EXPECT_NE(targets.hit(bubble.topLeft() + QPointF(1, 1)), Hit::camera);
    // Maximum edges are outside.
    EXPECT_NE(targets.hit({bubble.right(), bubble.center().y()}), Hit::camera);

    Project screenOnly = cameraProject();
    screenOnly.updateLook([](Look& look) { look.camera.defaultLayout = LayoutSegment::Layout::screenOnly; });
    EXPECT_FALSE(targetsOf(screenOnly).camera);
    Project tiny = cameraProject();
    tiny.updateLook([](Look& look) { look.camera.size = 0.002; }); // under 2 pixels
    EXPECT_FALSE(targetsOf(tiny).camera);
}

TEST(PreviewTargets, LayoutTransitionUsesTheLayoutBeingEntered) {
    Project project = cameraProject();
    project.updateLook([](Look& look) { look.camera.defaultLayout = LayoutSegment::Layout::screenOnly; });
    project.timeline.layouts = {
        LayoutSegment({2, 8}, LayoutSegment::Layout::pictureInPicture, LayoutSegment::Transition::fade)};
    EXPECT_FALSE(targetsOf(project, 1.9).camera);
    EXPECT_TRUE(targetsOf(project, 2.1).camera); // mid-fade
}

TEST(PreviewTargets, FullScreenCardTakesEverything) {
    Project project = fixtureProject();
    addCaptions(project, {QStringLiteral("hello"), QStringLiteral("there")});
    project.setTitleCard(QStringLiteral("Welcome"), std::nullopt, 3);
    const PreviewTargets targets = targetsOf(project, 0.5);
    ASSERT_TRUE(targets.card);
    EXPECT_EQ(*targets.card, QRectF(0, 0, 1280, 720));
    EXPECT_FALSE(targets.captions);
    EXPECT_FALSE(targets.logo);
    for (const QPointF p : {QPointF(0, 0), QPointF(640, 360), QPointF(1279, 719)})
        EXPECT_EQ(targets.hit(p), Hit::card);
}

TEST(PreviewTargets, ChapterPanelAndCaptionsBothStay) {
    Project project = fixtureProject();
    addCaptions(project, {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    project.meta.chapters = {Chapter(0, QStringLiteral("Setup")), Chapter(5, QStringLiteral("Deploy"))};
    project.setChapterCards(std::nullopt, 2.5);
    const auto scene = sceneOf(project);
    const auto spans = scene->cards(5.5);
    ASSERT_EQ(spans.size(), 1u);
    ASSERT_FALSE(spans[0].fullScreen);

    const PreviewTargets targets = PreviewTargets::make(*scene, 5.5, kStage);
    const auto panel = CardRenderer::panelFrame(spans[0], CardRenderer::Context::of(*scene, kStage));
    ASSERT_TRUE(panel && targets.card);
    EXPECT_EQ(*targets.card,
              QRectF(panel->x(), 720 - panel->y() - panel->height(), panel->width(), panel->height()));
    EXPECT_EQ(targets.hit(targets.card->center()), Hit::card);

    // Captions at 5.5 s: "one two three" is over, so look earlier, where the caption box shows.
    const PreviewTargets early = PreviewTargets::make(*scene, 1, kStage);
    ASSERT_TRUE(early.captions);
    const double f = 720 * project.captions.fontSize;
    EXPECT_NEAR(early.captions->height(), f * 2.18, 1e-9); // one line
    EXPECT_NEAR(early.captions->bottom(), 720 - 0.06 * 720, 1e-9);
    EXPECT_EQ(early.hit(early.captions->topLeft() - QPointF(5, 5)), Hit::captions); // 6 pixels of grace
}

TEST(PreviewTargets, CursorTargetAndItsGenerousHitRadius) {
    const InputLog log = restingCursor({0.5, 0.5});
    const PreviewTargets targets = targetsOf(fixtureProject(), 1, log);
    ASSERT_TRUE(targets.cursor);
    EXPECT_NEAR(targets.cursor->x(), targets.screen.center().x(), 1);
    EXPECT_GT(targets.cursorSize, 0);
    EXPECT_EQ(targets.hit(*targets.cursor + QPointF(10, 0)), Hit::cursor); // radius at least 14
    EXPECT_EQ(targets.hit(*targets.cursor + QPointF(-40, -40)), Hit::screen);

    Project hidden = fixtureProject();
    hidden.updateLook([](Look& look) { look.cursor.visible = false; });
    EXPECT_FALSE(targetsOf(hidden, 1, log).cursor);
    EXPECT_FALSE(targetsOf(fixtureProject(), 1, InputLog::empty).cursor);
    // Tilted, the tip still lies on the visible screen.
    const PreviewTargets tilted = targetsOf(tiltedProject(), 1, log);
    ASSERT_TRUE(tilted.cursor);
    const OverlayFrame frame =
        OverlayFrame::make(std::nullopt, std::nullopt, *sceneOf(tiltedProject()), 1, kStage);
    EXPECT_NEAR(QLineF(*tilted.cursor, frame.viewPoint({0.5, 0.5})).length(), 0, 1e-6);
}

TEST(PreviewTargets, HitNamesReadBack) {
    for (const Hit hit :
         {Hit::card, Hit::captions, Hit::logo, Hit::camera, Hit::cursor, Hit::screen, Hit::background})
        EXPECT_EQ(enumFromText<Hit>(enumText(hit)), hit);
    EXPECT_FALSE(enumFromText<Hit>(u"Card"));
}

} // namespace
} // namespace vistrel
