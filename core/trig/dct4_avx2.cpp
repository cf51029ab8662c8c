// Four split-array butterflies per AVX2 step; see dct4_runs.h.
#include <immintrin.h>

#include "dct4_runs.h"

namespace sigmex::trig_detail {

__attribute__((target("avx2"))) std::int64_t split_run_avx2(const SplitRun& r, std::int64_t count) {
  std::int64_t t = 0;
  for (; t + 3 < count; t += 4) {
    const __m256d wr = _mm256_loadu_pd(r.wr + t), wi = _mm256_loadu_pd(r.wi + t);
    const __m256d br = _mm256_loadu_pd(r.br + t), bi = _mm256_loadu_pd(r.bi + t);
    const __m256d tr = _mm256_sub_pd(_mm256_mul_pd(wr, br), _mm256_mul_pd(wi, bi));
    const __m256d ti = _mm256_add_pd(_mm256_mul_pd(wr, bi), _mm256_mul_pd(wi, br));
    const __m256d ar = _mm256_loadu_pd(r.ar + t), ai = _mm256_loadu_pd(r.ai + t);
    _mm256_storeu_pd(r.br + t, _mm256_sub_pd(ar, tr));
    _mm256_storeu_pd(r.bi + t, _mm256_sub_pd(ai, ti));
    _mm256_storeu_pd(r.ar + t, _mm256_add_pd(ar, tr));
    _mm256_storeu_pd(r.ai + t, _mm256_add_pd(ai, ti));
  }
  return t;
}

}  // namespace sigmex::trig_detail
