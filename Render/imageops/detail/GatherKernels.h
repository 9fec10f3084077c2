#pragma once

// Resampling along a row from arbitrary source columns: a gather of two pixels per output and
// their weighted mix, the row loop of every scaled picture.

#include <cstdint>

namespace vistrel::imageops::detail {

// out[i] = source[first[i]] and source[second[i]] mixed byte by byte with the second's weight
// weights[i] (0 ... 256): ((256 - w) * a + w * b + 128) / 256, as mixWeightedBytes rounds.
void gatherMixed(const uint32_t* source, const int* first, const int* second, const uint32_t* weights,
                 uint32_t* out, int count);

} // namespace vistrel::imageops::detail
