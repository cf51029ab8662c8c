// Four rows per vector; each lane takes its terms in the scalar loop's order.
#include <immintrin.h>

#include "differences_avx2.h"

#define SIGMEX_AVX2 __attribute__((target("avx2")))

namespace sigmex::detail {

SIGMEX_AVX2 int gradient_column_avx2(const double* col, const double* next, int m, double* c1,
                                     double* c2) {
  int i = 0;
  // The bound is strict because c2 reads one row past the block, up to col[i + 4]. With m = 9 the
  // blocks at 0 and 4 run and 8 is returned; with m = 8 only the block at 0 runs.
  for (; i + 4 < m; i += 4) {
    const __m256d here = _mm256_loadu_pd(col + i);
    _mm256_storeu_pd(c1 + i, _mm256_sub_pd(_mm256_loadu_pd(next + i), here));
    _mm256_storeu_pd(c2 + i, _mm256_sub_pd(_mm256_loadu_pd(col + i + 1), here));
  }
  return i;
}

SIGMEX_AVX2 int divergence_column_avx2(const double* q1, const double* q3, const double* p1,
                                       const double* p2, const double* p3, const double* p4, int m,
                                       double s, double* out) {
  const __m256d sv = _mm256_set1_pd(s);
  int i = 1;
  // Row 0 is left out because p2 and p4 are read at i - 1. Nothing past i + 3 is read, so a block
  // may end exactly at m: m = 9 gives rows 1..4 and 5..8.
  for (; i + 4 <= m; i += 4) {
    __m256d t = _mm256_sub_pd(_mm256_loadu_pd(q1 + i), _mm256_loadu_pd(q3 + i));
    t = _mm256_sub_pd(t, _mm256_loadu_pd(p1 + i));
    t = _mm256_add_pd(t, _mm256_loadu_pd(p3 + i));
    t = _mm256_add_pd(t, _mm256_loadu_pd(p2 + i - 1));
    t = _mm256_sub_pd(t, _mm256_loadu_pd(p4 + i - 1));
    t = _mm256_sub_pd(t, _mm256_loadu_pd(p2 + i));
    t = _mm256_add_pd(t, _mm256_loadu_pd(p4 + i));
    _mm256_storeu_pd(out + i, _mm256_mul_pd(t, sv));
  }
  return i;
}

}  // namespace sigmex::detail
