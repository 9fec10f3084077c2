#pragma once

// Marks a plain loop over bytes to be compiled twice, for the portable baseline and for AVX2,
// the copy picked once at load time by what the processor supports. The loops are written for
// the compiler to vectorise; AVX2 doubles their width.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
#define VISTREL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VISTREL_VECTOR_CLONES
#endif
