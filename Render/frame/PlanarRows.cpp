#include "Render/frame/PlanarRows.h"

#include "Render/imageops/detail/VectorClones.h"

namespace vistrel::planar_rows {

VISTREL_VECTOR_CLONES
void pack(const uint8_t* __restrict row0, const uint8_t* __restrict row1, const uint8_t* __restrict row2,
          const uint8_t* __restrict row3, uint32_t* __restrict out, int width) {
    for (int x = 0; x < width; ++x)
        out[x] = uint32_t(row0[x]) | uint32_t(row1[x]) << 8 | uint32_t(row2[x]) << 16 | uint32_t(row3[x]) << 24;
}

namespace {

VISTREL_VECTOR_CLONES
void unpackOne(const uint32_t* __restrict in, uint8_t* __restrict out, int shift, int width) {
    for (int x = 0; x < width; ++x)
        out[x] = uint8_t(in[x] >> shift);
}

} // namespace

void unpack(const uint32_t* in, uint8_t* row0, uint8_t* row1, uint8_t* row2, uint8_t* row3, int width) {
    uint8_t* const rows[4] = {row0, row1, row2, row3};
    for (int k = 0; k < 4; ++k)
        if (rows[k]) unpackOne(in, rows[k], 8 * k, width);
}

VISTREL_VECTOR_CLONES
void blendThrough(uint8_t* __restrict out, const uint8_t* __restrict own, const uint8_t* __restrict alpha,
                  int offset, int width) {
    for (int x = 0; x < width; ++x) {
        const int through = int(255 - alpha[x]) * (int(out[x]) - offset) + 128;
        // through / 255 rounded: exact for a clear layer, which lets the frame through unchanged.
        const int value = int(own[x]) + ((through + (through >> 8)) >> 8);
        out[x] = uint8_t(value < 0 ? 0 : value > 255 ? 255 : value);
    }
}

VISTREL_VECTOR_CLONES
void alphaOf(const uint32_t* __restrict pixels, uint8_t* __restrict alpha, int width) {
    for (int x = 0; x < width; ++x)
        alpha[x] = uint8_t(pixels[x] >> 24);
}

VISTREL_VECTOR_CLONES
void spread(const uint8_t* __restrict row, uint8_t* __restrict out, int width) {
    for (int i = 0; i < width / 2; ++i) {
        out[2 * i] = row[i];
        out[2 * i + 1] = row[i];
    }
    if (width % 2) out[width - 1] = row[width / 2];
}

VISTREL_VECTOR_CLONES
void blockMeans(const uint32_t* __restrict top, const uint32_t* __restrict bottom, int shift, uint8_t* __restrict mean,
                int count) {
    for (int i = 0; i < count; ++i)
        mean[i] = uint8_t((((top[2 * i] >> shift) & 0xff) + ((top[2 * i + 1] >> shift) & 0xff) +
                           ((bottom[2 * i] >> shift) & 0xff) + ((bottom[2 * i + 1] >> shift) & 0xff) + 2) /
                          4);
}

VISTREL_VECTOR_CLONES
void meanAlpha(const uint32_t* __restrict top, const uint32_t* __restrict bottom, uint8_t* __restrict mean,
               int count) {
    for (int i = 0; i < count; ++i)
        mean[i] = uint8_t(
            ((top[2 * i] >> 24) + (top[2 * i + 1] >> 24) + (bottom[2 * i] >> 24) + (bottom[2 * i + 1] >> 24) + 2) / 4);
}

} // namespace vistrel::planar_rows
