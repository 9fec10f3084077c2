#pragma once

#include "Render/imageops/EdgeMode.h"
#include "Render/imageops/detail/PixelMath.h"

#include <QImage>

#include <algorithm>
#include <cstdint>

namespace vistrel::imageops::detail {

// Bilinear reads from a premultiplied ARGB32 image at 16.16 fixed-point pixel positions
// (integers at pixel centres), with the image's surroundings per EdgeMode.
template <EdgeMode Edges> class PackedSampler {
public:
    explicit PackedSampler(const QImage& image)
        : bits_(image.constBits()), stride_(image.bytesPerLine()), width_(image.width()),
          height_(image.height()) {}

    uint32_t at(int64_t x, int64_t y) const {
        const int64_t ix = x >> 16, iy = y >> 16;
        const uint32_t fx = uint32_t(x >> 8) & 0xff, fy = uint32_t(y >> 8) & 0xff;
        const uint32_t top = mixPixels256(pixel(ix, iy), 256 - fx, pixel(ix + 1, iy), fx);
        const uint32_t bottom = mixPixels256(pixel(ix, iy + 1), 256 - fx, pixel(ix + 1, iy + 1), fx);
        return mixPixels256(top, 256 - fy, bottom, fy);
    }

    uint32_t pixel(int64_t x, int64_t y) const {
        if constexpr (Edges == EdgeMode::Clamp) {
            x = std::clamp<int64_t>(x, 0, width_ - 1);
            y = std::clamp<int64_t>(y, 0, height_ - 1);
        } else if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            return 0;
        }
        return reinterpret_cast<const uint32_t*>(bits_ + y * stride_)[x];
    }

private:
    const uchar* bits_;
    qsizetype stride_;
    int width_;
    int height_;
};

// 16.16 fixed point of a position already bounded by the caller.
inline int64_t toFixed(double value) {
    return int64_t(std::llround(value * 65536));
}

} // namespace vistrel::imageops::detail
