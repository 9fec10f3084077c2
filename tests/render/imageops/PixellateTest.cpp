#include "Render/imageops/Pixellate.h"

#include "tests/render/imageops/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel::imageops;
using namespace vistrel::imageops::testing;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Red runs 0, 10, 20, ... along x, so the cell a pixel falls into shows in its average.
QImage ramp(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(10 * x, y, 0));
    return image;
}

// The x positions where the red channel of row 0 changes.
std::vector<int> cellStarts(const QImage& image) {
    std::vector<int> starts;
    for (int x = 1; x < image.width(); ++x)
        if (redAt(image, x, 0) != redAt(image, x - 1, 0)) starts.push_back(x);
    return starts;
}

} // namespace

TEST(Pixellate, CellsAverageTheirPixelsOnAGridThroughTheOrigin) {
    const QImage image = ramp(QSize(24, 6));
    const QImage cells = pixellate(image, 4, QPointF(0, 0));
    EXPECT_EQ(cellStarts(cells), (std::vector<int>{4, 8, 12, 16, 20}));
    EXPECT_EQ(redAt(cells, 0, 0), 15);  // mean of 0, 10, 20, 30
    EXPECT_EQ(greenAt(cells, 0, 3), 2); // mean of rows 0 to 3, rounded: 1.5 -> 2
    EXPECT_EQ(greenAt(cells, 0, 5), 5); // the last row's cell holds rows 4 and 5

    // The grid passes through the origin; shifting it by whole cells, even by a huge amount,
    // changes nothing.
    const struct {
        double cell;
        QPointF origin;
        std::vector<int> starts;
    } cases[] = {
        {4, QPointF(2, 0), {2, 6, 10, 14, 18, 22}},
        {4, QPointF(-2, 0), {2, 6, 10, 14, 18, 22}},
        {4, QPointF(4e12 + 2, 0), {2, 6, 10, 14, 18, 22}},
        {5.5, QPointF(0, 0), {5, 11, 16, 22}}, // a centre on a border (5.5, 16.5) goes to the next cell
        {4, QPointF(kNaN, kInfinity), {4, 8, 12, 16, 20}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellStarts(pixellate(image, c.cell, c.origin)), c.starts) << c.cell << " " << c.origin.x();
}

TEST(Pixellate, RegionsMatchTheWholeImageAndAreEmptyOutsideIt) {
    const QImage image = pattern(QSize(90, 70));
    const QImage whole = pixellate(image, 7.3, QPointF(11, 5));
    const QRect region(20, 15, 33, 29);
    EXPECT_EQ(pixellateRegion(image, 7.3, QPointF(11, 5), region), whole.copy(region));

    const QImage overhanging = pixellateRegion(image, 7.3, QPointF(11, 5), QRect(70, -5, 40, 20));
    ASSERT_EQ(overhanging.size(), QSize(40, 20));
    EXPECT_EQ(overhanging.copy(0, 5, 20, 15), whole.copy(70, 0, 20, 15));
    EXPECT_EQ(alphaAt(overhanging, 30, 10), 0);
    EXPECT_EQ(alphaAt(overhanging, 5, 2), 0);

    EXPECT_EQ(alphaSum(pixellateRegion(image, 7, QPointF(), QRect(200, 200, 5, 5))), 0);
    EXPECT_TRUE(pixellateRegion(image, 7, QPointF(), QRect(0, 0, 0, 5)).isNull());
    EXPECT_TRUE(pixellateRegion(image, 7, QPointF(), QRect(0, 0, 100000, 100000)).isNull());
}

TEST(Pixellate, CellSizesOutOfRange) {
    const QImage image = pattern(QSize(30, 20));
    for (double cell : {kNaN, 0.0, 0.5, -8.0, 1.0})
        EXPECT_EQ(pixellate(image, cell, QPointF()), image) << cell;
    // A cell larger than the image is clamped to its longer side: one cell holds everything.
    for (double cell : {30.0, 1e9, kInfinity}) {
        const QImage one = pixellate(image, cell, QPointF());
        EXPECT_EQ(pixelAt(one, 0, 0), pixelAt(one, 29, 19)) << cell;
    }
    EXPECT_TRUE(pixellate(QImage(), 4, QPointF()).isNull());
}
