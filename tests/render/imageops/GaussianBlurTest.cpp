#include "Render/imageops/GaussianBlur.h"

#include "tests/render/imageops/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vistrel::imageops;
using namespace vistrel::imageops::testing;

namespace {

// Black left of `edgeX`, white right of it, opaque.
QImage stepEdge(QSize size, int edgeX) {
    QImage image = solid(size, Qt::black);
    QPainter(&image).fillRect(QRect(edgeX, 0, size.width() - edgeX, size.height()), Qt::white);
    return image;
}

// Where the red channel along row y first rises through `level` (0...255), interpolated.
double crossing(const QImage& image, int y, double level) {
    for (int x = 1; x < image.width(); ++x) {
        const double a = redAt(image, x - 1, y), b = redAt(image, x, y);
        if (a < level && b >= level) return x - 1 + (level - a) / (b - a);
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

TEST(GaussianBlur, StepEdgeSpreadMatchesSigma) {
    // Between the 15.9 % and 84.1 % points of a blurred step lie two standard deviations.
    for (double sigma : {1.0, 2.5, 6.0, 8.0, 13.0, 30.0, 60.0}) {
        const int width = int(12 * sigma) + 40;
        const QImage blurred = gaussianBlur(stepEdge(QSize(width, 20), width / 2), sigma);
        const int y = 10;
        const double low = crossing(blurred, y, 255 * 0.1587), high = crossing(blurred, y, 255 * 0.8413);
        EXPECT_NEAR((high - low) / 2, sigma, 0.06 * sigma + 0.15) << "sigma " << sigma;
        EXPECT_NEAR((high + low) / 2, width / 2 - 0.5, 0.01 * sigma + 0.2) << "sigma " << sigma;
    }
}
