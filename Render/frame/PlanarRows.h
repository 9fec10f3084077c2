#pragma once

// The plain row loops of drawing into planes (PlanarPicture.cpp), kept in a file of their own
// so the compiler vectorises them for AVX2 too (VectorClones.h).

#include <cstdint>

namespace vistrel::planar_rows {

// out[x] = the four rows' bytes at x, the first in the lowest byte.
void pack(const uint8_t* row0, const uint8_t* row1, const uint8_t* row2, const uint8_t* row3, uint32_t* out,
          int width);
// The other way round; a null row is left out.
void unpack(const uint32_t* in, uint8_t* row0, uint8_t* row1, uint8_t* row2, uint8_t* row3, int width);

// out = own + beneath (out) let through by `alpha` around `offset`:
// own + (255 - alpha) * (out - offset) / 255, rounded, clamped to a byte.
void blendThrough(uint8_t* out, const uint8_t* own, const uint8_t* alpha, int offset, int width);

// The alpha of each pixel of premultiplied ARGB32 pixels.
void alphaOf(const uint32_t* pixels, uint8_t* alpha, int width);
// The mean alpha of each two by two block of the two rows, `count` blocks.
void meanAlpha(const uint32_t* top, const uint32_t* bottom, uint8_t* mean, int count);

// out[x] = row[x / 2] for `width` outputs: a chroma row spread to the pixels of its blocks.
void spread(const uint8_t* row, uint8_t* out, int width);
// The mean of byte `shift / 8` of each two by two block of the two rows, `count` blocks.
void blockMeans(const uint32_t* top, const uint32_t* bottom, int shift, uint8_t* mean, int count);

} // namespace vistrel::planar_rows
