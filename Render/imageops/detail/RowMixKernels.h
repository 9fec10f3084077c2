#pragma once

// Weighted mixes of two runs of bytes, the inner loops of the bilinear resamplings: AVX2 where
// the processor has it, the same arithmetic in plain loops elsewhere, so results never depend
// on the machine.

#include <cstddef>
#include <cstdint>
#include <span>

namespace vistrel::imageops::detail {

// out = (a * wa + b * wb + 128) / 256 byte by byte; wa + wb <= 256. The buffers must not overlap.
void mixBytes(const uint8_t* a, uint32_t wa, const uint8_t* b, uint32_t wb, uint8_t* out, size_t count);

// Pixel i's weight of its next pixel, far < 256, as mixNeighbours takes it: far * 128, once for
// each of the pixel's two 16-bit lanes.
void spreadNeighbourWeight(uint32_t far, int16_t* twoLanes);

// Outputs begin ... begin + count - 1 of a row, each mixing the pixel `offset` places on from
// itself with the one after it.
struct NeighbourRun {
    int begin = 0;
    int count = 0;
    int offset = 0;
};

// For each run in turn, output pixel o mixes pixels o + offset and o + offset + 1 of `in`:
// ((256 - far) * near + far * next + 128) / 256 byte by byte, with far the weight of output o in
// `farWeights` (two entries a pixel, spreadNeighbourWeight). With `meanWith`, each byte is then
// (meanWith + mix + 1) / 2. A run may reach into the next run's outputs, which that run makes
// afresh. `out` overlaps neither input.
void mixNeighbours(const uint8_t* in, std::span<const NeighbourRun> runs, const int16_t* farWeights,
                   const uint8_t* meanWith, uint8_t* out);

} // namespace vistrel::imageops::detail
