// Internal to the core: the l1-ball projection's plain vector sweeps at the width of the
// vector wrapper S (see simd/lanes.h). Each returns how many leading elements it handled; the
// scalar loop does the rest. l1_ball_lanes.h holds the one definition, each instruction set
// instantiates it in its own file.
#ifndef SIGMEX_CORE_PROJECTION_L1_BALL_SWEEPS_H
#define SIGMEX_CORE_PROJECTION_L1_BALL_SWEEPS_H

namespace sigmex::detail {
template <class S>
struct L1Sweeps {
  // x[i] = v[i] - lambda, v[i] + lambda or 0, as v[i] lies above lambda, below -lambda or
  // between (0 for NaN).
  static int soft_threshold(double* x, const double* v, int n, double lambda);
  // Adds to *count the number of w[0..n) not greater than t.
  static int count_not_above(const double* w, int n, double t, int* count);
};
}  // namespace sigmex::detail

#endif
