#include "Render/frame/CameraLayout.h"
#include "Render/frame/DeviceChrome.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

using Layout = LayoutSegment::Layout;
using Shape = CameraStyle::Shape;

void expectRect(const QRectF& actual, const QRectF& expected, const char* what) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << what;
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9) << what;
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9) << what;
}

TEST(CameraLayout, SideBySideSplitsTheCanvasWithAGap) {
    Look look; // padding 0.07
    const QSizeF landscape(1920, 1080);
    look.camera.splitRatio = 0.9; // limited to 0.7
    auto g = CameraLayout::arrange(Layout::sideBySide, look, true, landscape);
    const double gap = 45.36; // max(0.02 x 1080, 0.6 x 75.6)
    expectRect(g.screenRegion, {0, 0, 1920 - 1344, 1080}, "screen, camera right");
    // The camera column is 1344 wide; the camera touches the screen and keeps the gap from the edges.
    expectRect(*g.cameraRect, {576, gap, 1344 - gap, 1080 - 2 * gap}, "camera right");
    EXPECT_NEAR(g.screenPadding, 60.48, 1e-9);
    EXPECT_DOUBLE_EQ(g.zoomWeight, 0.6);
    EXPECT_DOUBLE_EQ(g.cameraRadius, 0.063);

    look.camera.splitRatio = 0.1; // raised to 0.2: a 384 wide column, cut to a 4:3 camera
    look.camera.splitCameraFirst = true;
    look.camera.roundness = 0.9;
    g = CameraLayout::arrange(Layout::sideBySide, look, true, landscape);
    expectRect(g.screenRegion, {384, 0, 1536, 1080}, "screen, camera left");
    const double width = 384 - gap;
    expectRect(*g.cameraRect, {gap, (1080 - width * 4 / 3) / 2, width, width * 4 / 3}, "camera left");
    EXPECT_DOUBLE_EQ(g.cameraRadius, 0.5);

    // Portrait: the camera takes a row, without the 4:3 limit.
    look.camera.splitRatio = 0.4;
    g = CameraLayout::arrange(Layout::sideBySide, look, true, {1080, 1920});
    expectRect(g.screenRegion, {0, 0, 1080, 1920 - 768}, "screen, camera top");
    expectRect(*g.cameraRect, {gap, 1920 - 768, 1080 - 2 * gap, 768 - gap}, "camera top");
}

TEST(CameraLayout, HiddenOrMissingCameraLeavesTheWholeCanvasToTheScreen) {
    Look look;
    look.edgeToEdge = true;
    for (const Layout layout : LayoutSegment::kAllLayouts) {
        const auto g = CameraLayout::arrange(layout, look, false, {1920, 1080});
        EXPECT_EQ(g.screenRegion, QRectF(0, 0, 1920, 1080));
        EXPECT_FALSE(g.cameraRect);
        EXPECT_EQ(g.zoomWeight, 1);
        EXPECT_EQ(g.screenPadding, 0);
    }
    look.camera.visible = false;
    EXPECT_FALSE(CameraLayout::arrange(Layout::cameraOnly, look, true, {1920, 1080}).cameraRect);
    look.camera.visible = true;
    const auto cameraOnly = CameraLayout::arrange(Layout::cameraOnly, look, true, {1920, 1080});
    EXPECT_EQ(*cameraOnly.cameraRect, QRectF(0, 0, 1920, 1080));
    EXPECT_EQ(cameraOnly.zoomWeight, 0);
}

TEST(CameraLayout, BubblePlacement) {
    Look look;
    look.camera.size = 0.9;
    look.camera.margin = 0.1;
    for (const auto anchor : CameraStyle::kAllAnchors) {
        look.camera.anchor = anchor;
        EXPECT_EQ(CameraLayout::geometry(look, {1000, 1000}).topLeft(), QPointF(100, 100));
    }

    look.camera.size = 0.2;
    look.camera.margin = 0.05;
    const struct {
        CameraStyle::Anchor anchor;
        QPointF origin; // y up: the top row sits a margin below the top edge
    } anchors[] = {{CameraStyle::Anchor::topLeft, {54, 810}},
                   {CameraStyle::Anchor::center, {852, 432}},
                   {CameraStyle::Anchor::bottomRight, {1650, 54}}};
    for (const auto& c : anchors) {
        look.camera.anchor = c.anchor;
        const QRectF bubble = CameraLayout::geometry(look, {1920, 1080});
        EXPECT_NEAR(bubble.x(), c.origin.x(), 1e-9);
        EXPECT_NEAR(bubble.y(), c.origin.y(), 1e-9);
    }
    look.camera.customCenter = NPoint{0.5, 0.25};
    EXPECT_EQ(CameraLayout::geometry(look, {1920, 1080}).center(), QPointF(960, 810));
}

