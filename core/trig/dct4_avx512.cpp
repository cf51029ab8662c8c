// Eight split-array butterflies per AVX-512 step; see dct4_runs.h.
#include <immintrin.h>

#include "dct4_runs.h"

namespace sigmex::trig_detail {

__attribute__((target("avx512f"))) std::int64_t split_run_avx512(const SplitRun& r, std::int64_t count) {
  std::int64_t t = 0;
  for (; t + 7 < count; t += 8) {
    const __m512d wr = _mm512_loadu_pd(r.wr + t), wi = _mm512_loadu_pd(r.wi + t);
    const __m512d br = _mm512_loadu_pd(r.br + t), bi = _mm512_loadu_pd(r.bi + t);
    const __m512d tr = _mm512_sub_pd(_mm512_mul_pd(wr, br), _mm512_mul_pd(wi, bi));
    const __m512d ti = _mm512_add_pd(_mm512_mul_pd(wr, bi), _mm512_mul_pd(wi, br));
    const __m512d ar = _mm512_loadu_pd(r.ar + t), ai = _mm512_loadu_pd(r.ai + t);
    _mm512_storeu_pd(r.br + t, _mm512_sub_pd(ar, tr));
    _mm512_storeu_pd(r.bi + t, _mm512_sub_pd(ai, ti));
    _mm512_storeu_pd(r.ar + t, _mm512_add_pd(ar, tr));
    _mm512_storeu_pd(r.ai + t, _mm512_add_pd(ai, ti));
  }
  return t;
}

}  // namespace sigmex::trig_detail
