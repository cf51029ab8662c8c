// Internal to the core: the Walsh-Hadamard transform at the width of the vector wrapper S (see
// simd/lanes.h). walsh_hadamard_lanes.h holds the one definition; each instruction set
// instantiates it in its own file. A vector holds S::lanes neighbouring values: the lowest
// stages pair lanes inside a vector, every higher stage pairs whole vectors. Each butterfly
// still computes t + u and t - u from the values the previous stage left, so running several
// stages on a group of vectors before storing it changes no bit.
#ifndef SIGMEX_CORE_HADAMARD_LOOPS_H
#define SIGMEX_CORE_HADAMARD_LOOPS_H

#include "../simd/lanes.h"

namespace sigmex::detail {

// How the stages are blocked. A stage below a block's size never leaves the block, so each
// block runs those stages to the end before the next block starts. HadamardFirst<S> values go
// through the lowest stages in registers (16 vectors of 8 for AVX-512, 8 of 4 for AVX2, 16 of 2
// for NEON); blocks of kHadamardInner values stay in the first-level cache, of kHadamardMiddle in
// the second. Arrays above 8 middle blocks are cut into eight outer blocks, leaving three stages
// (one sweep) over the whole array, so memory sees the data twice. Measured with the hadamard rows
// n = 2^18, 2^20, 2^22 and 2^12 by 64 of the benchmark, each change interleaved with the code
// before it, medians of 9 rounds, on a shared 2-core AVX-512 machine where the same code measures
// within about 10% of itself. AVX-512: kHadamardInner 1024 or 4096 and kHadamardMiddle 32768 or
// 131072 were each no faster than 2048 and 65536, and some rows slower (up to 10%). AVX2 (with its
// old blocks, kHadamardMiddle 32768 and no outer cut): kHadamardInner 1024 no faster;
// kHadamardMiddle 65536 with the outer cut took 10 to 14% off n = 2^22 (three runs) and left the
// other rows within noise, so AVX2 now blocks as AVX-512 does. NEON takes the same blocks, not
// measured on an aarch64 machine.
constexpr long kHadamardInner = 2048;
constexpr long kHadamardMiddle = 65536;

template <class S>
inline constexpr long HadamardFirst = 32;
template <>
inline constexpr long HadamardFirst<simd::Avx512> = 128;

template <class S>
struct HadamardLoops {
  // y = the transform of x, for n a power of two, n >= HadamardFirst<S>.
  SIGMEX_LOOP_ALIGN static void transform(double* y, const double* x, long n);
};

}  // namespace sigmex::detail

#endif
