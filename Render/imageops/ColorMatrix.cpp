#include "Render/imageops/ColorMatrix.h"

#include "Render/imageops/ImageLimits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vistrel::imageops {

ColorMatrix ColorMatrix::identity() {
    ColorMatrix matrix;
    for (int i = 0; i < 4; ++i)
        matrix.rows[i][i] = 1;
    return matrix;
}

ColorMatrix ColorMatrix::silhouette(double opacity) {
    ColorMatrix matrix;
    matrix.rows[3][3] = std::isnan(opacity) ? 0 : std::clamp(opacity, 0.0, 1.0);
    return matrix;
}

QImage applyColorMatrix(const QImage& image, const ColorMatrix& matrix) {
    const QImage source = toPremultiplied(image);
    if (source.isNull()) return source;
    for (const auto& row : matrix.rows)
        for (double coefficient : row)
            if (!std::isfinite(coefficient)) return source;

    // Coefficients in 16.16 fixed point; the constant column is in 8-bit units already.
    int64_t weights[4][5];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j) {
            const double coefficient =
                std::clamp(matrix.rows[i][j], -kMaxColorMatrixCoefficient, kMaxColorMatrixCoefficient);
            weights[i][j] = std::llround(coefficient * 65536 * (j == 4 ? 255 : 1));
        }
    // 255 / alpha in 16.16, for unpremultiplying.
    uint32_t inverse[256] = {};
    for (uint32_t a = 1; a < 256; ++a)
        inverse[a] = (255 * 65536 + a / 2) / a;

    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(source.constScanLine(y));
        auto* target = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const uint32_t pixel = in[x];
            const uint32_t alpha = pixel >> 24;
            int64_t components[4] = {0, 0, 0, alpha}; // r, g, b, a unpremultiplied
            for (int c = 0; c < 3; ++c)
                components[c] = std::min<int64_t>(
                    255, (((pixel >> (16 - 8 * c)) & 0xff) * int64_t(inverse[alpha]) + 32768) >> 16);
            int results[4];
            for (int i = 0; i < 4; ++i) {
                const int64_t sum = weights[i][0] * components[0] + weights[i][1] * components[1] +
                                    weights[i][2] * components[2] + weights[i][3] * components[3] +
                                    weights[i][4];
                results[i] = int(std::clamp<int64_t>((sum + 32768) >> 16, 0, 255));
            }
            const auto premultiply = [&](int value) {
                const uint32_t product = uint32_t(value * results[3]) + 128;
                return (product + (product >> 8)) >> 8;
            };
            target[x] = uint32_t(results[3]) << 24 | premultiply(results[0]) << 16 |
                        premultiply(results[1]) << 8 | premultiply(results[2]);
        }
    }
    return out;
}

} // namespace vistrel::imageops
