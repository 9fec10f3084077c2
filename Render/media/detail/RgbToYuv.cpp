#include "Render/media/detail/RgbToYuv.h"

#include "Render/media/detail/RgbToYuvRows.h"

namespace vistrel::media_detail {

void rgb32ToYuv420(const uchar* pixels, qsizetype stride, int width, int height, uint8_t* const planes[3],
                   const int strides[3]) {
    const auto row = [&](int y) { return reinterpret_cast<const uint32_t*>(pixels + y * stride); };
    const auto luma = [&](int y) { return planes[0] + qsizetype(y) * strides[0]; };
    // Two rows at a time, so that each pixel is read once for its luma and its block's chroma.
    int y = 0;
    for (; y + 1 < height; y += 2)
        rowPairToYuv420(row(y), row(y + 1), luma(y), luma(y + 1), planes[1] + qsizetype(y / 2) * strides[1],
                        planes[2] + qsizetype(y / 2) * strides[2], width);
    if (y < height) rowToLuma(row(y), luma(y), width);
}

} // namespace vistrel::media_detail
