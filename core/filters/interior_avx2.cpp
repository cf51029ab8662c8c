// AVX2 interiors: each vector lane is one output, so every output's taps are still added one
// at a time in ascending order, exactly as the scalar loop does (no fused multiply-add).
#include <immintrin.h>

#include "interior.h"

#define SIGMEX_AVX2 __attribute__((target("avx2")))

namespace sigmex::detail {
namespace {
// Lanes p[0], p[2], p[4], p[6].
SIGMEX_AVX2 inline __m256d even_lanes(const double* p) {
  const __m256d lo = _mm256_loadu_pd(p), hi = _mm256_loadu_pd(p + 4);
  return _mm256_permute4x64_pd(_mm256_unpacklo_pd(lo, hi), 0xD8);
}

// Stores (e0, o0, e1, o1, e2, o2, e3, o3) at y.
SIGMEX_AVX2 inline void store_interleaved(double* y, __m256d e, __m256d o) {
  const __m256d lo = _mm256_unpacklo_pd(e, o), hi = _mm256_unpackhi_pd(e, o);
  _mm256_storeu_pd(y, _mm256_permute2f128_pd(lo, hi, 0x20));
  _mm256_storeu_pd(y + 4, _mm256_permute2f128_pd(lo, hi, 0x31));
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
    for (int k = 0; k < L; ++k) {
      const __m256d hk = _mm256_broadcast_sd(h + k);
      a0 = _mm256_add_pd(a0, _mm256_mul_pd(hk, even_lanes(xp + k)));
      a1 = _mm256_add_pd(a1, _mm256_mul_pd(hk, even_lanes(xp + k + 8)));
    }
    _mm256_storeu_pd(y + i, a0);
    _mm256_storeu_pd(y + i + 4, a1);
  }
  return i;
}

SIGMEX_AVX2 int decimate_detail_avx2(const double* x, const double* g, int L, double* y, int begin,
                                     int end) {
  int i = begin;
  for (; i + 8 < end; i += 8) {
    __m256d a0 = _mm256_setzero_pd(), a1 = _mm256_setzero_pd();
    const double* xp = x + 2 * i + 1;
    for (int k = 0; k < L; ++k) {
      const __m256d gk = _mm256_broadcast_sd(g + k);
      a0 = _mm256_add_pd(a0, _mm256_mul_pd(gk, even_lanes(xp - k)));
      a1 = _mm256_add_pd(a1, _mm256_mul_pd(gk, even_lanes(xp - k + 8)));
    }
    _mm256_storeu_pd(y + i, a0);
    _mm256_storeu_pd(y + i + 4, a1);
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

}  // namespace sigmex::detail
