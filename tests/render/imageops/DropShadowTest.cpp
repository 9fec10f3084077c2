#include "Render/imageops/DropShadow.h"

#include "tests/render/imageops/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

using namespace vistrel;
using namespace vistrel::imageops;
using namespace vistrel::imageops::testing;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

QImage squareShape(QSize canvas, QRect square) {
    QImage shape = solid(canvas, Qt::transparent);
    QPainter(&shape).fillRect(square, Qt::white);
    return shape;
}

// The shadow of a rounded rectangle drawn into an image first. The image reaches `margin`
// beyond the canvas on every side, so that parts of the shape off the canvas still cast their
// shadow onto it.
QImage shadowOfDrawnShape(QSize canvas, QRectF rect, double radius, const ShadowLayer& look) {
    const int margin = 400;
    QImage shape = solid(canvas.grownBy(QMargins(margin, margin, margin, margin)), Qt::transparent);
    QPainter painter(&shape);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rect.translated(margin, margin), radius, radius);
    painter.end();
    return dropShadow(shape, std::span(&look, 1)).copy(QRect(QPoint(margin, margin), canvas));
}

} // namespace

TEST(DropShadow, HardShadowIsTheTintedShapeMovedRightAndDown) {
    const QImage shape = squareShape(QSize(100, 80), QRect(20, 20, 30, 30));
    // An opacity above 1 is capped, so the silhouette is solid.
    const ShadowLayer hard{RGBAColor::black, 1.25, 0, QPointF(15, 15)};
    const QImage shadow = dropShadow(shape, std::span(&hard, 1));
    ASSERT_EQ(shadow.size(), shape.size());
    EXPECT_EQ(pixelAt(shadow, 40, 40), 0xff000000u);
    EXPECT_EQ(pixelAt(shadow, 64, 64), 0xff000000u);
    EXPECT_EQ(pixelAt(shadow, 25, 25), 0u); // the shape's own place, uncovered
    EXPECT_EQ(pixelAt(shadow, 66, 66), 0u); // just past the moved square
    EXPECT_EQ(pixelAt(shadow, 35, 34), 0u); // just above it

    // A tint at half opacity: premultiplied half red.
    const ShadowLayer red{RGBAColor{1, 0, 0, 1}, 0.5, 0, QPointF(0, 0)};
    EXPECT_EQ(pixelAt(dropShadow(shape, std::span(&red, 1)), 30, 30), qRgba(128, 0, 0, 128));
}

TEST(DropShadow, LaterLayersLieOverEarlierOnes) {
    const QImage shape = squareShape(QSize(60, 60), QRect(10, 10, 20, 20));
    const std::vector<ShadowLayer> layers{
        {RGBAColor{1, 0, 0, 1}, 1, 0, QPointF(0, 0)},
        {RGBAColor{0, 0, 1, 1}, 0.5, 0, QPointF(10, 0)},
    };
    const QImage shadow = dropShadow(shape, layers);
    EXPECT_EQ(pixelAt(shadow, 12, 20), qRgba(255, 0, 0, 255));   // red only
    EXPECT_EQ(pixelAt(shadow, 25, 20), qRgba(127, 0, 128, 255)); // half blue over red
    EXPECT_EQ(pixelAt(shadow, 35, 20), qRgba(0, 0, 128, 128));   // blue only
}

TEST(DropShadow, BlurReachingInFromBeyondTheEdgeIsKept) {
    // A square at the right border, its shadow moved 20 pixels left: the blurred fringe that
    // lay beyond the border must appear right of the moved square.
    const QImage shape = squareShape(QSize(120, 60), QRect(90, 15, 30, 30));
    const ShadowLayer layer{RGBAColor::black, 1, 4, QPointF(-20, 0)};
    const QImage shadow = dropShadow(shape, std::span(&layer, 1));
    EXPECT_NEAR(alphaAt(shadow, 99, 30), 128, 12); // the moved square's right edge at 100
    EXPECT_GT(alphaAt(shadow, 104, 30), 10);
    EXPECT_EQ(alphaAt(shadow, 119, 30), 0);
}

TEST(DropShadow, UnusableLayersAddNothing) {
    const QImage shape = squareShape(QSize(40, 40), QRect(10, 10, 20, 20));
    const ShadowLayer layers[] = {
        {RGBAColor::black, kNaN, 2, QPointF()},
        {RGBAColor::black, 0, 2, QPointF()},
        {RGBAColor::black, -1, 2, QPointF()},
        {RGBAColor::black, 1, kNaN, QPointF()},
        {RGBAColor::black, 1, kInfinity, QPointF()},
        {RGBAColor::black, 1, 2, QPointF(kNaN, 0)},
        {RGBAColor::black, 1, 2, QPointF(0, kInfinity)},
        {RGBAColor::black, 1, 2, QPointF(1e300, 1e300)},
    };
    for (const ShadowLayer& layer : layers)
        EXPECT_EQ(alphaSum(dropShadow(shape, std::span(&layer, 1))), 0);
    // A negative sigma means no blur.
    const ShadowLayer sharp{RGBAColor::black, 1, -3, QPointF()}, unblurred{RGBAColor::black, 1, 0, QPointF()};
    EXPECT_EQ(dropShadow(shape, std::span(&sharp, 1)), dropShadow(shape, std::span(&unblurred, 1)));
    EXPECT_TRUE(dropShadow(QImage(), std::span(&sharp, 1)).isNull());
}

