#pragma once

// The rows of yuv420ToRgb32: luma and chroma differences into opaque 32-bit pixels.

#include <cstdint>

namespace vistrel::media_detail {

// Chroma reaches the pixels at 16 times its size: weights 3 : 1 across the rows, then again
// along them.
constexpr int kChromaWeight = 16;

// The conversion in 16-bit fixed point: luma offset and scale, and each colour's share of the
// (16-times) chroma differences.
struct RgbCoefficients {
    int32_t yOffset, yScale;
    int32_t crToR, cbToG, crToG, cbToB;
};

// One row of pixels (0xffRRGGBB) from its luma and its chroma rows, each already mixed 3 : 1
// from the two nearest rows of its plane and with a copy of its edge sample on either side:
// ceil(width / 2) + 2 samples. Pixel 2i takes chroma i and i - 1, pixel 2i + 1 chroma i and
// i + 1.
// One row of pixels from luma and chroma differences already at the pixels' places: each
// difference is kChromaWeight times the sample less the grey level.
void pixelsOfChroma(const uint8_t* luma, const int32_t* cb, const int32_t* cr, const RgbCoefficients& c,
                    uint32_t* out, int width);

void pixelsOfRow(const uint8_t* luma, const int16_t* cbRow, const int16_t* crRow, const RgbCoefficients& c,
                 uint32_t* out, int width);

} // namespace vistrel::media_detail
