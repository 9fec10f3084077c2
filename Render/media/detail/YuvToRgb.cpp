#include "Render/media/detail/YuvToRgb.h"

#include "Render/imageops/detail/VectorClones.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace vistrel::media_detail {
namespace {

// Chroma comes out of the bilinear spread at 16 times its size (weights 3 : 1 in each direction).
constexpr int kChromaWeight = 16;

// The conversion in 16-bit fixed point: luma offset and scale, and each colour's share of the
// (16-times) chroma differences.
struct Coefficients {
    int32_t yOffset, yScale;
    int32_t crToR, cbToG, crToG, cbToB;
};

Coefficients coefficients(const YuvMatrix& m) {
    const double kg = 1 - m.kr - m.kb;
    const double yScale = m.fullRange ? 1.0 : 255.0 / 219.0;
    const double cScale = (m.fullRange ? 1.0 : 255.0 / 224.0) / kChromaWeight;
    const auto fixed = [](double v) { return int32_t(std::lround(v * 65536)); };
    return {m.fullRange ? 0 : 16,
            fixed(yScale),
            fixed(2 * (1 - m.kr) * cScale),
            fixed(-2 * m.kb * (1 - m.kb) / kg * cScale),
            fixed(-2 * m.kr * (1 - m.kr) / kg * cScale),
            fixed(2 * (1 - m.kb) * cScale)};
}

// One chroma row spread vertically: 3 parts of the near row, 1 of the far one.
VISTREL_VECTOR_CLONES void mixRows(const uint8_t* __restrict nearRow, const uint8_t* __restrict farRow,
                                   int16_t* __restrict out, int count) {
    for (int i = 0; i < count; ++i)
        out[i] = int16_t(3 * nearRow[i] + farRow[i]);
}

// The row spread across, as differences from grey: pixel 2i takes chroma i and i - 1, pixel
// 2i + 1 chroma i and i + 1. `row` has a copy of its edge sample on either side; `out` has room
// for 2 x count pixels.
VISTREL_VECTOR_CLONES void spreadAcross(const int16_t* __restrict row, int32_t* __restrict out, int count) {
    constexpr int32_t grey = 128 * kChromaWeight;
    for (int i = 0; i < count; ++i) {
        const int32_t near = 3 * row[i + 1] - grey;
        out[2 * i] = near + row[i];
        out[2 * i + 1] = near + row[i + 2];
    }
}

VISTREL_VECTOR_CLONES void pixelsOfRow(const uint8_t* __restrict luma, const int32_t* __restrict cb,
                                       const int32_t* __restrict cr, const Coefficients c,
                                       uint32_t* __restrict out, int width) {
    for (int x = 0; x < width; ++x) {
        const int32_t y = (luma[x] - c.yOffset) * c.yScale + (1 << 15);
        const int32_t r = std::clamp((y + c.crToR * cr[x]) >> 16, 0, 255);
        const int32_t g = std::clamp((y + c.cbToG * cb[x] + c.crToG * cr[x]) >> 16, 0, 255);
        const int32_t b = std::clamp((y + c.cbToB * cb[x]) >> 16, 0, 255);
        out[x] = 0xff000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    }
}

} // namespace

std::optional<YuvMatrix> yuvMatrix(int swsColorSpace, bool fullRange) {
    // swscale's table follows the colour space numbers of the streams.
    switch (swsColorSpace) {
    case SWS_CS_ITU709:
        return YuvMatrix{0.2126, 0.0722, fullRange};
    case SWS_CS_FCC:
        return YuvMatrix{0.30, 0.11, fullRange};
    case SWS_CS_ITU601:
    case 6: // SMPTE 170M, the same matrix
        return YuvMatrix{0.299, 0.114, fullRange};
    case SWS_CS_SMPTE240M:
        return YuvMatrix{0.212, 0.087, fullRange};
    case SWS_CS_BT2020:
        return YuvMatrix{0.2627, 0.0593, fullRange};
    default:
        return std::nullopt;
    }
}

void yuv420ToRgb32(const uint8_t* const planes[3], const int strides[3], int width, int height,
                   const YuvMatrix& matrix, uchar* pixels, qsizetype stride) {
    if (width < 1 || height < 1) return;
    const Coefficients c = coefficients(matrix);
    const int chromaWidth = (width + 1) / 2, chromaHeight = (height + 1) / 2;
    // Each spread row with its edge samples repeated on both sides.
    std::vector<int16_t> cbRow(size_t(chromaWidth) + 2), crRow(size_t(chromaWidth) + 2);
    std::vector<int32_t> cb(2 * size_t(chromaWidth)), cr(2 * size_t(chromaWidth));
    for (int y = 0; y < height; ++y) {
        const int j = y / 2;
        const int far = std::clamp((y & 1) ? j + 1 : j - 1, 0, chromaHeight - 1);
        mixRows(planes[1] + qsizetype(j) * strides[1], planes[1] + qsizetype(far) * strides[1],
                cbRow.data() + 1, chromaWidth);
        mixRows(planes[2] + qsizetype(j) * strides[2], planes[2] + qsizetype(far) * strides[2],
                crRow.data() + 1, chromaWidth);
        for (auto* row : {&cbRow, &crRow}) {
            row->front() = (*row)[1];
            row->back() = (*row)[size_t(chromaWidth)];
        }
        spreadAcross(cbRow.data(), cb.data(), chromaWidth);
        spreadAcross(crRow.data(), cr.data(), chromaWidth);
        pixelsOfRow(planes[0] + qsizetype(y) * strides[0], cb.data(), cr.data(), c,
                    reinterpret_cast<uint32_t*>(pixels + y * stride), width);
    }
}

} // namespace vistrel::media_detail
