#pragma once

// The byte loops the directional blurs share, each over `count` bytes (four per pixel), written
// for the compiler to vectorise. Buffers never overlap.

#include <cstdint>

namespace vistrel::imageops::detail {

// A box's running sums: 16 bits wide while every sum fits them (boxes of up to 257 samples of
// a byte), which halves the memory and doubles the lanes they take; 32 bits beyond.
constexpr int kLargestSixteenBitBox = 65535 / 255;
// Whether the sums of a box reaching `radius` samples to either side fit sixteen bits.
constexpr bool sixteenBitSumsHold(int radius) {
    return 2 * radius + 1 <= kLargestSixteenBitBox;
}

// sums += entering - leaving, byte by byte; with no leaving row it adds only.
void moveSums(uint16_t* sums, const uint8_t* entering, const uint8_t* leaving, int count);
void moveSums(uint32_t* sums, const uint8_t* entering, const uint8_t* leaving, int count);

// out = box average at 256 times its 8-bit size: (sums * 256 + edgeWeight * (nearEnd +
// farEnd)) * scale, rounded; scale is 256 over the box's total weight in 256ths.
void boxAverages(const uint16_t* sums, const uint8_t* nearEnd, const uint8_t* farEnd, uint32_t edgeWeight,
                 float scale, uint16_t* out, int count);
void boxAverages(const uint32_t* sums, const uint8_t* nearEnd, const uint8_t* farEnd, uint32_t edgeWeight,
                 float scale, uint16_t* out, int count);

// Pixels between two lines' averages (256 times their 8-bit size): (toCurrent * current +
// toPrevious * previous) / 2^16, rounded and clamped to 255; the weights add up to 256.
void linesToPixels(const uint16_t* current, const uint16_t* previous, uint32_t toCurrent, uint32_t toPrevious,
                   uint8_t* out, int count);

} // namespace vistrel::imageops::detail
