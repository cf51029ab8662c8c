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

// How a path blocks the stages. A stage below a block's size never leaves the block, so each
// block runs those stages to the end before the next block starts. `first` values go through
// the lowest stages in registers; blocks of `inner` values stay in the first-level cache, of
// `middle` in the second. With `split_outer`, arrays above 8 middle blocks are cut into eight
// outer blocks, leaving three stages (one sweep) over the whole array, so memory sees the data
// twice.
// The block sizes were swept with the hadamard rows of scripts/bench_compare (n = 2^18, 2^20,
// 2^22 and 2^12 by 64; interleaved, medians of 9 rounds, on a shared 2-core AVX-512 machine):
// inner 1024 / 2048 / 4096, middle 16384 / 32768 / 65536, split_outer on and off for AVX2.
// The values below came out best or within noise (about 3%) of the best. NEON takes AVX2's
// blocking, not measured on an aarch64 machine.
template <class S>
struct HadamardBlocking {
  static constexpr long first = 32;
  static constexpr long inner = 2048;
  static constexpr long middle = 32768;
  static constexpr bool split_outer = false;
};
template <>
struct HadamardBlocking<simd::Avx512> {
  static constexpr long first = 128;
  static constexpr long inner = 2048;
  static constexpr long middle = 65536;
  static constexpr bool split_outer = true;
};

template <class S>
struct HadamardLoops {
  // y = the transform of x, for n a power of two, n >= HadamardBlocking<S>::first.
  SIGMEX_LOOP_ALIGN static void transform(double* y, const double* x, long n);
};

}  // namespace sigmex::detail

#endif
