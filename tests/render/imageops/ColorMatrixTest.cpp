#include "Render/imageops/ColorMatrix.h"

#include "tests/render/imageops/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel::imageops;
using namespace vistrel::imageops::testing;

namespace {

QImage pixel(QRgb straight) {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, straight);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QRgb straightResult(QRgb straight, const ColorMatrix& matrix) {
    return qUnpremultiply(pixelAt(applyColorMatrix(pixel(straight), matrix), 0, 0));
}

ColorMatrix swapRedAndBlue() {
    ColorMatrix matrix = ColorMatrix::identity();
    matrix.rows[0] = {0, 0, 1, 0, 0};
    matrix.rows[2] = {1, 0, 0, 0, 0};
    return matrix;
}

} // namespace

TEST(ColorMatrix, WorksOnUnpremultipliedComponents) {
    ColorMatrix brighten = ColorMatrix::identity();
    brighten.rows[0] = {2, 0, 0, 0, 0};   // red doubled, clamped at 1
    brighten.rows[1] = {0, 1, 0, 0, 0.2}; // green raised by 0.2
    ColorMatrix alphaFromRed;
    alphaFromRed.rows[3] = {1, 0, 0, 0, 0};
    alphaFromRed.rows[0] = {0, 0, 0, 0, 1};
    ColorMatrix opaqueRed;
    opaqueRed.rows[0] = {0, 0, 0, 0, 1};
    opaqueRed.rows[3] = {0, 0, 0, 0, 1};

    const struct {
        QRgb input;
        ColorMatrix matrix;
        QRgb expected;
    } cases[] = {
        {qRgba(200, 100, 50, 255), ColorMatrix::identity(), qRgba(200, 100, 50, 255)},
        {qRgba(200, 100, 50, 255), swapRedAndBlue(), qRgba(50, 100, 200, 255)},
        {qRgba(200, 100, 50, 255), brighten, qRgba(255, 151, 50, 255)},
        // Half transparent: the matrix sees the colour, not the premultiplied values.
        {qRgba(200, 100, 50, 128), swapRedAndBlue(), qRgba(50, 100, 200, 128)},
        {qRgba(200, 100, 50, 128), brighten, qRgba(255, 151, 50, 128)},
        {qRgba(200, 100, 50, 255), ColorMatrix::silhouette(0.5), qRgba(0, 0, 0, 128)},
        {qRgba(200, 100, 50, 255), ColorMatrix::silhouette(7), qRgba(0, 0, 0, 255)},
        {qRgba(51, 0, 0, 255), alphaFromRed, qRgba(255, 0, 0, 51)},
        // A transparent pixel enters as transparent black; constants still fill it.
        {qRgba(0, 0, 0, 0), alphaFromRed, qRgba(0, 0, 0, 0)},
        {qRgba(0, 0, 0, 0), opaqueRed, qRgba(255, 0, 0, 255)},
    };
    for (const auto& c : cases) {
        const QRgb result = straightResult(c.input, c.matrix);
        for (int shift : {0, 8, 16, 24})
            EXPECT_NEAR(int((result >> shift) & 0xff), int((c.expected >> shift) & 0xff), 1)
                << std::hex << c.input << " -> " << result << " expected " << c.expected;
    }
}

TEST(ColorMatrix, KeepsAlphaExactForOpaqueIdentityAndRefusesNonFiniteMatrices) {
    const QImage image = pattern(QSize(40, 30));
    const QImage same = applyColorMatrix(image, ColorMatrix::identity());
    EXPECT_LE(maxDifference(same, image), 1);
    EXPECT_TRUE(isPremultipliedValid(applyColorMatrix(image, swapRedAndBlue())));

    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        ColorMatrix matrix = ColorMatrix::identity();
        matrix.rows[1][4] = bad;
        EXPECT_EQ(applyColorMatrix(image, matrix), image);
    }
    // Huge coefficients are clamped, not overflowed: white stays white under a large gain.
    ColorMatrix gain = ColorMatrix::identity();
    gain.rows[0][0] = 1e300;
    EXPECT_EQ(straightResult(qRgba(255, 255, 255, 255), gain), qRgba(255, 255, 255, 255));
    EXPECT_TRUE(applyColorMatrix(QImage(), gain).isNull());
}
