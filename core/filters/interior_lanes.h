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

namespace filter_lanes {
constexpr int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The vector of E[i + O], E[i + O + 1], ... out of the whole vectors a[t] = E + i + (first + t) n.
template <class S, int first, int O>
SIGMEX_FORCE_INLINE typename S::V window_of(const typename S::V* a) {
  constexpr int q = floor_div(O, S::lanes), r = O - q * S::lanes;
  if constexpr (r == 0)
    return a[q - first];
  else
    return S::template shift_in<r>(a[q - first], a[q - first + 1]);
}

// With E[j] = x[2j] and O[j] = x[2j + 1]: c[i] = sum_k h[k] x[2i + k] takes tap k from
// E[i + k / 2] (k even) or O[i + k / 2] (k odd); d[i] = sum_k g[k] x[2i + 1 - k] from
// O[i - k / 2] (k even) or E[i - k / 2] (k odd). A block of kPairVectors vectors of outputs
// from i reads the whole vectors of E and O from i + first n, count of them.
// Tuning constant: the full-depth analysis of n = 2^20 with 8 taps (AMD EPYC) took 600 us with
// blocks of 2 vectors, 540 with 3, 525 with 4, 550 with 6 and 590 with 8.
constexpr int kPairVectors = 4;
template <class S, int L>
struct PairSpan {
  static constexpr int reach = L / 2 - 1;  // the furthest offset either way
  static constexpr int first = floor_div(-reach, S::lanes);
  static constexpr int count = floor_div(kPairVectors * S::lanes - 1 + reach, S::lanes) - first + 1;
};

template <class S, int first, int K, int O>
SIGMEX_FORCE_INLINE typename S::V coarse_tap(const typename S::V* e, const typename S::V* o) {
  if constexpr (K % 2 == 0)
    return window_of<S, first, O + K / 2>(e);
  else
    return window_of<S, first, O + K / 2>(o);
}

template <class S, int first, int K, int O>
SIGMEX_FORCE_INLINE typename S::V detail_tap(const typename S::V* e, const typename S::V* o) {
  if constexpr (K % 2 == 0)
    return window_of<S, first, O - K / 2>(o);
  else
    return window_of<S, first, O - K / 2>(e);
}

// Vector T of c and of d of a block (c and d from its first output), out of its whole vectors
// e and o of E and O; with Stream, d past the caches.
template <class S, int L, bool Stream, int T, int... K>
SIGMEX_FORCE_INLINE void pair_vector(const typename S::V* e, const typename S::V* o,
                                     const typename S::V* hv, const typename S::V* gv, double* c,
                                     double* d, std::integer_sequence<int, K...>) {
  using V = typename S::V;
  constexpr int n = S::lanes, first = PairSpan<S, L>::first;
  V cv = S::set(0.0), dv = cv;
  ((cv = cv + hv[K] * coarse_tap<S, first, K, T * n>(e, o)), ...);
  ((dv = dv + gv[K] * detail_tap<S, first, K, T * n>(e, o)), ...);
  S::store(c + T * n, cv);
  if constexpr (Stream)
    S::stream(d + T * n, dv);
  else
    S::store(d + T * n, dv);
}

// kPairVectors vectors of c and of d from i: each tap's samples are lane shifts of the whole
// vectors of E and O, which one pair of stride-two loads gives each; both filters share them.
template <class S, int L, bool Stream, int... T>
SIGMEX_FORCE_INLINE void pair_block(const double* x, const typename S::V* hv,
                                    const typename S::V* gv, double* c, double* d, int i,
                                    std::integer_sequence<int, T...>) {
  using V = typename S::V;
  using Span = PairSpan<S, L>;
  constexpr int n = S::lanes, first = Span::first;
  V e[Span::count], o[Span::count];
  for (int t = 0; t < Span::count; ++t) {
    const double* p = x + 2 * (i + (first + t) * n);
    e[t] = S::load_even(p), o[t] = S::load_odd(p);
  }
  (pair_vector<S, L, Stream, T>(e, o, hv, gv, c + i, d + i, std::make_integer_sequence<int, L>{}),
   ...);
}

template <class S, int L>
int pair_fixed(const double* x, int half, const double* h, const double* g, double* c, double* d,
               int begin, int end, bool stream) {
  using V = typename S::V;
  using Span = PairSpan<S, L>;
  constexpr int n = S::lanes, b = kPairVectors;
  if (begin < -Span::first * n) return begin;
  V hv[L], gv[L];
  for (int k = 0; k < L; ++k) hv[k] = S::set(h[k]), gv[k] = S::set(g[k]);
  int i = begin;
  const auto blocks = std::make_integer_sequence<int, b>{};
  if (stream) {
    for (; i + b * n <= end && i + (Span::first + Span::count) * n <= half; i += b * n)
      pair_block<S, L, true>(x, hv, gv, c, d, i, blocks);
    S::stream_fence();
  } else {
    for (; i + b * n <= end && i + (Span::first + Span::count) * n <= half; i += b * n)
      pair_block<S, L, false>(x, hv, gv, c, d, i, blocks);
  }
  return i;
}
}  // namespace filter_lanes

// The stride-two loads of AVX-512 give their lanes in order, which the lane shifts need. The
// kernel with one load per tap pair (decimate_block) took 0.5 ns per input value at every
// level in cache, this loop 0.23.
template <class S>
int FilterLoops<S>::decimate_pair(const double* x, int half, const double* h, const double* g,
                                  int L, double* c, double* d, int begin, int end, bool stream) {
  using filter_lanes::pair_fixed;
  if constexpr (S::lanes == 8) {
    switch (L) {
      case 2: return pair_fixed<S, 2>(x, half, h, g, c, d, begin, end, stream);
      case 4: return pair_fixed<S, 4>(x, half, h, g, c, d, begin, end, stream);
      case 6: return pair_fixed<S, 6>(x, half, h, g, c, d, begin, end, stream);
      case 8: return pair_fixed<S, 8>(x, half, h, g, c, d, begin, end, stream);
      case 10: return pair_fixed<S, 10>(x, half, h, g, c, d, begin, end, stream);
      case 12: return pair_fixed<S, 12>(x, half, h, g, c, d, begin, end, stream);
      case 16: return pair_fixed<S, 16>(x, half, h, g, c, d, begin, end, stream);
      case 20: return pair_fixed<S, 20>(x, half, h, g, c, d, begin, end, stream);
      default: break;
    }
  }
  return begin;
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
