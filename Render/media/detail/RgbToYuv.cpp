#include "Render/media/detail/RgbToYuv.h"

#include "Render/imageops/detail/VectorClones.h"

namespace vistrel::media_detail {
namespace {

// BT.709 in limited range, in 16-bit fixed point: Y = 16 + 219/255 (0.2126 R + 0.7152 G +
// 0.0722 B); Cb and Cr = 128 + 224/255 of the scaled colour differences. The chroma rows sum to
// zero, so grey stays exactly at 128.
constexpr int32_t kYR = 11966, kYG = 40254, kYB = 4064;
constexpr int32_t kCbR = -6596, kCbG = -22189, kCbB = 28785;
constexpr int32_t kCrR = 28784, kCrG = -26145, kCrB = -2639;

constexpr int32_t red(uint32_t p) {
    return int32_t((p >> 16) & 0xff);
}
constexpr int32_t green(uint32_t p) {
    return int32_t((p >> 8) & 0xff);
}
constexpr int32_t blue(uint32_t p) {
    return int32_t(p & 0xff);
}

VISTREL_VECTOR_CLONES void lumaRow(const uint32_t* __restrict in, uint8_t* __restrict out, int width) {
    for (int x = 0; x < width; ++x) {
        const uint32_t p = in[x];
        out[x] = uint8_t((kYR * red(p) + kYG * green(p) + kYB * blue(p) + (16 << 16) + (1 << 15)) >> 16);
    }
}

// Sums of the two by two blocks: 10-bit channels, so the chroma shifts by two more bits.
VISTREL_VECTOR_CLONES void chromaRow(const uint32_t* __restrict top, const uint32_t* __restrict bottom,
                                     uint8_t* __restrict cb, uint8_t* __restrict cr, int halfWidth) {
    for (int x = 0; x < halfWidth; ++x) {
        const uint32_t a = top[2 * x], b = top[2 * x + 1], c = bottom[2 * x], d = bottom[2 * x + 1];
        const int32_t r = red(a) + red(b) + red(c) + red(d);
        const int32_t g = green(a) + green(b) + green(c) + green(d);
        const int32_t bl = blue(a) + blue(b) + blue(c) + blue(d);
        cb[x] = uint8_t((kCbR * r + kCbG * g + kCbB * bl + (128 << 18) + (1 << 17)) >> 18);
        cr[x] = uint8_t((kCrR * r + kCrG * g + kCrB * bl + (128 << 18) + (1 << 17)) >> 18);
    }
}

} // namespace

void rgb32ToYuv420(const uchar* pixels, qsizetype stride, int width, int height, uint8_t* const planes[3],
                   const int strides[3]) {
    for (int y = 0; y < height; ++y)
        lumaRow(reinterpret_cast<const uint32_t*>(pixels + y * stride), planes[0] + qsizetype(y) * strides[0],
                width);
    for (int y = 0; y + 1 < height; y += 2) {
        const auto* top = reinterpret_cast<const uint32_t*>(pixels + y * stride);
        const auto* bottom = reinterpret_cast<const uint32_t*>(pixels + (y + 1) * stride);
        chromaRow(top, bottom, planes[1] + qsizetype(y / 2) * strides[1],
                  planes[2] + qsizetype(y / 2) * strides[2], width / 2);
    }
}

} // namespace vistrel::media_detail
