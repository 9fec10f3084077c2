#include "PropTestSupport.h"

#include "Render/props/PropArtShapes.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace testing;
using namespace PropArt;

bool inked(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) > 60;
}

TEST(PropArtShapes, StrokesAreDrawnOnInOrderByTheirJointLength) {
    const std::vector<Polyline> lines = {{{10, 10}, {40, 10}}, {{10, 30}, {20, 30}}};
    const auto stroke = [&](const std::vector<Polyline>& polylines, double drawn, double width = 3) {
        return drawnImage({50, 40}, [&](PropCanvas& canvas) {
            strokeDrawn(canvas, polylines, Qt::black, width, drawn);
        });
    };
    const QImage half = stroke(lines, 0.5); // 20 of 40 units: the first line up to x = 30
    EXPECT_TRUE(inked(half, 25, 10));
    EXPECT_FALSE(inked(half, 35, 10));
    EXPECT_FALSE(inked(half, 15, 30));
    EXPECT_TRUE(samePixels(stroke(lines, 1.3), stroke(lines, 1)));
    EXPECT_TRUE(isBlank(stroke(lines, 0)));
    EXPECT_TRUE(isBlank(stroke({}, 1)));
    EXPECT_TRUE(isBlank(stroke({{{5, 5}}}, 1))); // a single point is skipped
    EXPECT_TRUE(samePixels(stroke(lines, 1, 0.2), stroke(lines, 1, 0.5)));
}

TEST(PropArtShapes, RoughenMovesOnlyTheInsideOfAStroke) {
    const Polyline straight = linePoints(24, {0, 0}, {200, 0});
    ASSERT_EQ(straight.size(), 25u);
    const Polyline rough = roughen(straight, 31, 4);
    ASSERT_EQ(rough.size(), straight.size());
    EXPECT_EQ(rough.front(), straight.front());
    EXPECT_EQ(rough.back(), straight.back());
    EXPECT_NE(rough[12], straight[12]);
    EXPECT_EQ(roughen(straight, 31, 4), rough);
    EXPECT_NE(roughen(straight, 32, 4), rough);
    for (const QPointF& p : rough) EXPECT_LE(std::abs(p.y()), 4.0);
    const Polyline two = {{0, 0}, {10, 10}};
    EXPECT_EQ(roughen(two, 3, 5), two);
    EXPECT_EQ(roughen(straight, 3, 0.01), straight);
}

TEST(PropArtShapes, RoundedRectOutlineHas41PointsClockwiseFromTheTopEdge) {
    for (double radius : {0.0, 6.0, 500.0}) {
        const Polyline outline = roundedRectOutline(QRectF(10, 20, 100, 40), radius);
        ASSERT_EQ(outline.size(), 41u) << radius;
        const double r = std::min(radius, 20.0);
        EXPECT_EQ(outline.front(), QPointF(10 + r, 20));
        EXPECT_NEAR(outline.back().x(), outline.front().x(), 1e-9);
        EXPECT_NEAR(outline.back().y(), outline.front().y(), 1e-9);
        EXPECT_EQ(outline[1], QPointF(110 - r, 20));
        EXPECT_NEAR(outline[11].x(), 110, 1e-9); // down the right side: clockwise on screen
    }
}

TEST(PropArtShapes, QuadraticAndCubicSamples) {
    const Polyline anchors = {{0, 0}, {10, 0}, {20, 0}};
    const Polyline controls = {{5, 10}, {15, -10}};
    const std::vector<Polyline> curves = quadraticPolylines(anchors, controls, 0, 5);
    ASSERT_EQ(curves.size(), 2u); // indexes without their points are skipped
    EXPECT_EQ(curves[0].size(), 25u);
    EXPECT_EQ(curves[0][12], QPointF(5, 5));
    const Polyline cubic = cubicPoints({0, 0}, {0, 10}, {10, 10}, {10, 0});
    ASSERT_EQ(cubic.size(), 49u);
    EXPECT_EQ(cubic[24], QPointF(5, 7.5));
}

TEST(PropArtShapes, CapsuleStrokeStaysInsideItsRectangle) {
    const QImage capsule = drawnImage({120, 50}, [](PropCanvas& canvas) {
        drawCapsule(canvas, QRectF(10, 10, 100, 30), Qt::white, QColor(Qt::black), 4);
    });
    EXPECT_EQ(inkBounds(capsule, 100), QRect(10, 10, 100, 30));
}

TEST(PropArtShapes, RoundedRectRadiusIsCappedAndNeedsAColour) {
    const auto rounded = [](double radius, std::optional<QColor> fill) {
        return drawnImage({120, 60}, [&](PropCanvas& canvas) {
            drawRoundedRect(canvas, QRectF(10, 10, 100, 40), fill, std::nullopt, radius, 1);
        });
    };
    EXPECT_TRUE(samePixels(rounded(50, Qt::white), rounded(20, Qt::white)));
    EXPECT_FALSE(samePixels(rounded(19, Qt::white), rounded(20, Qt::white)));
    EXPECT_TRUE(isBlank(rounded(10, std::nullopt)));
}

TEST(PropArtShapes, FittedStrokesKeepTheirShapeAndStretchedOnesFillTheRectangle) {
    const StrokeSet across = {{linePoints(24, {0, 50}, {100, 50})}};
    const auto draw = [&](bool stretch) {
        return drawnImage({320, 120}, [&](PropCanvas& canvas) {
            drawStrokes(canvas, across, QRectF(10, 10, 300, 100), {{100, 100}, stretch, Qt::black, 4, 1, 0, 0});
        });
    };
    const QRect fitted = inkBounds(draw(false), 100);
    EXPECT_NEAR(fitted.left(), 110 - 2, 1);
    EXPECT_NEAR(fitted.right(), 210 + 1, 1);
    EXPECT_NEAR(fitted.height(), 4, 1);
    const QRect stretched = inkBounds(draw(true), 100);
    EXPECT_NEAR(stretched.left(), 10 - 2, 1);
    EXPECT_NEAR(stretched.right(), 310 + 1, 1);
    EXPECT_NEAR(stretched.height(), 4, 1);
}

} // namespace
} // namespace vistrel
