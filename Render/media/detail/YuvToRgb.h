#pragma once

#include <QtGlobal>

#include <cstdint>
#include <optional>

namespace vistrel::media_detail {

// The luma weights of a YUV matrix (the blue and red ones; green takes the rest) and its range.
struct YuvMatrix {
    double kr = 0.2126;
    double kb = 0.0722;
    bool fullRange = false;
};

// The matrix of one of swscale's colour spaces (SWS_CS_*, which follow the streams' colour space
// numbers); none for one this conversion does not know.
std::optional<YuvMatrix> yuvMatrix(int swsColorSpace, bool fullRange);

// Converts 8-bit 4:2:0 planes (Y, Cb, Cr) into opaque 32-bit pixels (0xffRRGGBB, QImage's
// ARGB32 premultiplied). Each chroma sample lies at the centre of its two by two pixels and is
// spread to them bilinearly; odd sizes have a last chroma column or row of their own. Exact to
// within one level, and several times faster than the general scaler.
void yuv420ToRgb32(const uint8_t* const planes[3], const int strides[3], int width, int height,
                   const YuvMatrix& matrix, uchar* pixels, qsizetype stride);

// The same planes converted at 1 / `factor` of their size (a power of two, 2 or more), for a
// picture that is drawn that much smaller anyway: each pixel takes the mean luma of its factor x
// factor block and the mean of the chroma samples that block holds (at half size the one sample
// centred on it), so no full-size picture is made. Blocks at odd edges are as far as the planes
// go. `pixels` holds ceil(width / factor) x ceil(height / factor) pixels.
constexpr int kLargestYuvReduction = 128; // the sums of a column of samples fit 16 bits
void yuv420ToRgb32Reduced(const uint8_t* const planes[3], const int strides[3], int width, int height,
                          int factor, const YuvMatrix& matrix, uchar* pixels, qsizetype stride);

} // namespace vistrel::media_detail
