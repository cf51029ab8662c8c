// Four elements per vector; every lane computes what the scalar loop computes for it.
#include "../simd/target.h"
#if SIGMEX_SIMD_X86
#include <immintrin.h>

#include "l1_ball_avx2.h"

namespace sigmex::detail {

// Both candidate results are formed in every lane and the comparisons pick one, so each lane
// keeps the scalar branch's value.
SIGMEX_AVX2 int soft_threshold_avx2(double* x, const double* v, int n, double lambda) {
  const __m256d up = _mm256_set1_pd(lambda), down = _mm256_set1_pd(-lambda);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m256d a = _mm256_loadu_pd(v + i);
    const __m256d above = _mm256_cmp_pd(a, up, _CMP_GT_OQ);
    const __m256d below = _mm256_cmp_pd(a, down, _CMP_LT_OQ);
    const __m256d low = _mm256_and_pd(below, _mm256_add_pd(a, up));
    _mm256_storeu_pd(x + i, _mm256_blendv_pd(low, _mm256_sub_pd(a, up), above));
  }
  return i;
}

SIGMEX_AVX2 int count_not_above_avx2(const double* w, int n, double t, int* count) {
  const __m256d tv = _mm256_set1_pd(t);
  int i = 0, c = 0;
  for (; i + 4 <= n; i += 4)
    c += __builtin_popcount(
        static_cast<unsigned>(_mm256_movemask_pd(_mm256_cmp_pd(_mm256_loadu_pd(w + i), tv, _CMP_LE_OQ))));
  *count += c;
  return i;
}

}  // namespace sigmex::detail

#endif  // SIGMEX_SIMD_X86
