// AVX2 forms of the Hartley butterflies, the divisions by r2 and the DCT rotation pairs. Lanes
// run across independent butterflies (or pairs); the mirrored operands are loaded as a run and
// reversed, so every lane computes exactly the scalar expression.
#include "../simd/target.h"
#if SIGMEX_SIMD_X86
#include <immintrin.h>

#include "hartley_constants.h"
#include "hartley_loops.h"

namespace sigmex::trig_detail {
namespace {

SIGMEX_AVX2 inline __m256d reversed(__m256d v) { return _mm256_permute4x64_pd(v, 0x1B); }

// The four lanes x[p], x[p - 1], x[p - 2], x[p - 3].
SIGMEX_AVX2 inline __m256d load_down(const double* x, std::size_t p) {
  return reversed(_mm256_loadu_pd(x + p - 3));
}
SIGMEX_AVX2 inline void store_down(double* x, std::size_t p, __m256d v) {
  _mm256_storeu_pd(x + p - 3, reversed(v));
}

SIGMEX_AVX2 inline __m256d twiddles(const double* run, std::size_t k, std::size_t stride) {
  if (stride == 1) return _mm256_loadu_pd(run + k);
  return _mm256_set_pd(run[k + 3 * stride], run[k + 2 * stride], run[k + stride], run[k]);
}

// With Fused, the divisions general_butterflies describes for a result that stays in the
// block's first half, or goes to one of its quarters.
template <bool Fused>
SIGMEX_AVX2 inline __m256d half(__m256d v) {
  return Fused ? _mm256_div_pd(v, _mm256_set1_pd(kR2)) : v;
}
template <bool Fused>
SIGMEX_AVX2 inline __m256d quarter(__m256d v) {
  const __m256d r2 = _mm256_set1_pd(kR2);
  return Fused ? _mm256_div_pd(_mm256_div_pd(v, r2), r2) : v;
}

template <bool Fused>
SIGMEX_AVX2 std::size_t butterflies(double* x, std::size_t i, std::size_t q, std::size_t stride,
                                    const double* table, std::size_t f, std::size_t from) {
  const std::size_t t = q / 2;
  std::size_t j = from;
  for (; j + 3 < t; j += 4) {
    const std::size_t k = j * stride;
    const __m256d c1 = twiddles(table, k, stride), s1 = twiddles(table + f, k, stride);
    const __m256d c3 = twiddles(table + 2 * f, k, stride), s3 = twiddles(table + 3 * f, k, stride);
    const std::size_t p1 = i + j, p2 = i + q + j, p3 = i + 2 * q + j, p4 = i + 3 * q + j;
    const std::size_t p5 = i + q - j, p6 = i + 2 * q - j, p7 = i + 3 * q - j, p8 = i + 4 * q - j;
    const __m256d x1 = _mm256_loadu_pd(x + p1), x2 = _mm256_loadu_pd(x + p2);
    const __m256d x3 = _mm256_loadu_pd(x + p3), x4 = _mm256_loadu_pd(x + p4);
    const __m256d x5 = load_down(x, p5), x6 = load_down(x, p6);
    const __m256d x7 = load_down(x, p7), x8 = load_down(x, p8);
    const __m256d d13 = _mm256_sub_pd(x1, x3), d42 = _mm256_sub_pd(x4, x2);
    const __m256d u = _mm256_sub_pd(_mm256_add_pd(d13, x5), x7);
    const __m256d v = _mm256_add_pd(_mm256_sub_pd(d13, x5), x7);
    const __m256d w = _mm256_sub_pd(_mm256_add_pd(d42, x6), x8);
    const __m256d z = _mm256_add_pd(_mm256_sub_pd(d42, x6), x8);
    _mm256_storeu_pd(x + p1, half<Fused>(_mm256_add_pd(x1, x3)));
    _mm256_storeu_pd(x + p2, half<Fused>(_mm256_add_pd(x2, x4)));
    store_down(x, p5, half<Fused>(_mm256_add_pd(x5, x7)));
    store_down(x, p6, half<Fused>(_mm256_add_pd(x6, x8)));
    _mm256_storeu_pd(x + p3, quarter<Fused>(_mm256_add_pd(_mm256_mul_pd(u, c1), _mm256_mul_pd(w, s1))));
    store_down(x, p7, quarter<Fused>(_mm256_sub_pd(_mm256_mul_pd(u, s1), _mm256_mul_pd(w, c1))));
    _mm256_storeu_pd(x + p4, quarter<Fused>(_mm256_sub_pd(_mm256_mul_pd(v, c3), _mm256_mul_pd(z, s3))));
    store_down(x, p8, quarter<Fused>(_mm256_add_pd(_mm256_mul_pd(v, s3), _mm256_mul_pd(z, c3))));
  }
  return j;
}

}  // namespace

SIGMEX_AVX2 std::size_t general_butterflies_avx2(double* x, std::size_t i, std::size_t q,
                                                 std::size_t stride, const double* table,
                                                 std::size_t f, bool fused, std::size_t from) {
  return fused ? butterflies<true>(x, i, q, stride, table, f, from)
               : butterflies<false>(x, i, q, stride, table, f, from);
}

SIGMEX_AVX2 void divide_by_r2_avx2(double* x, std::size_t n) {
  const __m256d r2 = _mm256_set1_pd(kR2);
  for (std::size_t i = 0; i < n; i += 4) _mm256_storeu_pd(x + i, _mm256_div_pd(_mm256_loadu_pd(x + i), r2));
}

SIGMEX_AVX2 std::size_t rotate_pairs_avx2(const double* in, double* out, std::size_t n,
                                          const double* table, std::size_t from) {
  const std::size_t half = n / 2;
  const double* r = table + half;
  const double* s = table + n;
  std::size_t k = from;
  for (; k + 3 < half; k += 4) {
    const __m256d a = _mm256_loadu_pd(in + k), b = load_down(in, n - k);
    const __m256d rk = _mm256_loadu_pd(r + k), sk = _mm256_loadu_pd(s + k);
    _mm256_storeu_pd(out + k, _mm256_add_pd(_mm256_mul_pd(a, rk), _mm256_mul_pd(b, sk)));
    store_down(out, n - k, _mm256_sub_pd(_mm256_mul_pd(a, sk), _mm256_mul_pd(b, rk)));
  }
  return k;
}

}  // namespace sigmex::trig_detail

#endif  // SIGMEX_SIMD_X86
