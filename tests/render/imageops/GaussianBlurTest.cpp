#include "Render/imageops/GaussianBlur.h"

#include "tests/render/imageops/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vistrel::imageops;
using namespace vistrel::imageops::testing;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Black left of `edgeX`, white from it on, opaque.
QImage stepEdge(QSize size, int edgeX) {
    QImage image = solid(size, Qt::black);
    QPainter(&image).fillRect(QRect(edgeX, 0, size.width() - edgeX, size.height()), Qt::white);
    return image;
}

// Where the red channel along row y first rises through `level`, interpolated between pixels.
double crossing(const QImage& image, int y, double level) {
    for (int x = 1; x < image.width(); ++x) {
        const double a = redAt(image, x - 1, y), b = redAt(image, x, y);
        if (a < level && b >= level) return x - 1 + (level - a) / (b - a);
    }
    return kNaN;
}

// A true Gaussian of the red channel at one pixel, in double precision.
double referenceBlur(const QImage& image, int px, int py, double sigma, EdgeMode edges) {
    double sum = 0, weights = 0;
    const int reach = int(4 * sigma);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const double weight = std::exp(-(dx * dx + dy * dy) / (2 * sigma * sigma));
            weights += weight;
            int x = px + dx, y = py + dy;
            const bool outside = x < 0 || y < 0 || x >= image.width() || y >= image.height();
            if (outside && edges == EdgeMode::Transparent) continue;
            x = std::clamp(x, 0, image.width() - 1);
            y = std::clamp(y, 0, image.height() - 1);
            sum += weight * redAt(image, x, y);
        }
    return sum / weights;
}

} // namespace

// A pattern with detail everywhere, edges included, against a direct Gaussian: catches
// misplaced cells, wrong edge handling and wrong spreads on both paths. Widths that are and
// are not multiples of the reduction matter.
TEST(GaussianBlur, MatchesAReferenceGaussian) {
    for (EdgeMode edges : {EdgeMode::Clamp, EdgeMode::Transparent})
        for (double sigma : {3.0, 8.0, 20.0})
            for (int width : {150, 160}) {
                const QImage image = pattern(QSize(width, 90));
                const QImage blurred = gaussianBlur(image, sigma, edges);
                double worst = 0;
                for (int y = 0; y < image.height(); y += 15)
                    for (int x = 0; x < width; x += 11)
                        worst = std::max(
                            worst, std::abs(referenceBlur(image, x, y, sigma, edges) - redAt(blurred, x, y)));
                EXPECT_LT(worst, 5) << "sigma " << sigma << " width " << width << " transparent "
                                    << (edges == EdgeMode::Transparent);
            }
}

// Covers both the full-resolution path and the reduced one (from sigma 5 on).
TEST(GaussianBlur, StepEdgeSpreadMatchesSigma) {
    // Between the 15.9 % and 84.1 % points of a blurred step lie two standard deviations (a
    // little more for three boxes, whose tails are shorter than a Gaussian's).
    for (double sigma : {1.0, 2.5, 4.9, 5.0, 8.0, 13.0, 30.0, 60.0}) {
        const int width = int(12 * sigma) + 40;
        const QImage blurred = gaussianBlur(stepEdge(QSize(width, 20), width / 2), sigma);
        const double low = crossing(blurred, 10, 255 * 0.1587), high = crossing(blurred, 10, 255 * 0.8413);
        EXPECT_NEAR((high - low) / 2, sigma, 0.06 * sigma + 0.15) << "sigma " << sigma;
        EXPECT_NEAR((high + low) / 2, width / 2 - 0.5, 0.01 * sigma + 0.2) << "sigma " << sigma;
    }
}

TEST(GaussianBlur, ClampedUniformImageStaysExactlyUniform) {
    const QColor color = QColor::fromRgb(200, 100, 50, 180);
    const QImage image = solid(QSize(97, 61), color);
    for (double sigma : {0.3, 3.0, 7.0, 20.0, 200.0, 1e9, kInfinity}) {
        const QImage blurred = gaussianBlur(image, sigma, EdgeMode::Clamp);
        ASSERT_EQ(blurred.size(), image.size());
        EXPECT_EQ(maxDifference(blurred, image), 0) << "sigma " << sigma;
    }
}

