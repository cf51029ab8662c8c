// Four split-array butterflies per AVX2 step; see dct4_runs.h.
#include <immintrin.h>

#include "dct4_runs.h"

namespace sigmex::trig_detail {

namespace {
__attribute__((target("avx2"))) inline void step(double* ar, double* ai, double* br, double* bi,
                                                  const double* pwr, const double* pwi) {
  const __m256d wr = _mm256_loadu_pd(pwr), wi = _mm256_loadu_pd(pwi);
  const __m256d vbr = _mm256_loadu_pd(br), vbi = _mm256_loadu_pd(bi);
  const __m256d tr = _mm256_sub_pd(_mm256_mul_pd(wr, vbr), _mm256_mul_pd(wi, vbi));
  const __m256d ti = _mm256_add_pd(_mm256_mul_pd(wr, vbi), _mm256_mul_pd(wi, vbr));
  const __m256d var = _mm256_loadu_pd(ar), vai = _mm256_loadu_pd(ai);
  _mm256_storeu_pd(br, _mm256_sub_pd(var, tr));
  _mm256_storeu_pd(bi, _mm256_sub_pd(vai, ti));
  _mm256_storeu_pd(ar, _mm256_add_pd(var, tr));
  _mm256_storeu_pd(ai, _mm256_add_pd(vai, ti));
}

__attribute__((target("avx2"))) inline void bfly(__m256d& ar, __m256d& ai, __m256d& br, __m256d& bi, __m256d wr, __m256d wi) {
  const __m256d tr = _mm256_sub_pd(_mm256_mul_pd(wr, br), _mm256_mul_pd(wi, bi));
  const __m256d ti = _mm256_add_pd(_mm256_mul_pd(wr, bi), _mm256_mul_pd(wi, br));
  br = _mm256_sub_pd(ar, tr);
  bi = _mm256_sub_pd(ai, ti);
  ar = _mm256_add_pd(ar, tr);
  ai = _mm256_add_pd(ai, ti);
}
}  // namespace

__attribute__((target("avx2"))) std::int64_t split_quad_avx2(const SplitQuad& q, std::int64_t count) {
  std::int64_t t = 0;
  for (; t + 3 < count; t += 4) {
    __m256d r[4], i[4];
    for (int j = 0; j < 4; ++j) {
      r[j] = _mm256_loadu_pd(q.re[j] + t);
      i[j] = _mm256_loadu_pd(q.im[j] + t);
    }
    const __m256d w0r = _mm256_loadu_pd(q.wr[0] + t), w0i = _mm256_loadu_pd(q.wi[0] + t);
    bfly(r[0], i[0], r[1], i[1], w0r, w0i);
    bfly(r[2], i[2], r[3], i[3], w0r, w0i);
    bfly(r[0], i[0], r[2], i[2], _mm256_loadu_pd(q.wr[1] + t), _mm256_loadu_pd(q.wi[1] + t));
    bfly(r[1], i[1], r[3], i[3], _mm256_loadu_pd(q.wr[2] + t), _mm256_loadu_pd(q.wi[2] + t));
    for (int j = 0; j < 4; ++j) {
      _mm256_storeu_pd(q.re[j] + t, r[j]);
      _mm256_storeu_pd(q.im[j] + t, i[j]);
    }
  }
  return t;
}

__attribute__((target("avx2"))) std::int64_t split_run_avx2(const SplitRun& r, std::int64_t count) {
  std::int64_t t = 0;
  for (; t + 3 < count; t += 4) step(r.ar + t, r.ai + t, r.br + t, r.bi + t, r.wr + t, r.wi + t);
  return t;
}

__attribute__((target("avx2"))) void split_pass_avx2(double* re, double* im, std::int64_t len,
                                                std::int64_t h, const double* wr, const double* wi) {
  for (std::int64_t i = 0; i < len; i += 2 * h)
    for (std::int64_t t = 0; t < h; t += 4) step(re + i + t, im + i + t, re + i + h + t, im + i + h + t, wr + t, wi + t);
}

__attribute__((target("avx2"))) void split_pass_pair_avx2(double* re, double* im, std::int64_t len,
                                                          std::int64_t h, const double* w0r, const double* w0i,
                                                          const double* w1r, const double* w1i) {
  for (std::int64_t i = 0; i < len; i += 4 * h) {
    double* r = re + i;
    double* m = im + i;
    split_quad_avx2({{r, r + h, r + 2 * h, r + 3 * h}, {m, m + h, m + 2 * h, m + 3 * h}, {w0r, w1r, w1r + h}, {w0i, w1i, w1i + h}}, h);
  }
}

}  // namespace sigmex::trig_detail
