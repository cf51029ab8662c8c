// Internal to the core: AVX2 sweeps of the l1-ball projection. Each returns how many leading
// elements it handled; the scalar loop does the rest.
#ifndef SIGMEX_CORE_PROJECTION_L1_BALL_AVX2_H
#define SIGMEX_CORE_PROJECTION_L1_BALL_AVX2_H

namespace sigmex::detail {
// x[i] = v[i] - lambda, v[i] + lambda or 0, as v[i] lies above lambda, below -lambda or between.
int soft_threshold_avx2(double* x, const double* v, int n, double lambda);
// Adds to *count the number of w[0..n) not greater than t.
int count_not_above_avx2(const double* w, int n, double t, int* count);
}  // namespace sigmex::detail

#endif
