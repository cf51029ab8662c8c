// The sweeps of l1_ball_sweeps.h, written once for every vector width S. Included only by the
// files that instantiate them, inside their target region, before anything else there
// includes l1_ball_sweeps.h: the target attaches where a function is first declared.
#ifndef SIGMEX_CORE_PROJECTION_L1_BALL_LANES_H
#define SIGMEX_CORE_PROJECTION_L1_BALL_LANES_H

#include "../simd/lanes.h"
#include "l1_ball_sweeps.h"

namespace sigmex::detail {

// Both candidate results are formed in every lane and the comparisons pick one, so each lane
// keeps the scalar branch's value.
template <class S>
int L1Sweeps<S>::soft_threshold(double* x, const double* v, int n, double lambda) {
  using V = typename S::V;
  const V up = S::set(lambda), down = S::set(-lambda), zero = S::set(0.0);
  int i = 0;
  for (; i + S::lanes <= n; i += S::lanes) {
    const V a = S::load(v + i);
    S::store(x + i, S::pick_gt(a, up, a - up, S::pick_lt(a, down, a + up, zero)));
  }
  return i;
}

template <class S>
int L1Sweeps<S>::count_not_above(const double* w, int n, double t, int* count) {
  const typename S::V tv = S::set(t);
  int i = 0, c = 0;
  for (; i + S::lanes <= n; i += S::lanes) c += S::count_le(S::load(w + i), tv);
  *count += c;
  return i;
}

}  // namespace sigmex::detail

#endif