TEST(GaussianBlur, TransparentEdgesFadeAndKeepTheMass) {
    // An opaque field fades to half at its sides and a quarter at its corners.
    const QImage field = gaussianBlur(solid(QSize(200, 200), Qt::white), 6, EdgeMode::Transparent);
    EXPECT_EQ(alphaAt(field, 100, 100), 255);
    EXPECT_NEAR(alphaAt(field, 0, 100), 255 * 0.5 * (1 + std::erf(0.5 / 6 / std::sqrt(2.0))), 4);
    EXPECT_NEAR(alphaAt(field, 0, 0), 255 * 0.28, 6);

    // A blob in the middle spreads without gaining or losing alpha (beyond the 8-bit rounding of
    // faint tails).
    const struct {
        double sigma;
        int side;
    } blobs[] = {{3, 8}, {20, 40}};
    for (const auto& b : blobs) {
        QImage blob = solid(QSize(300, 300), Qt::transparent);
        QPainter(&blob).fillRect(QRect(150 - b.side / 2, 150 - b.side / 2, b.side, b.side), Qt::white);
        const QImage blurred = gaussianBlur(blob, b.sigma, EdgeMode::Transparent);
        EXPECT_NEAR(double(alphaSum(blurred)), double(alphaSum(blob)), 0.01 * alphaSum(blob))
            << "sigma " << b.sigma;
        EXPECT_LT(alphaAt(blurred, 150, 150), 255);
        EXPECT_TRUE(isPremultipliedValid(blurred));
    }
}

TEST(GaussianBlur, UnusableSigmaLeavesTheImage) {
    const QImage image = pattern(QSize(20, 10));
    for (double sigma : {kNaN, 0.0, -4.0, -kInfinity})
        EXPECT_EQ(gaussianBlur(image, sigma), image) << sigma;
    // Any input format comes back premultiplied.
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(gaussianBlur(straight, kNaN).format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(gaussianBlur(QImage(), 3).isNull());
}

TEST(GaussianBlurRegion, MatchesTheWholeBlurInsideAndIsEmptyOutside) {
    const QImage image = pattern(QSize(160, 120));
    const struct {
        double sigma;
        int tolerance; // the reduced grid is aligned to the region's surroundings, not the image
    } cases[] = {{3, 0}, {4.5, 0}, {20, 3}};
    for (const auto& c : cases) {
        const QImage whole = gaussianBlur(image, c.sigma);
        const QRect region(40, 30, 50, 40);
        EXPECT_LE(
            maxDifference(gaussianBlurRegion(image, c.sigma, EdgeMode::Clamp, region), whole.copy(region)),
            c.tolerance)
            << "sigma " << c.sigma;

        // Partly outside: the inside part matches, the rest is transparent.
        const QRect overhanging(130, -10, 50, 40);
        const QImage patch = gaussianBlurRegion(image, c.sigma, EdgeMode::Clamp, overhanging);
        ASSERT_EQ(patch.size(), overhanging.size());
        EXPECT_LE(maxDifference(patch.copy(0, 10, 30, 30), whole.copy(130, 0, 30, 30)), c.tolerance);
        EXPECT_EQ(alphaAt(patch, 35, 20), 0);
        EXPECT_EQ(alphaAt(patch, 10, 5), 0);
    }
    EXPECT_EQ(alphaSum(gaussianBlurRegion(image, 5, EdgeMode::Clamp, QRect(500, 500, 10, 10))), 0);
    EXPECT_TRUE(gaussianBlurRegion(image, 5, EdgeMode::Clamp, QRect(10, 10, 0, 5)).isNull());
    EXPECT_TRUE(gaussianBlurRegion(image, 5, EdgeMode::Clamp, QRect(0, 0, 100000, 100000)).isNull());
}