// The rounded-rectangle shadow draws its shape straight into the reduced plane and only as far
// as it reaches the canvas; it must agree with the shadow of the same shape drawn first, on
// both blur paths.
TEST(RoundedRectShadow, AgreesWithTheShadowOfTheDrawnShape) {
    const QSize canvas(240, 160);
    const struct {
        QRectF rect;
        double radius;
    } shapes[] = {
        {QRectF(40.5, 30.25, 150, 90), 16},
        // Reaching far off the left: only the right corners show, and their radius must survive
        // the cut that keeps the drawing small.
        {QRectF(-5000, 20, 5030, 130), 65},
    };
    for (const auto& shape : shapes)
        for (double sigma : {0.0, 3.0, 12.0, 40.0}) {
            const ShadowLayer look{RGBAColor::black, 0.8, sigma, QPointF(3.5, 10)};
            const RoundedRectShadowLayer shaped{shape.rect, shape.radius, look};
            const QImage direct = roundedRectShadow(canvas, std::span(&shaped, 1));
            const QImage viaShape = shadowOfDrawnShape(canvas, shape.rect, shape.radius, look);
            ASSERT_EQ(direct.size(), canvas);
            EXPECT_LE(maxDifference(direct, viaShape), sigma == 0 ? 2 : 4)
                << "sigma " << sigma << " x " << shape.rect.x();
        }
}

TEST(RoundedRectShadow, RectanglesFarBeyondTheCanvasAndBadInput) {
    const QSize canvas(200, 100);
    const ShadowLayer look{RGBAColor::black, 1, 20, QPointF(0, 0)};
    const struct {
        QRectF rect;
        double radius;
        int centreAlpha;
    } cases[] = {
        {QRectF(-1e12, -1e12, 2e12 + 200, 2e12 + 100), 1e12, 255}, // covers everything, corners far away
        {QRectF(1e12, 0, 50, 50), 10, 0},                          // far off to the right
        {QRectF(-1e9, -1e9, 1e9 + 300, 1e9 + 250), kNaN, 255},     // NaN radius: square corners
        {QRectF(50, 20, kNaN, 30), 5, 0},
        {QRectF(50, 20, -40, 30), 5, 0},
        {QRectF(kInfinity, 20, 40, 30), 5, 0},
    };
    for (const auto& c : cases) {
        const RoundedRectShadowLayer layer{c.rect, c.radius, look};
        const QImage shadow = roundedRectShadow(canvas, std::span(&layer, 1));
        ASSERT_EQ(shadow.size(), canvas);
        EXPECT_EQ(alphaAt(shadow, 100, 50), c.centreAlpha) << c.rect.x() << " " << c.rect.width();
    }
    const RoundedRectShadowLayer layer{QRectF(10, 10, 50, 50), 5, look};
    EXPECT_TRUE(roundedRectShadow(QSize(0, 100), std::span(&layer, 1)).isNull());
    EXPECT_TRUE(roundedRectShadow(QSize(100000, 100000), std::span(&layer, 1)).isNull());
}

// Drawn straight onto a picture within a few areas, the shadow lies over the picture exactly as
// the shadow image drawn over it would, inside the areas, and leaves every other pixel alone.
TEST(RoundedRectShadow, DrawnOntoAPictureWithinAreasOnly) {
    const QSize canvas(240, 160);
    const RoundedRectShadowLayer layers[] = {
        {QRectF(30, 20, 170, 110), 14, ShadowLayer{RGBAColor::black, 0.85, 18, QPointF(0, 20)}},
        {QRectF(40, 20, 150, 110), 14, ShadowLayer{RGBAColor::black, 0.3, 3, QPointF(0, 2)}},
    };
    QImage background = solid(canvas, QColor(40, 120, 200));
    QPainter(&background).fillRect(QRect(0, 0, 120, 80), QColor(230, 180, 60));
    QImage expected = background;
    QPainter(&expected).drawImage(QPointF(0, 0), roundedRectShadow(canvas, layers));

    const QRegion areas =
        QRegion(QRect(0, 0, 240, 40)) + QRegion(QRect(0, 120, 240, 40)) + QRegion(QRect(0, 40, 25, 80));
    QImage drawn = background;
    for (const QRect& area : areas)
        drawRoundedRectShadow(drawn, area, layers);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb got = drawn.pixel(x, y);
            const QRgb want = areas.contains(QPoint(x, y)) ? expected.pixel(x, y) : background.pixel(x, y);
            // Each layer lies over the picture on its own rather than over the layers before:
            // a level of rounding apart per layer.
            ASSERT_LE(std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                                std::abs(qBlue(got) - qBlue(want))}),
                      2)
                << x << "," << y;
        }
}
