// Internal to the core: AVX-512 sweeps of the l1-ball projection. Each gathers, in the order
// the scalar loops visit them, the values or places that a comparison picks out; the sums
// over them stay with the caller, one addition at a time. Tails use masked loads, so every
// sweep covers all `len` elements. Output arrays need room for len + 16 entries.
#ifndef SIGMEX_CORE_PROJECTION_L1_BALL_AVX512_H
#define SIGMEX_CORE_PROJECTION_L1_BALL_AVX512_H

namespace sigmex::detail {
// The w[q] > t for q = 0..len-1 in ascending q, into out; returns how many.
int values_above_avx512(const double* w, int len, double t, double* out);
// w[0], w[-1], ..., w[1 - len]: those greater than t into up, the others into down, each in
// that order; returns how many went up.
int split_down_avx512(const double* w, int len, double t, double* up, double* down);
// The places p + q, q = 0..len-1 ascending, where w[p + q] > t; returns how many.
int places_above_avx512(const double* w, int p, int len, double t, int* out);
// The places p - q, q = 0..len-1 (descending places), where w[p - q] <= t; returns how many.
int places_not_above_down_avx512(const double* w, int p, int len, double t, int* out);
}  // namespace sigmex::detail

#endif
