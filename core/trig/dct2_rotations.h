// The rotation pairs shared by the DCT-II and DCT-III cores.
#ifndef SIGMEX_TRIG_DCT2_ROTATIONS_H
#define SIGMEX_TRIG_DCT2_ROTATIONS_H

#include <cstddef>

namespace sigmex::trig_detail {

// Makes the table complete for n: fills the Hartley twiddles unless they are there, and R_k
// (entries n/2 + k) and S_k (entries n + k), k < n/2, unless the table is already marked
// complete for n; then marks it so.
void prepare_rotations(double* table, std::size_t n);

// The pairwise rotations: out[k] = in[k] R_k + in[n-k] S_k, out[n-k] = in[k] S_k - in[n-k] R_k
// for 0 < k < n/2; out[0] = in[0], out[n/2] = in[n/2]. in and out are one array or do not
// overlap.
void rotate_pairs(const double* in, double* out, std::size_t n, const double* table);

}  // namespace sigmex::trig_detail

#endif
