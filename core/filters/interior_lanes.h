// The interior loops of interior.h, written once for every vector width S. Included only by
// the files that instantiate them, inside their target region and before anything else there
// includes interior.h: the target attaches where a function is first declared.
#ifndef SIGMEX_CORE_FILTERS_INTERIOR_LANES_H
#define SIGMEX_CORE_FILTERS_INTERIOR_LANES_H

#include <utility>

#include "../simd/lanes.h"
#include "interior.h"

namespace sigmex::detail {

// Each width is compiled in its own file for its own instruction set, and only there: the
// AVX-512 loop finishes with AVX2's, which it must call, not copy at its own target.
#if SIGMEX_SIMD_X86
extern template struct FilterLoops<simd::Avx2>;
#endif

namespace filter_lanes {
template <class V, class S>
inline V add_tap(V acc, const double* f, V samples) {
  return acc + S::set(*f) * samples;
}

// The vector of values from p + O, O >= 0, out of the whole vectors at p, p + lanes, ...
template <class S, int O>
SIGMEX_FORCE_INLINE typename S::V window(const double* p) {
  constexpr int q = O / S::lanes, r = O % S::lanes;
  if constexpr (r == 0)
    return S::load(p + q * S::lanes);
  else
    return S::template shift_in<r>(S::load(p + q * S::lanes), S::load(p + (q + 1) * S::lanes));
}

template <class S, int... K>
SIGMEX_FORCE_INLINE void windows(const double* p, typename S::V* w,
                                 std::integer_sequence<int, K...>) {
  ((w[K] = window<S, K>(p)), ...);
}

// One block of expand_join's outputs, y[2i] and y[2i + 1] for a vector of i, from the vectors
// cv[k] = c + i - k and dv[k] = d + i + k.
template <class S, int L>
SIGMEX_FORCE_INLINE void join_block(const typename S::V* he, const typename S::V* ho,
                                    const typename S::V* ge, const typename S::V* go,
                                    const typename S::V* cv, const typename S::V* dv, double* y) {
  constexpr int even = (L + 1) / 2, odd = L / 2;
  typename S::V ce = S::set(0.0), co = S::set(0.0), de = S::set(0.0), dd = S::set(0.0);
  for (int k = 0; k < even; ++k) ce = ce + he[k] * cv[k];
  for (int k = 0; k < odd; ++k) co = co + ho[k] * cv[k];
  for (int k = 0; k < odd; ++k) de = de + go[k] * dv[k];
  for (int k = 0; k < even; ++k) dd = dd + ge[k] * dv[k];
  S::store_interleaved(y, de + ce, dd + co);
}

// expand_join's interior for a filter length known at compile time: the taps live in
// registers, and the sums for the even and the odd outputs share one load per sample.
template <class S, int L>
int join_fixed(const double* c, const double* d, const double* h, const double* g, double* y,
               int begin, int end) {
  using V = typename S::V;
  constexpr int even = (L + 1) / 2, odd = L / 2, n = S::lanes;
  V he[even], ho[odd + 1], ge[even], go[odd + 1];
  for (int k = 0; k < even; ++k) he[k] = S::set(h[2 * k]), ge[k] = S::set(g[2 * k]);
  for (int k = 0; k < odd; ++k) ho[k] = S::set(h[2 * k + 1]), go[k] = S::set(g[2 * k + 1]);
  int i = begin;
  if constexpr ((n == 8 || n == 4) && even > 1) {
    // With AVX2 and AVX-512 the windows d + i + k come from whole vectors and lane shifts.
    // With one load per window, CircJoin's last level at 2^15 with 8 taps took 16-19 us at
    // AVX-512's width by where its arrays lay (a quarter more with d on a cache line than 16
    // bytes past one); with the shifts 11-13 us wherever they lay. CircJoin with 8 and 20 taps
    // (AMD EPYC, interleaved against one load per window): 0.78-0.96 of the time with AVX-512,
    // 0.83-0.95 with AVX2. NEON keeps a load per window, not measured on an aarch64 machine;
    // so do two taps, whose one window is a whole vector.
    // The whole vectors reach d[i + n * whole + n - 1], which must still be a sample:
    // d[end + even - 2] is the last the sums read.
    constexpr int whole = (even - 1 + n - 1) / n;  // the last whole vector a window needs
    for (; i + n <= end && i + n * whole + n + 1 - even <= end; i += n) {
      V cv[even], dv[even];
      for (int k = 0; k < even; ++k) cv[k] = S::load(c + i - k);
      windows<S>(d + i, dv, std::make_integer_sequence<int, even>{});
      join_block<S, L>(he, ho, ge, go, cv, dv, y + 2 * i);
    }
  }
  for (; i + n <= end; i += n) {
    V cv[even], dv[even];
    for (int k = 0; k < even; ++k) cv[k] = S::load(c + i - k), dv[k] = S::load(d + i + k);
    join_block<S, L>(he, ho, ge, go, cv, dv, y + 2 * i);
  }
  return i;
}

// expand_join's interior for any filter length.
template <class S>
int join_any(const double* c, const double* d, const double* h, const double* g, int L, double* y,
             int begin, int end) {
  using V = typename S::V;
  const int even = (L + 1) / 2, odd = L / 2;
  int i = begin;
  for (; i + S::lanes <= end; i += S::lanes) {
    V ce = S::set(0.0), co = S::set(0.0), de = S::set(0.0), dd = S::set(0.0);
    for (int k = 0; k < even; ++k) ce = ce + S::set(h[2 * k]) * S::load(c + i - k);
    for (int k = 0; k < odd; ++k) co = co + S::set(h[2 * k + 1]) * S::load(c + i - k);
    for (int k = 0; k < odd; ++k) de = de + S::set(g[2 * k + 1]) * S::load(d + i + k);
    for (int k = 0; k < even; ++k) dd = dd + S::set(g[2 * k]) * S::load(d + i + k);
    S::store_interleaved(y + 2 * i, de + ce, dd + co);
  }
  return i;
}
}  // namespace filter_lanes

namespace filter_lanes {
// B vectors of decimated outputs from y[i]: out[i + t] = sum_k f[k] x[2(i + t) + sign k] (with
// x already offset for the detail filter's odd phase). Taps k and k + 1 read one pair of
// stride-two loads; the accumulators hold their outputs in the order load_even and load_odd
// give, put back in order once, before the store. The stride-two loads read one value past the
// block's last sample.
template <class S, int B, bool Backward>
SIGMEX_RELOAD_LOADS SIGMEX_FORCE_INLINE void decimate_block(const double* xp, const double* f,
                                                            int L, double* y) {
  using V = typename S::V;
  constexpr int n = S::lanes;
  V a[B];
  for (int t = 0; t < B; ++t) a[t] = S::set(0.0);
  int k = 0;
  for (; k + 2 <= L; k += 2) {
    // Forward, taps k and k + 1 read x[2i + k] and x[2i + k + 1]; backward, x[2i + 1 - k] and
    // the sample before it.
    const double* p = Backward ? xp - k - 1 : xp + k;
    V e[B], o[B];
    for (int t = 0; t < B; ++t)
      e[t] = S::load_even(p + 2 * n * t), o[t] = S::load_odd(p + 2 * n * t);
    for (int t = 0; t < B; ++t) a[t] = add_tap<V, S>(a[t], f + k, Backward ? o[t] : e[t]);
    for (int t = 0; t < B; ++t) a[t] = add_tap<V, S>(a[t], f + k + 1, Backward ? e[t] : o[t]);
  }
  if (k < L) {
    const double* p = Backward ? xp - k : xp + k;
    for (int t = 0; t < B; ++t) a[t] = add_tap<V, S>(a[t], f + k, S::load_even(p + 2 * n * t));
  }
  for (int t = 0; t < B; ++t) S::store(y + n * t, S::split_in_order(a[t]));
}

// Blocks of four vectors while they fit (eight sums in flight hide the latency of the
// additions each sum makes one after another), then one of two. SIGMEX_RELOAD_LOADS
// (target.h) keeps each vector loaded, which is read again two taps on, a reload.
template <class S, bool Backward>
SIGMEX_RELOAD_LOADS SIGMEX_FORCE_INLINE int decimate_loop(const double* xp, const double* f, int L,
                                                          double* y, int begin, int end) {
  constexpr int n = S::lanes;
  int i = begin;
  for (; i + 4 * n < end; i += 4 * n) decimate_block<S, 4, Backward>(xp + 2 * i, f, L, y + i);
  for (; i + 2 * n < end; i += 2 * n) decimate_block<S, 2, Backward>(xp + 2 * i, f, L, y + i);
  return i;
}
}  // namespace filter_lanes

template <class S>
int FilterLoops<S>::decimate_coarse(const double* x, const double* h, int L, double* y, int begin,
                                    int end) {
  return filter_lanes::decimate_loop<S, false>(x, h, L, y, begin, end);
}

template <class S>
int FilterLoops<S>::decimate_detail(const double* x, const double* g, int L, double* y, int begin,
                                    int end) {
  return filter_lanes::decimate_loop<S, true>(x + 1, g, L, y, begin, end);
}

// Blocks of one vector of coefficients, two of outputs.
template <class S>
int FilterLoops<S>::expand_coarse(const double* x, const double* h, int L, double* y, int begin,
                                  int end) {
  using V = typename S::V;
  const int even = (L + 1) / 2, odd = L / 2;
  int i = begin;
  for (; i + S::lanes <= end; i += S::lanes) {
    V e = S::set(0.0), o = S::set(0.0);
    for (int k = 0; k < even; ++k) e = e + S::set(h[2 * k]) * S::load(x + i - k);
    for (int k = 0; k < odd; ++k) o = o + S::set(h[2 * k + 1]) * S::load(x + i - k);
    S::store_interleaved(y + 2 * i, e, o);
  }
  return i;
}

template <class S>
int FilterLoops<S>::expand_detail(const double* x, const double* g, int L, double* y, int begin,
                                  int end) {
  using V = typename S::V;
  const int even = (L + 1) / 2, odd = L / 2;
  int i = begin;
  for (; i + S::lanes <= end; i += S::lanes) {
    V e = S::set(0.0), o = S::set(0.0);
    for (int k = 0; k < odd; ++k) e = e + S::set(g[2 * k + 1]) * S::load(x + i + k);
    for (int k = 0; k < even; ++k) o = o + S::set(g[2 * k]) * S::load(x + i + k);
    S::store_interleaved(y + 2 * i, e, o);
  }
  return i;
}

template <class S>
int FilterLoops<S>::expand_join(const double* c, const double* d, const double* h, const double* g,
                                int L, double* y, int begin, int end) {
  using filter_lanes::join_fixed;
  int i = begin;
  switch (L) {
    case 2: i = join_fixed<S, 2>(c, d, h, g, y, begin, end); break;
    case 4: i = join_fixed<S, 4>(c, d, h, g, y, begin, end); break;
    case 6: i = join_fixed<S, 6>(c, d, h, g, y, begin, end); break;
    case 8: i = join_fixed<S, 8>(c, d, h, g, y, begin, end); break;
    case 10: i = join_fixed<S, 10>(c, d, h, g, y, begin, end); break;
    case 12: i = join_fixed<S, 12>(c, d, h, g, y, begin, end); break;
    case 16: i = join_fixed<S, 16>(c, d, h, g, y, begin, end); break;
    case 20: i = join_fixed<S, 20>(c, d, h, g, y, begin, end); break;
    default:
      if constexpr (S::lanes < 8) i = filter_lanes::join_any<S>(c, d, h, g, L, y, begin, end);
      break;
  }
  // At AVX-512's width, the lengths not listed and the last block of four take AVX2's loop,
  // where one is left: entering it for nothing (its taps set up, then no block) cost CircJoin
  // at n = 2^10 about 7% of its time, most of its levels being that short.
  if constexpr (S::lanes == 8)
    if (i + 4 <= end)  // one AVX2 vector of coefficients
      return FilterLoops<simd::Avx2>::expand_join(c, d, h, g, L, y, i, end);
  return i;
}

}  // namespace sigmex::detail

#endif
