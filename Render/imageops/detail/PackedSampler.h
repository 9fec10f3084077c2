#pragma once

#include "Render/imageops/EdgeMode.h"
#include "Render/imageops/detail/PixelMath.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace vistrel::imageops::detail {

// Bilinear reads from a premultiplied ARGB32 image at 16.16 fixed-point pixel positions
// (integers at pixel centres), with the image's surroundings per EdgeMode.
template <EdgeMode Edges>
class PackedSampler {
public:
    explicit PackedSampler(const QImage& image)
        : bits_(image.constBits()), stride_(image.bytesPerLine()), width_(image.width()), height_(image.height()) {}

    uint32_t at(int64_t x, int64_t y) const {
        const int64_t ix = x >> 16, iy = y >> 16;
        const uint32_t fx = uint32_t(x >> 8) & 0xff, fy = uint32_t(y >> 8) & 0xff;
        const uint32_t top = mixPixels256(pixel(ix, iy), 256 - fx, pixel(ix + 1, iy), fx);
        const uint32_t bottom = mixPixels256(pixel(ix, iy + 1), 256 - fx, pixel(ix + 1, iy + 1), fx);
        return mixPixels256(top, 256 - fy, bottom, fy);
    }

    // The same as at() for positions whose four neighbours all lie inside the image.
    uint32_t inside(int64_t x, int64_t y) const {
        const uint32_t fx = uint32_t(x >> 8) & 0xff, fy = uint32_t(y >> 8) & 0xff;
        const auto* top = reinterpret_cast<const uint32_t*>(bits_ + (y >> 16) * stride_) + (x >> 16);
        const auto* bottom = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uchar*>(top) + stride_);
        return mixPixels256(mixPixels256(top[0], 256 - fx, top[1], fx), 256 - fy,
                            mixPixels256(bottom[0], 256 - fx, bottom[1], fx), fy);
    }

    // The indices i in [0, count) for which start + i * step (16.16, step > 0) has both
    // neighbours inside an axis of `size` pixels, as [first, last).
    static std::pair<int, int> insideRange(int64_t start, int64_t step, int size, int count) {
        const int64_t upper = int64_t(size - 1) * 65536 - 1; // the last position with ix <= size - 2
        if (size < 2) return {0, 0};
        const int64_t first = start >= 0 ? 0 : (-start + step - 1) / step;
        const int64_t last = upper < start ? -1 : (upper - start) / step;
        return {int(std::clamp<int64_t>(first, 0, count)), int(std::clamp<int64_t>(last + 1, 0, count))};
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
inline int64_t toFixed(double value) { return int64_t(std::llround(value * 65536)); }

} // namespace vistrel::imageops::detail
