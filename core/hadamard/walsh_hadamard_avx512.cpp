// AVX-512 path of the Walsh-Hadamard transform. A vector holds eight neighbouring values: the
// three lowest stages pair lanes inside a vector, every higher stage pairs whole vectors. Each
// butterfly still computes t + u and t - u from the values the previous stage left, so running
// several stages on a group of vectors before storing it changes no bit.
//
// Memory traffic decides the large sizes, so the stages run in two passes over the data: the
// low fifteen stages block by block inside the second-level cache, then the high stages on
// columns gathered across the blocks into a small buffer in the first-level cache.
#include <immintrin.h>

#include <cstdint>

#include "walsh_hadamard_avx512.h"

#define SIGMEX_AVX512 __attribute__((target("avx512f")))
#define SIGMEX_AVX512_INLINE __attribute__((target("avx512f"), always_inline))

namespace sigmex::detail {
namespace {

SIGMEX_AVX512_INLINE inline void butterfly(__m512d& t, __m512d& u) {
  const __m512d sum = _mm512_add_pd(t, u), difference = _mm512_sub_pd(t, u);
  t = sum;
  u = difference;
}

// Lane pairs (i, i + a) inside a vector, a = 1, 2, 4: w is v with each pair swapped, so the
// lanes with bit a clear take v + w = t + u and the others w - v = t - u. (The masked
// permutes with every lane selected: the plain ones draw a false uninitialised warning.)
SIGMEX_AVX512_INLINE inline __m512d lanes_1(__m512d v) {
  const __m512d w = _mm512_mask_permute_pd(v, 0xFF, v, 0x55);
  return _mm512_mask_sub_pd(_mm512_add_pd(v, w), 0xAA, w, v);
}
SIGMEX_AVX512_INLINE inline __m512d lanes_2(__m512d v) {
  const __m512d w = _mm512_mask_permutex_pd(v, 0xFF, v, 0x4E);
  return _mm512_mask_sub_pd(_mm512_add_pd(v, w), 0xCC, w, v);
}
SIGMEX_AVX512_INLINE inline __m512d lanes_4(__m512d v) {
  const __m512d w = _mm512_mask_shuffle_f64x2(v, 0xFF, v, v, 0x4E);
  return _mm512_mask_sub_pd(_mm512_add_pd(v, w), 0xF0, w, v);
}

// K stages over the R = 2^K vectors src[k * ss], stored to dst[k * ds] in the lanes of `keep`.
template <int K>
SIGMEX_AVX512_INLINE inline void group(double* dst, long ds, const double* src, long ss,
                                       __mmask8 keep = 0xFF) {
  constexpr int R = 1 << K;
  __m512d v[R];
#pragma GCC unroll 16
  for (int k = 0; k < R; ++k) v[k] = _mm512_loadu_pd(src + k * ss);
#pragma GCC unroll 4
  for (int h = 1; h < R; h *= 2) {
#pragma GCC unroll 16
    for (int k = 0; k < R; ++k)
      if ((k & h) == 0) butterfly(v[k], v[k + h]);
  }
  if (keep == 0xFF) {
#pragma GCC unroll 16
    for (int k = 0; k < R; ++k) _mm512_storeu_pd(dst + k * ds, v[k]);
  } else {
#pragma GCC unroll 16
    for (int k = 0; k < R; ++k) _mm512_mask_storeu_pd(dst + k * ds, keep, v[k]);
  }
}

// Stages 1 to 64, from x into y, over blocks of 128 values.
SIGMEX_AVX512 void first_seven(double* y, const double* x, long begin, long end) {
  for (long b = begin; b < end; b += 128) {
    __m512d v[16];
#pragma GCC unroll 16
    for (int k = 0; k < 16; ++k) v[k] = lanes_4(lanes_2(lanes_1(_mm512_loadu_pd(x + b + 8 * k))));
#pragma GCC unroll 4
    for (int h = 1; h < 16; h *= 2) {
#pragma GCC unroll 16
      for (int k = 0; k < 16; ++k)
        if ((k & h) == 0) butterfly(v[k], v[k + h]);
    }
#pragma GCC unroll 16
    for (int k = 0; k < 16; ++k) _mm512_storeu_pd(y + b + 8 * k, v[k]);
  }
}

// K stages a, 2a, ..., 2^(K-1) a in place over y[begin..end), a >= 8. The lanes of a vector
// may start anywhere inside a row of a values, so the vectors start on cache-line boundaries:
// a vector straddling two lines costs both. The s values before the first boundary of a row and
// the 8 - s after its last one go through masked stores of the row's first and last vector.
template <int K>
SIGMEX_AVX512 void stage_group(double* y, long a, long begin, long end) {
  const long s = static_cast<long>((0 - reinterpret_cast<std::uintptr_t>(y + begin) / 8) & 7);
  const __mmask8 head = static_cast<__mmask8>((1u << s) - 1);
  for (long b = begin; b < end; b += (1L << K) * a) {
    double* p = y + b;
    if (s != 0) group<K>(p, a, p, a, head);
    for (long i = s; i + 8 <= a; i += 8) group<K>(p + i, a, p + i, a);
    if (s != 0) group<K>(p + a - 8, a, p + a - 8, a, static_cast<__mmask8>(~head));
  }
}

// Stages a = from, 2 from, ... below `to`, four per sweep over y[begin..end).
SIGMEX_AVX512 void stages(double* y, long from, long to, long begin, long end) {
  long a = from;
  for (; a * 16 <= to; a *= 16) stage_group<4>(y, a, begin, end);
  if (a * 8 == to) stage_group<3>(y, a, begin, end);
  if (a * 4 == to) stage_group<2>(y, a, begin, end);
  if (a * 2 == to) stage_group<1>(y, a, begin, end);
}

// Blocks of kInner values fit the first-level cache, of kMiddle the second, of kOuter the
// third; a stage below a block's size never leaves the block, so each block runs those stages
// to the end before the next block starts.
constexpr long kInner = 2048;
constexpr long kMiddle = 32768;
constexpr long kOuter = 262144;

}  // namespace

SIGMEX_AVX512 void walsh_hadamard_avx512(double* y, const double* x, int n) {
  const long size = n;
  const long outer = size < kOuter ? size : kOuter;
  const long middle = outer < kMiddle ? outer : kMiddle;
  const long inner = middle < kInner ? middle : kInner;
  for (long o = 0; o < size; o += outer) {
    for (long m = o; m < o + outer; m += middle) {
      for (long b = m; b < m + middle; b += inner) {
        first_seven(y, x, b, b + inner);
        stages(y, 128, inner, b, b + inner);
      }
      stages(y, inner, middle, m, m + middle);
    }
    stages(y, middle, outer, o, o + outer);
  }
  stages(y, outer, size, 0, size);
}

}  // namespace sigmex::detail
