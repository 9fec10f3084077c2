#pragma once

// Loops the compiler cannot vectorise by itself (gathers) are written with AVX2 intrinsics in
// functions marked VISTREL_AVX2 and called only where processorHasAvx2() says so, next to a
// portable form of the same arithmetic. Kept apart from VectorClones.h: with the intrinsics'
// header included, GCC 12 no longer vectorises the AVX2 clones of the plain byte loops.
// Short loops over arrays of vectors are marked `#pragma GCC unroll`: left rolled, GCC keeps the
// arrays on the stack and every step goes through memory. Helpers that take such arrays are
// VISTREL_AVX2_INLINE for the same reason: called out of line, their arrays go through the stack.

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>

#include <cstdlib>
#define VISTREL_AVX2_KERNELS 1
#define VISTREL_AVX2 __attribute__((target("avx2")))
#define VISTREL_AVX2_INLINE VISTREL_AVX2 inline __attribute__((always_inline))

namespace vistrel::imageops::detail {

// VISTREL_PORTABLE_KERNELS in the environment keeps to the portable forms, so the tests can pin
// them on a processor with AVX2 as well.
inline bool processorHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2") && !std::getenv("VISTREL_PORTABLE_KERNELS");
    return has;
}

} // namespace vistrel::imageops::detail
#endif
