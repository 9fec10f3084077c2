#include "Render/media/detail/YuvToRgb.h"

#include "Render/imageops/detail/VectorClones.h"
#include "Render/media/detail/YuvToRgbRows.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <vector>

namespace vistrel::media_detail {
namespace {

RgbCoefficients coefficients(const YuvMatrix& m) {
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

// Adds `rows` rows of a plane from `first` on into `sums`, one per sample (16 bits hold 257
// rows of 255).
VISTREL_VECTOR_CLONES void sumRows(const uint8_t* first, int stride, int rows, uint16_t* __restrict sums,
                                   int count) {
    std::fill(sums, sums + count, uint16_t(0));
    for (int r = 0; r < rows; ++r) {
        const uint8_t* __restrict row = first + qsizetype(r) * stride;
        for (int i = 0; i < count; ++i)
            sums[i] = uint16_t(sums[i] + row[i]);
    }
}

// The means of `blocks` whole blocks of `Across` column sums, each of 2^shift samples, times
// `scale`, rounded, less `less`.
template <int Across, typename Out>
void wholeBlockMeans(const uint16_t* __restrict sums, int blocks, int shift, int scale, int32_t less,
                     Out* __restrict out) {
    const uint32_t half = (1u << shift) >> 1;
    for (int b = 0; b < blocks; ++b) {
        uint32_t sum = 0;
        for (int i = 0; i < Across; ++i)
            sum += sums[b * Across + i];
        out[b] = Out(int32_t((sum * uint32_t(scale) + half) >> shift) - less);
    }
}

// Each block of `across` column sums (fewer at the end) holds `rows` rows; its mean, times
// `scale`, rounded, less `less`. Blocks of a power of two of samples shift instead of dividing.
template <typename Out>
void blockMeans(const uint16_t* sums, int count, int across, int rows, int scale, int32_t less, Out* out) {
    int done = 0;
    const int samples = across * rows;
    if ((samples & (samples - 1)) == 0 && across <= 8) {
        const int blocks = count / across;
        const int shift = std::countr_zero(unsigned(samples));
        switch (across) {
        case 1: wholeBlockMeans<1>(sums, blocks, shift, scale, less, out); break;
        case 2: wholeBlockMeans<2>(sums, blocks, shift, scale, less, out); break;
        case 4: wholeBlockMeans<4>(sums, blocks, shift, scale, less, out); break;
        case 8: wholeBlockMeans<8>(sums, blocks, shift, scale, less, out); break;
        }
        done = blocks;
    }
    for (int b = done, x = done * across; x < count; ++b, x += across) {
        const int end = std::min(x + across, count);
        uint32_t sum = 0;
        for (int i = x; i < end; ++i)
            sum += sums[i];
        const auto n = uint32_t((end - x) * rows);
        out[b] = Out(int32_t((sum * uint32_t(scale) + n / 2) / n) - less);
    }
}

} // namespace

void yuv420ToRgb32Reduced(const uint8_t* const planes[3], const int strides[3], int width, int height,
                          int factor, const YuvMatrix& matrix, uchar* pixels, qsizetype stride) {
    if (width < 1 || height < 1 || factor < 2) return;
    const RgbCoefficients c = coefficients(matrix);
    const int chromaWidth = (width + 1) / 2, chromaHeight = (height + 1) / 2;
    const int outWidth = (width + factor - 1) / factor, outHeight = (height + factor - 1) / factor;
    const int chromaFactor = factor / 2;
    const auto samples = [](int count) { return static_cast<size_t>(count); };
    std::vector<uint16_t> lumaSums(samples(width)), cbSums(samples(chromaWidth)), crSums(samples(chromaWidth));
    std::vector<uint8_t> luma(samples(outWidth));
    std::vector<int32_t> cb(samples(outWidth)), cr(samples(outWidth));
    for (int y = 0; y < outHeight; ++y) {
        const int lumaRows = std::min(factor, height - y * factor);
        const int chromaRows = std::min(chromaFactor, chromaHeight - y * chromaFactor);
        sumRows(planes[0] + qsizetype(y) * factor * strides[0], strides[0], lumaRows, lumaSums.data(), width);
        sumRows(planes[1] + qsizetype(y) * chromaFactor * strides[1], strides[1], chromaRows, cbSums.data(),
                chromaWidth);
        sumRows(planes[2] + qsizetype(y) * chromaFactor * strides[2], strides[2], chromaRows, crSums.data(),
                chromaWidth);
        blockMeans(lumaSums.data(), width, factor, lumaRows, 1, 0, luma.data());
        blockMeans(cbSums.data(), chromaWidth, chromaFactor, chromaRows, kChromaWeight, 128 * kChromaWeight,
                   cb.data());
        blockMeans(crSums.data(), chromaWidth, chromaFactor, chromaRows, kChromaWeight, 128 * kChromaWeight,
                   cr.data());
        pixelsOfChroma(luma.data(), cb.data(), cr.data(), c, reinterpret_cast<uint32_t*>(pixels + y * stride),
                       outWidth);
    }
}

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
    const RgbCoefficients c = coefficients(matrix);
    const int chromaWidth = (width + 1) / 2, chromaHeight = (height + 1) / 2;
    // Each mixed row with its edge samples repeated on both sides.
    std::vector<int16_t> cbRow(size_t(chromaWidth) + 2), crRow(size_t(chromaWidth) + 2);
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
        pixelsOfRow(planes[0] + qsizetype(y) * strides[0], cbRow.data(), crRow.data(), c,
                    reinterpret_cast<uint32_t*>(pixels + y * stride), width);
    }
}

} // namespace vistrel::media_detail
