// AVX-512 path of the Walsh-Hadamard transform. A vector holds eight neighbouring values: the
// three lowest stages pair lanes inside a vector, every higher stage pairs whole vectors. Each
// butterfly still computes t + u and t - u from the values the previous stage left, so running
// several stages on a group of vectors before storing it changes no bit.
#include "../simd/target.h"
#if SIGMEX_SIMD_X86
#include <immintrin.h>

#include <cstdint>

#include "walsh_hadamard_avx512.h"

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

// Stages 1 to 64 on the 128 values from x, into v.
SIGMEX_AVX512_INLINE inline void seven_stages(__m512d (&v)[16], const double* x) {
#pragma GCC unroll 16
  for (int k = 0; k < 16; ++k) v[k] = lanes_4(lanes_2(lanes_1(_mm512_loadu_pd(x + 8 * k))));
#pragma GCC unroll 4
  for (int h = 1; h < 16; h *= 2) {
#pragma GCC unroll 16
    for (int k = 0; k < 16; ++k)
      if ((k & h) == 0) butterfly(v[k], v[k + h]);
  }
}

// Stages 1 to 64, from x into y, over blocks of 128 values. The lanes of a vector must be eight
// values from a multiple of eight, so when y is not on a cache-line boundary and `join` is set,
// each store joins the end of one vector to the start of the next: no store straddles two
// lines. That pays where the stores leave the first-level cache, and costs where they do not.
SIGMEX_AVX512 void first_seven(double* y, const double* x, long begin, long end, bool join) {
  __m512d v[16];
  const unsigned m = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(y + begin) / 8) & 7;
  if (m == 0 || !join) {
    for (long b = begin; b < end; b += 128) {
      seven_stages(v, x + b);
#pragma GCC unroll 16
      for (int k = 0; k < 16; ++k) _mm512_storeu_pd(y + b + 8 * k, v[k]);
    }
    return;
  }
  // Lane l of a store at y + b + 8k - m is lane l + 8 - m of v[k - 1] for l < m, lane l - m of v[k]
  // otherwise.
  const __m512i lanes = _mm512_add_epi64(_mm512_set_epi64(7, 6, 5, 4, 3, 2, 1, 0),
                                         _mm512_set1_epi64(static_cast<long long>(8 - m)));
  const __mmask8 before = static_cast<__mmask8>((1u << m) - 1);
  __m512d last = _mm512_setzero_pd();
  for (long b = begin; b < end; b += 128) {
    seven_stages(v, x + b);
    double* q = y + b - m;
    if (b == begin)
      _mm512_mask_storeu_pd(q, static_cast<__mmask8>(~before),
                            _mm512_permutex2var_pd(last, lanes, v[0]));
    else
      _mm512_storeu_pd(q, _mm512_permutex2var_pd(last, lanes, v[0]));
#pragma GCC unroll 15
    for (int k = 1; k < 16; ++k)
      _mm512_storeu_pd(q + 8 * k, _mm512_permutex2var_pd(v[k - 1], lanes, v[k]));
    last = v[15];
  }
  _mm512_mask_storeu_pd(y + end - m, before, _mm512_permutex2var_pd(last, lanes, last));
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

// Stages a = from, 2 from, ... below `to` over y[begin..end), as few sweeps as the registers
// allow: sixteen rows a page or more apart would share one set of the first-level cache and
// evict each other before they are stored, so those sweeps take eight rows.
SIGMEX_AVX512 void stages(double* y, long from, long to, long begin, long end) {
  long a = from;
  while (a < to) {
    int left = 0;
    for (long s = a; s < to; s *= 2) ++left;
    const int widest = a < 512 ? 4 : 3;
    switch (left < widest ? left : widest) {
      case 1:
        stage_group<1>(y, a, begin, end);
        a *= 2;
        break;
      case 2:
        stage_group<2>(y, a, begin, end);
        a *= 4;
        break;
      case 3:
        stage_group<3>(y, a, begin, end);
        a *= 8;
        break;
      default:
        stage_group<4>(y, a, begin, end);
        a *= 16;
        break;
    }
  }
}

// Blocks of kInner values fit the first-level cache, of kMiddle the second; a stage below a
// block's size never leaves the block, so each block runs those stages to the end before the
// next block starts. Above the second-level blocks, the outer blocks leave three stages, one
// sweep, to run over the whole array: memory sees the data twice.
constexpr long kInner = 2048;
constexpr long kMiddle = 65536;

}  // namespace

SIGMEX_AVX512 void walsh_hadamard_avx512(double* y, const double* x, int n) {
  const long size = n;
  const long middle = size < kMiddle ? size : kMiddle;
  const long inner = middle < kInner ? middle : kInner;
  const long outer = size / 8 > middle ? size / 8 : size;
  for (long o = 0; o < size; o += outer) {
    for (long m = o; m < o + outer; m += middle) {
      for (long b = m; b < m + middle; b += inner) {
        first_seven(y, x, b, b + inner, size > kMiddle);
        stages(y, 128, inner, b, b + inner);
      }
      stages(y, inner, middle, m, m + middle);
    }
    stages(y, middle, outer, o, o + outer);
  }
  stages(y, outer, size, 0, size);
}

}  // namespace sigmex::detail

#endif  // SIGMEX_SIMD_X86
