// The interior loops of interior.h, written once for every vector width S. Included only by
// the files that instantiate them, inside their target region and before anything else there
// includes interior.h: the target attaches where a function is first declared.
#ifndef SIGMEX_CORE_FILTERS_INTERIOR_LANES_H
#define SIGMEX_CORE_FILTERS_INTERIOR_LANES_H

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
  for (; i + n <= end; i += n) {
    V cv[even], dv[even];
    for (int k = 0; k < even; ++k) cv[k] = S::load(c + i - k), dv[k] = S::load(d + i + k);
    V ce = S::set(0.0), co = S::set(0.0), de = S::set(0.0), dd = S::set(0.0);
    for (int k = 0; k < even; ++k) ce = ce + he[k] * cv[k];
    for (int k = 0; k < odd; ++k) co = co + ho[k] * cv[k];
    for (int k = 0; k < odd; ++k) de = de + go[k] * dv[k];
    for (int k = 0; k < even; ++k) dd = dd + ge[k] * dv[k];
    S::store_interleaved(y + 2 * i, de + ce, dd + co);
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

// Blocks of two vectors of outputs. The stride-two loads read one value past the block's last
// sample, so a block must not end at the interior's last output. Each vector loaded is read
// again two taps on; SIGMEX_RELOAD_LOADS (target.h) keeps that a reload. The accumulators hold
// their outputs in the order load_even and load_odd give, put back in order once, before the
// store.
template <class S>
int FilterLoops<S>::decimate_coarse(const double* x, const double* h, int L, double* y, int begin,
                                    int end) {
  using V = typename S::V;
  using filter_lanes::add_tap;
  constexpr int n = S::lanes;
  int i = begin;
  for (; i + 2 * n < end; i += 2 * n) {
    V a0 = S::set(0.0), a1 = S::set(0.0);
    const double* xp = x + 2 * i;
    int k = 0;
    for (; k + 2 <= L; k += 2) {
      // Taps k and k + 1 read x[2i + k] and x[2i + k + 1]: one pair of loads serves both.
      const V e0 = S::load_even(xp + k), o0 = S::load_odd(xp + k);
      const V e1 = S::load_even(xp + k + 2 * n), o1 = S::load_odd(xp + k + 2 * n);
      a0 = add_tap<V, S>(a0, h + k, e0);
      a1 = add_tap<V, S>(a1, h + k, e1);
      a0 = add_tap<V, S>(a0, h + k + 1, o0);
      a1 = add_tap<V, S>(a1, h + k + 1, o1);
    }
    if (k < L) {
      const V e0 = S::load_even(xp + k), e1 = S::load_even(xp + k + 2 * n);
      a0 = add_tap<V, S>(a0, h + k, e0);
      a1 = add_tap<V, S>(a1, h + k, e1);
    }
    S::store(y + i, S::split_in_order(a0));
    S::store(y + i + n, S::split_in_order(a1));
  }
  return i;
}

template <class S>
int FilterLoops<S>::decimate_detail(const double* x, const double* g, int L, double* y, int begin,
                                    int end) {
  using V = typename S::V;
  using filter_lanes::add_tap;
  constexpr int n = S::lanes;
  int i = begin;
  for (; i + 2 * n < end; i += 2 * n) {
    V a0 = S::set(0.0), a1 = S::set(0.0);
    const double* xp = x + 2 * i + 1;
    int k = 0;
    for (; k + 2 <= L; k += 2) {
      // Tap k reads x[2i + 1 - k], tap k + 1 the sample before it.
      const V e0 = S::load_even(xp - k - 1), o0 = S::load_odd(xp - k - 1);
      const V e1 = S::load_even(xp - k - 1 + 2 * n), o1 = S::load_odd(xp - k - 1 + 2 * n);
      a0 = add_tap<V, S>(a0, g + k, o0);
      a1 = add_tap<V, S>(a1, g + k, o1);
      a0 = add_tap<V, S>(a0, g + k + 1, e0);
      a1 = add_tap<V, S>(a1, g + k + 1, e1);
    }
    if (k < L) {
      const V e0 = S::load_even(xp - k), e1 = S::load_even(xp - k + 2 * n);
      a0 = add_tap<V, S>(a0, g + k, e0);
      a1 = add_tap<V, S>(a1, g + k, e1);
    }
    S::store(y + i, S::split_in_order(a0));
    S::store(y + i + n, S::split_in_order(a1));
  }
  return i;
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
  // At AVX-512's width, the lengths not listed and the last block of four take AVX2's loop.
  if constexpr (S::lanes == 8)
    return FilterLoops<simd::Avx2>::expand_join(c, d, h, g, L, y, i, end);
  return i;
}

}  // namespace sigmex::detail

#endif
