// AVX2 path of the Walsh-Hadamard transform. A vector holds four neighbouring values; the
// two lowest stages pair lanes inside a vector, every higher stage pairs whole vectors. Each
// butterfly still computes t + u and t - u from the values the previous stage left, so
// running several stages on a group of vectors before storing it changes no bit.
#include "../simd/target.h"
#if SIGMEX_SIMD_X86
#include <immintrin.h>

#include "walsh_hadamard_avx2.h"

namespace sigmex::detail {
namespace {

SIGMEX_AVX2_INLINE inline void butterfly(__m256d& t, __m256d& u) {
  const __m256d sum = _mm256_add_pd(t, u), difference = _mm256_sub_pd(t, u);
  t = sum;
  u = difference;
}

// Bit 0: lanes (0, 1) and (2, 3). The swapped copy supplies t for the odd lanes, so each
// difference is still t - u.
SIGMEX_AVX2_INLINE inline __m256d lanes_1(__m256d v) {
  const __m256d w = _mm256_permute_pd(v, 0x5);
  return _mm256_blend_pd(_mm256_add_pd(v, w), _mm256_sub_pd(w, v), 0xA);
}

// Bit 1: lanes (0, 2) and (1, 3).
SIGMEX_AVX2_INLINE inline __m256d lanes_2(__m256d v) {
  const __m256d w = _mm256_permute2f128_pd(v, v, 0x01);
  return _mm256_blend_pd(_mm256_add_pd(v, w), _mm256_sub_pd(w, v), 0xC);
}

// Stages 1, 2, 4, 8 and 16, from x into y, over blocks of 32 values.
SIGMEX_AVX2 void first_five(double* y, const double* x, long begin, long end) {
  for (long b = begin; b < end; b += 32) {
    __m256d v[8];
#pragma GCC unroll 8
    for (int k = 0; k < 8; ++k) v[k] = lanes_2(lanes_1(_mm256_loadu_pd(x + b + 4 * k)));
#pragma GCC unroll 3
    for (int h = 1; h < 8; h *= 2) {
#pragma GCC unroll 8
      for (int k = 0; k < 8; ++k)
        if ((k & h) == 0) butterfly(v[k], v[k + h]);
    }
#pragma GCC unroll 8
    for (int k = 0; k < 8; ++k) _mm256_storeu_pd(y + b + 4 * k, v[k]);
  }
}

// K stages a, 2a, ..., 2^(K-1) a in place over y[begin..end), a >= 4.
template <int K>
SIGMEX_AVX2 void stage_group(double* y, long a, long begin, long end) {
  constexpr int R = 1 << K;
  for (long b = begin; b < end; b += R * a) {
    for (long i = 0; i < a; i += 4) {
      double* p = y + b + i;
      __m256d v[R];
#pragma GCC unroll 16
      for (int k = 0; k < R; ++k) v[k] = _mm256_loadu_pd(p + k * a);
#pragma GCC unroll 4
      for (int h = 1; h < R; h *= 2) {
#pragma GCC unroll 16
        for (int k = 0; k < R; ++k)
          if ((k & h) == 0) butterfly(v[k], v[k + h]);
      }
#pragma GCC unroll 16
      for (int k = 0; k < R; ++k) _mm256_storeu_pd(p + k * a, v[k]);
    }
  }
}

// Stages a = from, 2 from, ... below `to`, at most four per sweep over y[begin..end).
SIGMEX_AVX2 void stages(double* y, long from, long to, long begin, long end) {
  int left = 0;
  for (long a = from; a < to; a *= 2) ++left;
  long a = from;
  while (left > 0) {
    // Sixteen streams a page or more apart would share one set of the first-level cache.
    const int widest = a <= 256 ? 4 : 3;
    const int k = left < widest ? left : widest;
    switch (k) {
      case 1: stage_group<1>(y, a, begin, end); break;
      case 2: stage_group<2>(y, a, begin, end); break;
      case 3: stage_group<3>(y, a, begin, end); break;
      default: stage_group<4>(y, a, begin, end); break;
    }
    a <<= k;
    left -= k;
  }
}

// A block of kInner values fits the first-level cache, one of kOuter the second; a stage
// below a block's size never leaves the block, so each block runs those stages to the end
// before the next block starts.
constexpr long kInner = 2048;
constexpr long kOuter = 32768;

}  // namespace

SIGMEX_AVX2 void walsh_hadamard_avx2(double* y, const double* x, int n) {
  const long size = n;
  const long outer = size < kOuter ? size : kOuter;
  const long inner = outer < kInner ? outer : kInner;
  for (long o = 0; o < size; o += outer) {
    for (long b = o; b < o + outer; b += inner) {
      first_five(y, x, b, b + inner);
      stages(y, 32, inner, b, b + inner);
    }
    stages(y, inner, outer, o, o + outer);
  }
  stages(y, outer, size, 0, size);
}

}  // namespace sigmex::detail

#endif  // SIGMEX_SIMD_X86
