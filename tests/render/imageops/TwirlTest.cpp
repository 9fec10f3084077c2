#include "Render/imageops/Twirl.h"

#include "tests/render/imageops/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

using namespace vistrel::imageops;
using namespace vistrel::imageops::testing;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The centroid of the alpha channel.
QPointF alphaCentre(const QImage& image) {
    double x = 0, y = 0, total = 0;
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px) {
            const int a = alphaAt(image, px, py);
            x += a * (px + 0.5);
            y += a * (py + 0.5);
            total += a;
        }
    return total > 0 ? QPointF(x / total, y / total) : QPointF();
}

} // namespace

TEST(Twirl, TurnsCounterClockwiseAsSeenAndFadesWithDistance) {
    // A blob right of the centre, in a radius so large that the turn there is nearly the full
    // angle: a quarter turn brings it above the centre.
    QImage image = solid(QSize(200, 200), Qt::transparent);
    QPainter(&image).fillRect(QRect(128, 98, 4, 4), Qt::white);
    const QPointF centre(100, 100);
    const QImage turned = twirl(image, centre, 3000, std::numbers::pi / 2, EdgeMode::Transparent);
    const QPointF moved = alphaCentre(turned);
    const double expectedTurn = std::numbers::pi / 2 * std::pow(1 - 30.0 / 3000, 2);
    EXPECT_NEAR(moved.x(), 100 + 30 * std::cos(expectedTurn), 0.5);
    EXPECT_NEAR(moved.y(), 100 - 30 * std::sin(expectedTurn), 0.5);

    // Outside the radius nothing moves; a zero angle moves nothing anywhere.
    const QImage small = twirl(image, centre, 25, 2.0, EdgeMode::Transparent);
    EXPECT_EQ(small, image);
    const QImage picture = pattern(QSize(60, 40));
    EXPECT_EQ(twirl(picture, QPointF(30, 20), 15, 0), picture);
    const QImage swirled = twirl(picture, QPointF(30, 20), 15, 3);
    EXPECT_EQ(swirled.copy(0, 0, 10, 40), picture.copy(0, 0, 10, 40));
    EXPECT_GT(maxDifference(swirled, picture), 20);
}

TEST(Twirl, UnusableParameters) {
    const QImage image = pattern(QSize(30, 20));
    const struct {
        QPointF centre;
        double radius, angle;
    } cases[] = {
        {QPointF(kNaN, 5), 10, 1}, {QPointF(5, 5), kNaN, 1},
        {QPointF(5, 5), -10, 1},   {QPointF(5, 5), 0, 1},
        {QPointF(5, 5), 10, kNaN}, {QPointF(5, 5), std::numeric_limits<double>::infinity(), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(twirl(image, c.centre, c.radius, c.angle), image);
    // Far-away centres and enormous radii stay bounded: a uniform image stays uniform.
    const QImage field = solid(QSize(30, 20), Qt::green);
    EXPECT_EQ(maxDifference(twirl(field, QPointF(1e200, -1e200), 1e300, 5), field), 0);
    EXPECT_EQ(maxDifference(twirl(field, QPointF(15, 10), 1e300, 5), field), 0);
}
