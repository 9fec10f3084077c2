#pragma once

// The byte loops the directional blurs share, each over `count` bytes (four per pixel), written
// for the compiler to vectorise. Buffers never overlap.

#include <cstdint>

namespace vistrel::imageops::detail {

// sums += entering - leaving, byte by byte; with no leaving row it adds only.
void moveSums(uint32_t* sums, const uint8_t* entering, const uint8_t* leaving, int count);

// out = box average at 256 times its 8-bit size: (sums * 256 + edgeWeight * (nearEnd +
// farEnd)) * scale, rounded; scale is 256 over the box's total weight in 256ths.
void boxAverages(const uint32_t* sums, const uint8_t* nearEnd, const uint8_t* farEnd, uint32_t edgeWeight,
                 float scale, uint16_t* out, int count);

// Pixels between two lines' averages (256 times their 8-bit size): (toCurrent * current +
// toPrevious * previous) / 2^16, rounded and clamped to 255; the weights add up to 256.
void linesToPixels(const uint16_t* current, const uint16_t* previous, uint32_t toCurrent, uint32_t toPrevious,
                   uint8_t* out, int count);

} // namespace vistrel::imageops::detail
