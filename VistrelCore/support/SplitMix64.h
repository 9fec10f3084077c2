#pragma once

#include <cstdint>

namespace vistrel {

// The published SplitMix64 generator: small, fast and the same on every machine, for variation
// that must repeat exactly from one run to the next. Not for anything secret.
struct SplitMix64 {
    std::uint64_t state = 0;

    std::uint64_t next() {
        state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
};

} // namespace vistrel
