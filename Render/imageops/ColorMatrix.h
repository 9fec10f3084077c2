#pragma once

#include <QImage>

#include <array>

namespace vistrel::imageops {

// A 4 x 5 colour matrix on unpremultiplied RGBA components in 0...1: row i gives output
// component i (red, green, blue, alpha) as rows[i][0] r + rows[i][1] g + rows[i][2] b +
// rows[i][3] a + rows[i][4].
struct ColorMatrix {
    std::array<std::array<double, 5>, 4> rows{};

    static ColorMatrix identity();
    // Black with the alpha multiplied by `opacity` (clamped to 0...1): a shadow's silhouette.
    static ColorMatrix silhouette(double opacity);

    bool operator==(const ColorMatrix&) const = default;
};

// Coefficients beyond this magnitude are clamped to it.
inline constexpr double kMaxColorMatrixCoefficient = 256;

// Applies the matrix to every pixel: the pixel is unpremultiplied, transformed, clamped to
// 0...1 and premultiplied again. A fully transparent pixel enters as transparent black. A
// matrix with a coefficient that is not finite returns the image unchanged.
QImage applyColorMatrix(const QImage& image, const ColorMatrix& matrix);

} // namespace vistrel::imageops
