// Eight split-array butterflies per AVX-512 step; see dct4_runs.h.
#include <immintrin.h>

#include "dct4_runs.h"

namespace sigmex::trig_detail {

namespace {
// One butterfly per lane for elements 0 to 7 at the given pointers. All six operands are loaded
// before the first store, so overwriting b cannot disturb the products. The loads and stores are
// the unaligned forms, so callers may pass any offset into the arrays.
__attribute__((target("avx512f"))) inline void step(double* ar, double* ai, double* br, double* bi,
                                                  const double* pwr, const double* pwi) {
  const __m512d wr = _mm512_loadu_pd(pwr), wi = _mm512_loadu_pd(pwi);
  const __m512d vbr = _mm512_loadu_pd(br), vbi = _mm512_loadu_pd(bi);
  const __m512d tr = _mm512_sub_pd(_mm512_mul_pd(wr, vbr), _mm512_mul_pd(wi, vbi));
  const __m512d ti = _mm512_add_pd(_mm512_mul_pd(wr, vbi), _mm512_mul_pd(wi, vbr));
  const __m512d var = _mm512_loadu_pd(ar), vai = _mm512_loadu_pd(ai);
  _mm512_storeu_pd(br, _mm512_sub_pd(var, tr));
  _mm512_storeu_pd(bi, _mm512_sub_pd(vai, ti));
  _mm512_storeu_pd(ar, _mm512_add_pd(var, tr));
  _mm512_storeu_pd(ai, _mm512_add_pd(vai, ti));
}

// The butterfly of step on values already in registers, so split_quad_avx512 can chain two passes
// without a store and reload between them. Both products are formed before b changes, and b is
// written before a because both results need the old a.
__attribute__((target("avx512f"))) inline void bfly(__m512d& ar, __m512d& ai, __m512d& br, __m512d& bi, __m512d wr, __m512d wi) {
  const __m512d tr = _mm512_sub_pd(_mm512_mul_pd(wr, br), _mm512_mul_pd(wi, bi));
  const __m512d ti = _mm512_add_pd(_mm512_mul_pd(wr, bi), _mm512_mul_pd(wi, br));
  br = _mm512_sub_pd(ar, tr);
  bi = _mm512_sub_pd(ai, ti);
  ar = _mm512_add_pd(ar, tr);
  ai = _mm512_add_pd(ai, ti);
}
}  // namespace

// Returns the first element not processed, the largest multiple of 8 within count. With count = 20
// it handles 0 to 15 and returns 16; below 8 it touches nothing and returns 0. Any tail is left to
// the caller.
__attribute__((target("avx512f"))) std::int64_t split_quad_avx512(const SplitQuad& q, std::int64_t count) {
  std::int64_t t = 0;
  for (; t + 7 < count; t += 8) {
    __m512d r[4], i[4];
    for (int j = 0; j < 4; ++j) {
      r[j] = _mm512_loadu_pd(q.re[j] + t);
      i[j] = _mm512_loadu_pd(q.im[j] + t);
    }
    const __m512d w0r = _mm512_loadu_pd(q.wr[0] + t), w0i = _mm512_loadu_pd(q.wi[0] + t);
    bfly(r[0], i[0], r[1], i[1], w0r, w0i);
    bfly(r[2], i[2], r[3], i[3], w0r, w0i);
    // These two butterflies read the sums and differences the first pair just left in r and i, so
    // they cannot move above it.
    bfly(r[0], i[0], r[2], i[2], _mm512_loadu_pd(q.wr[1] + t), _mm512_loadu_pd(q.wi[1] + t));
    bfly(r[1], i[1], r[3], i[3], _mm512_loadu_pd(q.wr[2] + t), _mm512_loadu_pd(q.wi[2] + t));
    for (int j = 0; j < 4; ++j) {
      _mm512_storeu_pd(q.re[j] + t, r[j]);
      _mm512_storeu_pd(q.im[j] + t, i[j]);
    }
  }
  return t;
}

__attribute__((target("avx512f"))) std::int64_t split_run_avx512(const SplitRun& r, std::int64_t count) {
  std::int64_t t = 0;
  for (; t + 7 < count; t += 8) step(r.ar + t, r.ai + t, r.br + t, r.bi + t, r.wr + t, r.wi + t);
  return t;
}

__attribute__((target("avx512f"))) void split_pass_avx512(double* re, double* im, std::int64_t len,
                                                  std::int64_t h, const double* wr, const double* wi) {
  // At h = 4 an eight-lane load from the a half would run into the b half of the same block, so
  // short passes take the four-lane loop.
  if (h < 8) {
    split_pass_avx2(re, im, len, h, wr, wi);
    return;
  }
  for (std::int64_t i = 0; i < len; i += 2 * h)
    for (std::int64_t t = 0; t < h; t += 8) step(re + i + t, im + i + t, re + i + h + t, im + i + h + t, wr + t, wi + t);
}

__attribute__((target("avx512f"))) void split_pass_pair_avx512(double* re, double* im, std::int64_t len,
                                                          std::int64_t h, const double* w0r, const double* w0i,
                                                          const double* w1r, const double* w1i) {
  if (h < 8) {
    split_pass_pair_avx2(re, im, len, h, w0r, w0i, w1r, w1i);
    return;
  }
  for (std::int64_t i = 0; i < len; i += 4 * h) {
    double* r = re + i;
    double* m = im + i;
    // Pass 2h pairs element t with t + 2h for t < 2h. Rows 0 and 2 cover its first h butterflies
    // and rows 1 and 3 the rest, hence w1r + h, and w1 must hold 2h entries. As h is a power of
    // two and at least 8, no tail remains and the returned count can be dropped.
    split_quad_avx512({{r, r + h, r + 2 * h, r + 3 * h}, {m, m + h, m + 2 * h, m + 3 * h}, {w0r, w1r, w1r + h}, {w0i, w1i, w1i + h}}, h);
  }
}

}  // namespace sigmex::trig_detail
