// Four elements per vector, each lane the scalar loop's operations in the scalar loop's order.
// Square root and division are correctly rounded in both, so the bits agree.
#include <immintrin.h>

#include "pointwise_avx2.h"

#define SIGMEX_AVX2 __attribute__((target("avx2")))

namespace sigmex::detail {
namespace {
struct Pair {
  __m256d p, q;
};

SIGMEX_AVX2 inline Pair sums(const FieldPlanes& f, int k) {
  return {_mm256_add_pd(_mm256_loadu_pd(f.a1 + k), _mm256_loadu_pd(f.a3 + k)),
          _mm256_add_pd(_mm256_loadu_pd(f.a2 + k), _mm256_loadu_pd(f.a4 + k))};
}

SIGMEX_AVX2 inline __m256d square(__m256d a) { return _mm256_mul_pd(a, a); }

SIGMEX_AVX2 inline __m256d real_length(const Pair& r) {
  return _mm256_sqrt_pd(_mm256_add_pd(square(r.p), square(r.q)));
}

SIGMEX_AVX2 inline __m256d complex_length(const Pair& r, const Pair& i) {
  return _mm256_sqrt_pd(_mm256_add_pd(
      _mm256_add_pd(_mm256_add_pd(square(r.p), square(i.p)), square(r.q)), square(i.q)));
}
}  // namespace

// Lanes where s >= c are cleared to +0 after the product; the factor computed there is
// never used, so its division by a zero length is harmless.
SIGMEX_AVX2 int isotropic_shrink_avx2(int count, FieldPlanes re, const FieldPlanes* im, double s,
                                      double* w1r, double* w2r, double* w1i, double* w2i) {
  const __m256d sv = _mm256_set1_pd(s);
  int k = 0;
  if (im == nullptr) {
    for (; k + 4 <= count; k += 4) {
      const Pair r = sums(re, k);
      const __m256d c = real_length(r);
      const __m256d zero = _mm256_cmp_pd(sv, c, _CMP_GE_OQ);
      const __m256d f = _mm256_div_pd(_mm256_sub_pd(c, sv), c);
      _mm256_storeu_pd(w1r + k, _mm256_andnot_pd(zero, _mm256_mul_pd(f, r.p)));
      _mm256_storeu_pd(w2r + k, _mm256_andnot_pd(zero, _mm256_mul_pd(f, r.q)));
    }
    return k;
  }
  for (; k + 4 <= count; k += 4) {
    const Pair r = sums(re, k), i = sums(*im, k);
    const __m256d c = complex_length(r, i);
    const __m256d zero = _mm256_cmp_pd(sv, c, _CMP_GE_OQ);
    const __m256d f = _mm256_div_pd(_mm256_sub_pd(c, sv), c);
    _mm256_storeu_pd(w1r + k, _mm256_andnot_pd(zero, _mm256_mul_pd(f, r.p)));
    _mm256_storeu_pd(w2r + k, _mm256_andnot_pd(zero, _mm256_mul_pd(f, r.q)));
    _mm256_storeu_pd(w1i + k, _mm256_andnot_pd(zero, _mm256_mul_pd(f, i.p)));
    _mm256_storeu_pd(w2i + k, _mm256_andnot_pd(zero, _mm256_mul_pd(f, i.q)));
  }
  return k;
}

SIGMEX_AVX2 int pair_magnitude_avx2(int count, FieldPlanes re, const FieldPlanes* im, double* v) {
  int k = 0;
  if (im == nullptr) {
    for (; k + 4 <= count; k += 4) _mm256_storeu_pd(v + k, real_length(sums(re, k)));
    return k;
  }
  for (; k + 4 <= count; k += 4) _mm256_storeu_pd(v + k, complex_length(sums(re, k), sums(*im, k)));
  return k;
}

}  // namespace sigmex::detail
