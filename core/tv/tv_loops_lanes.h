// The vector loops of tv_loops.h, written once for every vector width S. Included only by the
// files that instantiate them, inside their target region and before anything else there
// includes tv_loops.h: the target attaches where a function is first declared.
#ifndef SIGMEX_CORE_TV_LOOPS_LANES_H
#define SIGMEX_CORE_TV_LOOPS_LANES_H

#include "../simd/lanes.h"
#include "tv_loops.h"

namespace sigmex::detail {

namespace tv_lanes {
template <class S>
struct Pair {
  typename S::V p, q;
};

template <class S>
inline Pair<S> sums(const FieldPlanes& f, int k) {
  return {S::load(f.a1 + k) + S::load(f.a3 + k), S::load(f.a2 + k) + S::load(f.a4 + k)};
}

template <class S>
inline typename S::V real_length(const Pair<S>& r) {
  return S::sqrt(r.p * r.p + r.q * r.q);
}

template <class S>
inline typename S::V complex_length(const Pair<S>& r, const Pair<S>& i) {
  return S::sqrt(((r.p * r.p + i.p * i.p) + r.q * r.q) + i.q * i.q);
}
}  // namespace tv_lanes

template <class S>
int TvLoops<S>::gradient_column(const double* col, const double* next, int m, double* c1,
                                double* c2) {
  int i = 0;
  for (; i + S::lanes < m; i += S::lanes) {
    const typename S::V here = S::load(col + i);
    S::store(c1 + i, S::load(next + i) - here);
    S::store(c2 + i, S::load(col + i + 1) - here);
  }
  return i;
}

template <class S>
int TvLoops<S>::divergence_column(const double* q1, const double* q3, const double* p1,
                                  const double* p2, const double* p3, const double* p4, int m,
                                  double s, double* out) {
  const typename S::V sv = S::set(s);
  int i = 1;
  for (; i + S::lanes <= m; i += S::lanes) {
    const typename S::V t = S::load(q1 + i) - S::load(q3 + i) - S::load(p1 + i) + S::load(p3 + i) +
                            S::load(p2 + i - 1) - S::load(p4 + i - 1) - S::load(p2 + i) +
                            S::load(p4 + i);
    S::store(out + i, t * sv);
  }
  return i;
}

// Lanes where s >= c are cleared to +0 after the product; the factor computed there is
// never used, so its division by a zero length is harmless.
template <class S>
int TvLoops<S>::isotropic_shrink(FieldPlanes re, const FieldPlanes* im, double* w1r, double* w2r,
                                 double* w1i, double* w2i, int count, double s) {
  using V = typename S::V;
  const V sv = S::set(s);
  int k = 0;
  if (im == nullptr) {
    for (; k + S::lanes <= count; k += S::lanes) {
      const tv_lanes::Pair<S> r = tv_lanes::sums<S>(re, k);
      const V c = tv_lanes::real_length(r);
      const V f = (c - sv) / c;
      S::store(w1r + k, S::zero_where_ge(sv, c, f * r.p));
      S::store(w2r + k, S::zero_where_ge(sv, c, f * r.q));
    }
    return k;
  }
  for (; k + S::lanes <= count; k += S::lanes) {
    const tv_lanes::Pair<S> r = tv_lanes::sums<S>(re, k), i = tv_lanes::sums<S>(*im, k);
    const V c = tv_lanes::complex_length(r, i);
    const V f = (c - sv) / c;
    S::store(w1r + k, S::zero_where_ge(sv, c, f * r.p));
    S::store(w2r + k, S::zero_where_ge(sv, c, f * r.q));
    S::store(w1i + k, S::zero_where_ge(sv, c, f * i.p));
    S::store(w2i + k, S::zero_where_ge(sv, c, f * i.q));
  }
  return k;
}

template <class S>
int TvLoops<S>::pair_magnitude(FieldPlanes re, const FieldPlanes* im, double* v, int count) {
  int k = 0;
  if (im == nullptr) {
    for (; k + S::lanes <= count; k += S::lanes)
      S::store(v + k, tv_lanes::real_length(tv_lanes::sums<S>(re, k)));
    return k;
  }
  for (; k + S::lanes <= count; k += S::lanes)
    S::store(v + k, tv_lanes::complex_length(tv_lanes::sums<S>(re, k), tv_lanes::sums<S>(*im, k)));
  return k;
}

}  // namespace sigmex::detail

#endif
