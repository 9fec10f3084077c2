#pragma once

// The last step of a smear's output row: the box average of every line, then each pixel mixed
// from the two lines it lies between.

#include <cstdint>
#include <vector>

namespace vistrel::imageops::detail {

// out[k] = linesToPixels of the box averages of entries k + 4 (toCurrent) and k (toPrevious),
// for k < 4 * width, the averages made as boxAverages makes them from the width + 1 lines'
// sums and end samples (16 or 32 bits wide). With `entering`, the sums first move down a row
// as moveSums(sums, entering, nearEnd) moves them, and keep their new values: the near end is
// the sample leaving the box. One pass over the sums, not two. `scratch` is room the portable
// form may use.
void boxAveragesToPixels(uint16_t* sums, const uint8_t* entering, const uint8_t* nearEnd, const uint8_t* farEnd,
                         uint32_t edgeWeight, float scale, uint32_t toCurrent, uint32_t toPrevious,
                         uint8_t* out, int width, std::vector<uint16_t>& scratch);
void boxAveragesToPixels(uint32_t* sums, const uint8_t* entering, const uint8_t* nearEnd, const uint8_t* farEnd,
                         uint32_t edgeWeight, float scale, uint32_t toCurrent, uint32_t toPrevious,
                         uint8_t* out, int width, std::vector<uint16_t>& scratch);

// The same for lines that run straight through the pixels: out[k] is the 8-bit box average of
// entry k, for k < count. Equal to boxAveragesToPixels weighting only the current line.
void boxAveragesToBytes(const uint16_t* sums, const uint8_t* nearEnd, const uint8_t* farEnd,
                        uint32_t edgeWeight, float scale, uint8_t* out, int count,
                        std::vector<uint16_t>& scratch);
void boxAveragesToBytes(const uint32_t* sums, const uint8_t* nearEnd, const uint8_t* farEnd,
                        uint32_t edgeWeight, float scale, uint8_t* out, int count,
                        std::vector<uint16_t>& scratch);

} // namespace vistrel::imageops::detail
