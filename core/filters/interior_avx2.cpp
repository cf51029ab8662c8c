// AVX2 interiors: each vector lane is one output, so every output's taps are still added one
// at a time in ascending order, exactly as the scalar loop does (no fused multiply-add).
#include <immintrin.h>

#include "interior.h"

#define SIGMEX_AVX2 __attribute__((target("avx2")))

namespace sigmex::detail {
namespace {
// Stores (e0, o0, e1, o1, e2, o2, e3, o3) at y.
SIGMEX_AVX2 inline void store_interleaved(double* y, __m256d e, __m256d o) {
  const __m256d lo = _mm256_unpacklo_pd(e, o), hi = _mm256_unpackhi_pd(e, o);
  _mm256_storeu_pd(y, _mm256_permute2f128_pd(lo, hi, 0x20));
  _mm256_storeu_pd(y + 4, _mm256_permute2f128_pd(lo, hi, 0x31));
}

// Lanes (p[0], p[4], p[2], p[6]) and (p[1], p[5], p[3], p[7]): the samples of two neighbouring
// taps for the outputs in the order (0, 2, 1, 3). The accumulators keep that order, which needs
// only in-lane shuffles per tap, and are put back in order once, before the store.
SIGMEX_AVX2 inline void split_lanes(const double* p, __m256d& first, __m256d& second) {
  const __m256d lo = _mm256_loadu_pd(p), hi = _mm256_loadu_pd(p + 4);
  first = _mm256_unpacklo_pd(lo, hi);
  second = _mm256_unpackhi_pd(lo, hi);
}

SIGMEX_AVX2 inline __m256d in_order(__m256d a) { return _mm256_permute4x64_pd(a, 0xD8); }

SIGMEX_AVX2 inline __m256d add_tap(__m256d acc, const double* f, __m256d samples) {
  return _mm256_add_pd(acc, _mm256_mul_pd(_mm256_broadcast_sd(f), samples));
}
}  // namespace

// Blocks of eight outputs. The stride-two loads read one value past the block's last sample,
// so a block must not end at the interior's last output.
SIGMEX_AVX2 int decimate_coarse_avx2(const double* x, const double* h, int L, double* y, int begin,
                                     int end) {
  int i = begin;
  for (; i + 8 < end; i += 8) {
    __m256d a0 = _mm256_setzero_pd(), a1 = _mm256_setzero_pd();
    const double* xp = x + 2 * i;
    int k = 0;
    for (; k + 2 <= L; k += 2) {
      // Taps k and k + 1 read x[2i + k] and x[2i + k + 1]: one pair of loads serves both.
      __m256d e0, o0, e1, o1;
      split_lanes(xp + k, e0, o0);
      split_lanes(xp + k + 8, e1, o1);
      a0 = add_tap(a0, h + k, e0);
      a1 = add_tap(a1, h + k, e1);
      a0 = add_tap(a0, h + k + 1, o0);
      a1 = add_tap(a1, h + k + 1, o1);
    }
    if (k < L) {
      __m256d e0, o0, e1, o1;
      split_lanes(xp + k, e0, o0);
      split_lanes(xp + k + 8, e1, o1);
      a0 = add_tap(a0, h + k, e0);
      a1 = add_tap(a1, h + k, e1);
    }
    _mm256_storeu_pd(y + i, in_order(a0));
    _mm256_storeu_pd(y + i + 4, in_order(a1));
  }
  return i;
}

SIGMEX_AVX2 int decimate_detail_avx2(const double* x, const double* g, int L, double* y, int begin,
                                     int end) {
  int i = begin;
  for (; i + 8 < end; i += 8) {
    __m256d a0 = _mm256_setzero_pd(), a1 = _mm256_setzero_pd();
    const double* xp = x + 2 * i + 1;
    int k = 0;
    for (; k + 2 <= L; k += 2) {
      // Tap k reads x[2i + 1 - k], tap k + 1 the sample before it.
      __m256d e0, o0, e1, o1;
      split_lanes(xp - k - 1, e0, o0);
      split_lanes(xp - k - 1 + 8, e1, o1);
      a0 = add_tap(a0, g + k, o0);
      a1 = add_tap(a1, g + k, o1);
      a0 = add_tap(a0, g + k + 1, e0);
      a1 = add_tap(a1, g + k + 1, e1);
    }
    if (k < L) {
      __m256d e0, o0, e1, o1;
      split_lanes(xp - k, e0, o0);
      split_lanes(xp - k + 8, e1, o1);
      a0 = add_tap(a0, g + k, e0);
      a1 = add_tap(a1, g + k, e1);
    }
    _mm256_storeu_pd(y + i, in_order(a0));
    _mm256_storeu_pd(y + i + 4, in_order(a1));
  }
  return i;
}

// Blocks of four coefficients, eight outputs.
SIGMEX_AVX2 int expand_coarse_avx2(const double* x, const double* h, int L, double* y, int begin,
                                   int end) {
  const int even = (L + 1) / 2, odd = L / 2;
  int i = begin;
  for (; i + 4 <= end; i += 4) {
    __m256d e = _mm256_setzero_pd(), o = _mm256_setzero_pd();
    for (int k = 0; k < even; ++k)
      e = _mm256_add_pd(e, _mm256_mul_pd(_mm256_broadcast_sd(h + 2 * k), _mm256_loadu_pd(x + i - k)));
    for (int k = 0; k < odd; ++k)
      o = _mm256_add_pd(o, _mm256_mul_pd(_mm256_broadcast_sd(h + 2 * k + 1), _mm256_loadu_pd(x + i - k)));
    store_interleaved(y + 2 * i, e, o);
  }
  return i;
}

SIGMEX_AVX2 int expand_detail_avx2(const double* x, const double* g, int L, double* y, int begin,
                                   int end) {
  const int even = (L + 1) / 2, odd = L / 2;
  int i = begin;
  for (; i + 4 <= end; i += 4) {
    __m256d e = _mm256_setzero_pd(), o = _mm256_setzero_pd();
    for (int k = 0; k < odd; ++k)
      e = _mm256_add_pd(e, _mm256_mul_pd(_mm256_broadcast_sd(g + 2 * k + 1), _mm256_loadu_pd(x + i + k)));
    for (int k = 0; k < even; ++k)
      o = _mm256_add_pd(o, _mm256_mul_pd(_mm256_broadcast_sd(g + 2 * k), _mm256_loadu_pd(x + i + k)));
    store_interleaved(y + 2 * i, e, o);
  }
  return i;
}

namespace {
// expand_join's interior for a filter length known at compile time: the taps live in
// registers, and the sums for the even and the odd outputs share one load per sample.
template <int L>
SIGMEX_AVX2 int join_fixed(const double* c, const double* d, const double* h, const double* g,
                           double* y, int begin, int end) {
  constexpr int even = (L + 1) / 2, odd = L / 2;
  __m256d he[even], ho[odd + 1], ge[even], go[odd + 1];
  for (int k = 0; k < even; ++k) he[k] = _mm256_broadcast_sd(h + 2 * k), ge[k] = _mm256_broadcast_sd(g + 2 * k);
  for (int k = 0; k < odd; ++k) ho[k] = _mm256_broadcast_sd(h + 2 * k + 1), go[k] = _mm256_broadcast_sd(g + 2 * k + 1);
  int i = begin;
  for (; i + 4 <= end; i += 4) {
    __m256d cv[even], dv[even];
    for (int k = 0; k < even; ++k) cv[k] = _mm256_loadu_pd(c + i - k), dv[k] = _mm256_loadu_pd(d + i + k);
    __m256d ce = _mm256_setzero_pd(), co = _mm256_setzero_pd();
    __m256d de = _mm256_setzero_pd(), dd = _mm256_setzero_pd();
    for (int k = 0; k < even; ++k) ce = _mm256_add_pd(ce, _mm256_mul_pd(he[k], cv[k]));
    for (int k = 0; k < odd; ++k) co = _mm256_add_pd(co, _mm256_mul_pd(ho[k], cv[k]));
    for (int k = 0; k < odd; ++k) de = _mm256_add_pd(de, _mm256_mul_pd(go[k], dv[k]));
    for (int k = 0; k < even; ++k) dd = _mm256_add_pd(dd, _mm256_mul_pd(ge[k], dv[k]));
    store_interleaved(y + 2 * i, _mm256_add_pd(de, ce), _mm256_add_pd(dd, co));
  }
  return i;
}
}  // namespace

SIGMEX_AVX2 int expand_join_avx2(const double* c, const double* d, const double* h, const double* g,
                                 int L, double* y, int begin, int end) {
  switch (L) {
    case 2: return join_fixed<2>(c, d, h, g, y, begin, end);
    case 4: return join_fixed<4>(c, d, h, g, y, begin, end);
    case 6: return join_fixed<6>(c, d, h, g, y, begin, end);
    case 8: return join_fixed<8>(c, d, h, g, y, begin, end);
    case 10: return join_fixed<10>(c, d, h, g, y, begin, end);
    case 12: return join_fixed<12>(c, d, h, g, y, begin, end);
    case 16: return join_fixed<16>(c, d, h, g, y, begin, end);
    case 20: return join_fixed<20>(c, d, h, g, y, begin, end);
    default: break;
  }
  const int even = (L + 1) / 2, odd = L / 2;
  int i = begin;
  for (; i + 4 <= end; i += 4) {
    __m256d ce = _mm256_setzero_pd(), co = _mm256_setzero_pd();
    __m256d de = _mm256_setzero_pd(), dd = _mm256_setzero_pd();
    for (int k = 0; k < even; ++k)
      ce = _mm256_add_pd(ce, _mm256_mul_pd(_mm256_broadcast_sd(h + 2 * k), _mm256_loadu_pd(c + i - k)));
    for (int k = 0; k < odd; ++k)
      co = _mm256_add_pd(co, _mm256_mul_pd(_mm256_broadcast_sd(h + 2 * k + 1), _mm256_loadu_pd(c + i - k)));
    for (int k = 0; k < odd; ++k)
      de = _mm256_add_pd(de, _mm256_mul_pd(_mm256_broadcast_sd(g + 2 * k + 1), _mm256_loadu_pd(d + i + k)));
    for (int k = 0; k < even; ++k)
      dd = _mm256_add_pd(dd, _mm256_mul_pd(_mm256_broadcast_sd(g + 2 * k), _mm256_loadu_pd(d + i + k)));
    store_interleaved(y + 2 * i, _mm256_add_pd(de, ce), _mm256_add_pd(dd, co));
  }
  return i;
}

}  // namespace sigmex::detail
