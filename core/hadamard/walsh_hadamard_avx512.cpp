// The Walsh-Hadamard transform at Avx512's width. The butterflies are the common ones of
// walsh_hadamard_lanes.h; only the stores differ, kept here: every vector is stored on a
// cache-line boundary, which AVX-512's masked stores and two-source permutes make cheap. A
// vector straddling two lines costs both.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_X86
#include <cstdint>

SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX512)
#include "walsh_hadamard_lanes.h"

namespace sigmex::detail {

template <>
struct HadamardRows<simd::Avx512> {
  using S = simd::Avx512;
  using V = S::V;

  // The 2^K vectors v to dst[k * stride], only the lanes of `keep`.
  template <int K>
  static void store_masked(double* dst, long stride, const V (&v)[1 << K], __mmask8 keep) {
#pragma GCC unroll 16
    for (int k = 0; k < (1 << K); ++k) _mm512_mask_storeu_pd(dst + k * stride, keep, v[k].v);
  }

  // Stages 1 to 64, from x into y, over blocks of 128 values. The lanes of a vector must be
  // eight values from a multiple of eight, so when y is not on a cache-line boundary and `join`
  // is set, each store joins the end of one vector to the start of the next: no store
  // straddles two lines. That pays where the stores leave the first-level cache, and costs
  // where they do not.
  SIGMEX_LOOP_ALIGN static void first(double* y, const double* x, long begin, long end, bool join) {
    const unsigned m = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(y + begin) / 8) & 7;
    if (m == 0 || !join) return hadamard_lanes::first_blocks<S>(y, x, begin, end);
    V v[16];
    // Lane l of a store at y + b + 8k - m is lane l + 8 - m of v[k - 1] for l < m, lane l - m
    // of v[k] otherwise.
    const __m512i lanes = _mm512_add_epi64(_mm512_set_epi64(7, 6, 5, 4, 3, 2, 1, 0),
                                           _mm512_set1_epi64(static_cast<long long>(8 - m)));
    const __mmask8 before = static_cast<__mmask8>((1u << m) - 1);
    __m512d last = _mm512_setzero_pd();
    for (long b = begin; b < end; b += 128) {
      hadamard_lanes::first_stages<S>(v, x + b);
      double* q = y + b - m;
      if (b == begin)
        _mm512_mask_storeu_pd(q, static_cast<__mmask8>(~before),
                              _mm512_permutex2var_pd(last, lanes, v[0].v));
      else
        _mm512_storeu_pd(q, _mm512_permutex2var_pd(last, lanes, v[0].v));
#pragma GCC unroll 15
      for (int k = 1; k < 16; ++k)
        _mm512_storeu_pd(q + 8 * k, _mm512_permutex2var_pd(v[k - 1].v, lanes, v[k].v));
      last = v[15].v;
    }
    _mm512_mask_storeu_pd(y + end - m, before, _mm512_permutex2var_pd(last, lanes, last));
  }

  // K stages a, 2a, ..., 2^(K-1) a in place over y[begin..end), a >= 128. A row's vectors
  // start on cache-line boundaries: the s values before the first boundary of a row and the
  // 8 - s after its last one go through masked stores of the row's first and last vector.
  template <int K>
  SIGMEX_LOOP_ALIGN static void stage_group(double* y, long a, long begin, long end) {
    const long s = static_cast<long>((0 - reinterpret_cast<std::uintptr_t>(y + begin) / 8) & 7);
    const __mmask8 head = static_cast<__mmask8>((1u << s) - 1);
    V v[1 << K];
    for (long b = begin; b < end; b += (1L << K) * a) {
      double* p = y + b;
      if (s != 0) {
        hadamard_lanes::group<S, K>(v, p, a);
        store_masked<K>(p, a, v, head);
      }
      hadamard_lanes::group_rows<S, K>(p, a, s, a);
      if (s != 0) {
        hadamard_lanes::group<S, K>(v, p + a - 8, a);
        store_masked<K>(p + a - 8, a, v, static_cast<__mmask8>(~head));
      }
    }
  }
};

template struct HadamardLoops<simd::Avx512>;

}  // namespace sigmex::detail

SIGMEX_END_TARGET
#endif