TEST(CameraLayout, BubbleShapesKeepTheirAreaAndRounding) {
    Look look;
    look.camera.size = 0.5;
    const QSizeF canvas(1000, 800); // m = 400
    const struct {
        Shape shape;
        double aspect;
        double area;
        double radius;
    } shapes[] = {{Shape::circle, 1, 160000, 0.5},
                  {Shape::square, 1, 160000, 0.06},
                  {Shape::roundedRect, 4.0 / 3, 160000 * 4 / 3.0, 0.14},
                  {Shape::r16x9, 16.0 / 9, 160000, 0.12},
                  {Shape::r2x3, 2.0 / 3, 160000, 0.12},
                  {Shape::r9x16, 0.5625, 160000, 0.12}};
    for (const auto& c : shapes) {
        look.camera.shape = c.shape;
        const QSizeF size = CameraLayout::bubbleSize(look, canvas);
        EXPECT_NEAR(size.width() / size.height(), c.aspect, 1e-9);
        EXPECT_NEAR(size.width() * size.height(), c.area, 1e-6);
        EXPECT_DOUBLE_EQ(CameraLayout::cornerRadius(look.camera), c.radius);
    }
    look.camera.shape = Shape::square;
    look.camera.roundness = -1;
    EXPECT_EQ(CameraLayout::cornerRadius(look.camera), 0);
    look.camera.roundness = NAN;
    EXPECT_DOUBLE_EQ(CameraLayout::cornerRadius(look.camera), 0.06);
    EXPECT_DOUBLE_EQ(CameraLayout::splitCornerRadius(look.camera), 0.063);
}

TEST(CameraLayout, NearestAnchorKeepsTheFirstOfEqualDistances) {
    EXPECT_EQ(CameraLayout::nearestAnchor({0.25, 0.25}), CameraStyle::Anchor::topLeft);
    EXPECT_EQ(CameraLayout::nearestAnchor({0.9, 0.6}), CameraStyle::Anchor::middleRight);
    EXPECT_EQ(CameraLayout::nearestAnchor({0.5, 1.4}), CameraStyle::Anchor::bottomCenter);
}

TEST(CameraLayout, BackgroundEffectsReplaceWhatTheMaskLeavesOut) {
    QImage camera(4, 2, QImage::Format_ARGB32_Premultiplied);
    camera.fill(Qt::red);
    QImage mask(4, 2, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::black);
    mask.setPixel(0, 0, qRgb(255, 255, 255)); // the person
    const RGBAColor green{0, 1, 0, 1};
    const QImage coloured =
        CameraLayout::replaceBackground(CameraStyle::BackgroundEffect::color, camera, green, mask);
    EXPECT_EQ(coloured.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(coloured.pixel(3, 1), qRgb(0, 255, 0));
    const QImage removed =
        CameraLayout::replaceBackground(CameraStyle::BackgroundEffect::remove, camera, green, mask);
    EXPECT_EQ(qAlpha(removed.pixel(3, 1)), 0);
    // A mask made for the picture is stretched over it; one looked for and not found leaves the
    // picture as it is, and so does a picture with no room for a face.
    QImage row(4, 1, QImage::Format_Grayscale8);
    row.fill(0);
    row.scanLine(0)[0] = 255;
    const QImage stretched =
        CameraLayout::applyBackgroundEffect(CameraStyle::BackgroundEffect::color, CameraPicture(camera, row), green);
    EXPECT_EQ(stretched.pixel(0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(stretched.pixel(3, 1), qRgb(0, 255, 0));
    EXPECT_EQ(CameraLayout::applyBackgroundEffect(CameraStyle::BackgroundEffect::blur, CameraPicture(camera, QImage()),
                                                  green),
              camera);
    EXPECT_EQ(CameraLayout::applyBackgroundEffect(CameraStyle::BackgroundEffect::blur, camera, green), camera);
}

TEST(DeviceChrome, FitsFramedScreensIntoTheirRectangle) {
    expectRect(DeviceChrome::screenRect({0, 0, 1000, 1000}, DeviceFrame::none, 16.0 / 9),
               {0, 218.75, 1000, 562.5}, "no frame");
    expectRect(DeviceChrome::screenRect({0, 0, 1154, 1000}, DeviceFrame::macBook, 2), {77, 264, 1000, 500},
               "laptop");
    expectRect(DeviceChrome::frameRect({77, 264, 1000, 500}, DeviceFrame::macBook), {0, 206, 1154, 588},
               "laptop frame");
    expectRect(DeviceChrome::frameRect({0, 0, 1920, 1080}, DeviceFrame::browser),
               {-7.68, -7.68, 1935.36, 1080 + 0.062 * 1920}, "browser frame");
    EXPECT_EQ(DeviceChrome::insets(DeviceFrame::none), DeviceChrome::Insets{});
}

} // namespace
} // namespace vistrel
