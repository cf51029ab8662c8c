// Internal to the core: AVX-512 sweeps of the l1-ball projection. Each gathers, in the order
// the scalar loops visit them, the values or places that a comparison picks out; the sums
// over them stay with the caller, one addition at a time. Tails use masked loads, so every
// sweep covers all `len` elements. Output arrays need room for len + 16 entries.
#ifndef SIGMEX_CORE_PROJECTION_L1_BALL_AVX512_H
#define SIGMEX_CORE_PROJECTION_L1_BALL_AVX512_H

#include "../simd/lanes.h"

namespace sigmex::detail {
// Named by the wrapper of simd/lanes.h whose path the projection runs on: only AVX-512 has
// compress instructions, so only L1Compress<simd::Avx512> is defined.
template <class S>
struct L1Compress;

template <>
struct L1Compress<simd::Avx512> {
  // The w[q] > t for q = 0..len-1 in ascending q, into out; returns how many.
  static int values_above(const double* w, int len, double t, double* out);
  // w[0], w[-1], ..., w[1 - len]: those greater than t into up, the others into down, each in
  // that order; returns how many went up.
  static int split_down(const double* w, int len, double t, double* up, double* down);
  // The places p + q, q = 0..len-1 ascending, where w[p + q] > t; returns how many.
  static int places_above(const double* w, int p, int len, double t, int* out);
  // The places p - q, q = 0..len-1 (descending places), where w[p - q] <= t; returns how many.
  static int places_not_above_down(const double* w, int p, int len, double t, int* out);
};
}  // namespace sigmex::detail

#endif
