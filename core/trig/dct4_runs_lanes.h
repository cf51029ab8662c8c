// The split-array butterfly loops of dct4_runs.h, written once for every vector width S.
// Included only by the files that instantiate them, inside their target region, and before
// anything else includes dct4_runs.h there: the target attaches where a function is first
// declared.
#ifndef SIGMEX_TRIG_DCT4_RUNS_LANES_H
#define SIGMEX_TRIG_DCT4_RUNS_LANES_H

#include <algorithm>

#include "../simd/lanes.h"
#include "dct4_runs.h"

namespace sigmex::trig_detail {

// Each width is compiled in its own file for its own instruction set, and only there: the
// AVX-512 loops finish with AVX2's, which they must call, not copy at their own target.
#if SIGMEX_SIMD_X86
extern template struct SplitButterflies<simd::Avx2>;
#endif

namespace dct4_lanes {
template <class S>
inline void step(double* ar, double* ai, double* br, double* bi, const double* wr,
                 const double* wi) {
  using V = typename S::V;
  V a_r = S::load(ar), a_i = S::load(ai), b_r = S::load(br), b_i = S::load(bi);
  split_butterfly(a_r, a_i, b_r, b_i, S::load(wr), S::load(wi));
  S::store(br, b_r);
  S::store(bi, b_i);
  S::store(ar, a_r);
  S::store(ai, a_i);
}
}  // namespace dct4_lanes

template <class S>
std::int64_t SplitButterflies<S>::run(const SplitRun& r, std::int64_t count) {
  std::int64_t t = 0;
  for (; t + S::lanes <= count; t += S::lanes)
    dct4_lanes::step<S>(r.ar + t, r.ai + t, r.br + t, r.bi + t, r.wr + t, r.wi + t);
  if constexpr (S::lanes == 8) {  // a last four at AVX2's width
    if (count - t >= 4) {
      const SplitRun rest{r.ar + t, r.ai + t, r.br + t, r.bi + t, r.wr + t, r.wi + t};
      t += SplitButterflies<simd::Avx2>::run(rest, count - t);
    }
  }
  return t;
}

template <class S>
std::int64_t SplitButterflies<S>::quad(const SplitQuad& q, std::int64_t count) {
  using V = typename S::V;
  std::int64_t t = 0;
  for (; t + S::lanes <= count; t += S::lanes) {
    V r[4], i[4];
    for (int j = 0; j < 4; ++j) {
      r[j] = S::load(q.re[j] + t);
      i[j] = S::load(q.im[j] + t);
    }
    const V w0r = S::load(q.wr[0] + t), w0i = S::load(q.wi[0] + t);
    split_butterfly(r[0], i[0], r[1], i[1], w0r, w0i);
    split_butterfly(r[2], i[2], r[3], i[3], w0r, w0i);
    split_butterfly(r[0], i[0], r[2], i[2], S::load(q.wr[1] + t), S::load(q.wi[1] + t));
    split_butterfly(r[1], i[1], r[3], i[3], S::load(q.wr[2] + t), S::load(q.wi[2] + t));
    for (int j = 0; j < 4; ++j) {
      S::store(q.re[j] + t, r[j]);
      S::store(q.im[j] + t, i[j]);
    }
  }
  if constexpr (S::lanes == 8) {
    if (count - t >= 4) {
      SplitQuad rest = q;
      for (int j = 0; j < 4; ++j) {
        rest.re[j] += t;
        rest.im[j] += t;
      }
      for (int j = 0; j < 3; ++j) {
        rest.wr[j] += t;
        rest.wi[j] += t;
      }
      t += SplitButterflies<simd::Avx2>::quad(rest, count - t);
    }
  }
  return t;
}

template <class S>
void SplitButterflies<S>::pass(double* re, double* im, std::int64_t len, std::int64_t h,
                               const double* wr, const double* wi) {
  if constexpr (S::lanes > 4) {
    if (h < S::lanes) return SplitButterflies<simd::Avx2>::pass(re, im, len, h, wr, wi);
  }
  for (std::int64_t i = 0; i < len; i += 2 * h)
    for (std::int64_t t = 0; t < h; t += S::lanes)
      dct4_lanes::step<S>(re + i + t, im + i + t, re + i + h + t, im + i + h + t, wr + t, wi + t);
}

template <class S>
void SplitButterflies<S>::pass_pair(double* re, double* im, std::int64_t len, std::int64_t h,
                                    const double* w0r, const double* w0i, const double* w1r,
                                    const double* w1i) {
  if constexpr (S::lanes > 4) {
    if (h < S::lanes)
      return SplitButterflies<simd::Avx2>::pass_pair(re, im, len, h, w0r, w0i, w1r, w1i);
  }
  for (std::int64_t i = 0; i < len; i += 4 * h) {
    double* r = re + i;
    double* m = im + i;
    quad({{r, r + h, r + 2 * h, r + 3 * h},
          {m, m + h, m + 2 * h, m + 3 * h},
          {w0r, w1r, w1r + h},
          {w0i, w1i, w1i + h}},
         h);
  }
}

namespace dct4_lanes {
template <class V>
inline void advance(V& wr, V& wi, V wpr, V wpi) {  // Turn::advance, lane by lane
  const V w = wr;
  wr = wr * wpr - wi * wpi + wr;
  wi = wi * wpr + w * wpi + wi;
}
}  // namespace dct4_lanes

// The first two vectors of recurrences stay in registers, the rest (short ones, when lanes
// are few) in memory. Each recurrence is serial, so side by side their latencies overlap.
template <class S>
void SplitButterflies<S>::turns(TurnChain* chains, int count) {
  using V = typename S::V;
  using dct4_lanes::advance;
  constexpr int L = S::lanes;
  constexpr int kMost = 72;
  // Lane l of vector v at v * L + l; for the vectors in registers, a copy to write out from.
  alignas(64) double pr[kMost], pi[kMost], wr[kMost], wi[kMost];
  double* out_re[kMost];
  double* out_im[kMost];
  const int padded = (count + L - 1) / L * L;
  for (int l = 0; l < std::max(padded, 2 * L); ++l) {
    const Turn w = l < count ? chains[l].w : Turn{0.0, 0.0, 0.0, 0.0};
    pr[l] = w.wpr;
    pi[l] = w.wpi;
    wr[l] = w.wr;
    wi[l] = w.wi;
    out_re[l] = l < count ? chains[l].re : nullptr;
    out_im[l] = l < count ? chains[l].im : nullptr;
  }
  const V pr0 = S::load(pr), pi0 = S::load(pi), pr1 = S::load(pr + L), pi1 = S::load(pi + L);
  V r0 = S::load(wr), i0 = S::load(wi), r1 = S::load(wr + L), i1 = S::load(wi + L);
  const auto advance_all = [&](int active) {
    advance(r0, i0, pr0, pi0);
    if (active > L) advance(r1, i1, pr1, pi1);
    for (int v = 2 * L; v < active; v += L) {
      V r = S::load(wr + v), i = S::load(wi + v);
      advance(r, i, S::load(pr + v), S::load(pi + v));
      S::store(wr + v, r);
      S::store(wi + v, i);
    }
  };
  const auto copy_out = [&](int active) {
    S::store(wr, r0);
    S::store(wi, i0);
    if (active > L) {
      S::store(wr + L, r1);
      S::store(wi + L, i1);
    }
  };
  double* const first_re = chains[0].re;
  double* const first_im = chains[0].im;
  const std::int64_t first_step = chains[0].im_step;
  int active = count;
  for (std::int64_t u = 0; u < chains[0].len; ++u) {
    while (active > 1 && chains[active - 1].len <= u) --active;
    copy_out(1);
    first_re[u] = wr[0];
    first_im[u * first_step] = wi[0];
    advance_all(active);
    copy_out(active);
    for (int l = 1; l < active; ++l) {
      out_re[l][u] = wr[l];
      out_im[l][u] = wi[l];
    }
    advance_all(active);
  }
  copy_out(padded);
  for (int l = 0; l < count; ++l) {
    chains[l].w.wr = wr[l];
    chains[l].w.wi = wi[l];
  }
}

}  // namespace sigmex::trig_detail

#endif
