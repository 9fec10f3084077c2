#pragma once

// Resampling along a row from arbitrary source columns: two pixels per output and their weighted
// mix, the row loop of every scaled picture.

#include <cstdint>
#include <vector>

namespace vistrel::imageops::detail {

// The source columns of a row's outputs, worked out once for all the rows that use them.
class GatherColumns {
public:
    // Output i mixes source pixels first[i] and second[i] (within [0, sourceWidth)) with the
    // second's weight weights[i] (0 ... 256).
    GatherColumns(std::vector<int> first, std::vector<int> second, std::vector<uint32_t> weights,
                  int sourceWidth);

    int size() const { return int(first_.size()); }

    // out[i] = ((256 - w) * a + w * b + 128) / 256 byte by byte, as mixNeighbours rounds, for
    // a = source[first[i]], b = source[second[i]], w = weights[i]; `source` holds sourceWidth pixels.
    void mixRow(const uint32_t* source, uint32_t* out) const;

private:
    std::vector<int> first_, second_;
    std::vector<uint32_t> weights_;
    // Each group of eight outputs whose pixels lie within sixteen of the row's, from its start
    // on, reads them with two loads instead of gathering them; -1 for a group that gathers.
    std::vector<int> groupStart_;
    std::vector<int> firstPlace_, secondPlace_; // from the group's start, as the vector form picks
    // Each group's weights in the vector form's 16-bit lanes, four a pixel.
    std::vector<int16_t> laneWeights_;
};

} // namespace vistrel::imageops::detail
