// One level of the stationary (undecimated, "a trous") wavelet transform on one line of n
// values, as PyWavelets computes it: the line is periodic, nothing is decimated, and the
// filters of level j are spread 2^(j-1) samples apart. Levels are absolute (j >= 1).
//
// Every sum starts from 0 and adds its taps in ascending order. Lines are contiguous; they take
// vector loops where the processor has them, float lines computed in float; every path gives
// the same bits. Nothing is validated or allocated; debug builds check the preconditions.
#ifndef SIGMEX_SWT_H
#define SIGMEX_SWT_H

#include <cstdint>

#include "sigmex/dwt_axis.h"
#include "sigmex/lines.h"

namespace sigmex {

// Analysis at level j, s = 2^(j-1), with x~[i] = x[i mod n]:
//   ca[p] = sum_k lo[k] x~[p + (taps s) / 2 - k s],  cd[p] likewise with hi,  k < taps, p < n.
// Preconditions: n >= 1, taps >= 1, 1 <= level <= 62; ca and cd overlap nothing.
void swt_analysis(const double* x, std::int64_t n, const double* lo, const double* hi, int taps,
                  int level, double* ca, double* cd);
void swt_analysis(const float* x, std::int64_t n, const float* lo, const float* hi, int taps,
                  int level, float* ca, float* cd);

// The inverse of one level as PyWavelets' iswt takes it: at level j the line splits into the
// s = 2^(j-1) classes of p mod s; each class, split again into its even and its odd half, is
// synthesised with periodization (dwt.h), the odd half's result moved one place on, and the two
// averaged. Written out, with q_k = (p + s (taps/2 - 1 - k)) mod n and the taps split by
// parity,
//   e = sum_{k even} lo[k] ca[q_k] + sum_{k even} hi[k] cd[q_k],
//   o = sum_{k odd} lo[k] ca[q_k] + sum_{k odd} hi[k] cd[q_k],
//   y[p] = (e + o) / 2.
// Either ca or cd may be null: its sums are left out (both null: every output +0).
// Preconditions: n a multiple of 2^level, taps >= 1, 1 <= level <= 62; y overlaps neither
// input.
void swt_synthesis(const double* ca, const double* cd, std::int64_t n, const double* lo,
                   const double* hi, int taps, int level, double* y);
void swt_synthesis(const float* ca, const float* cd, std::int64_t n, const float* lo,
                   const float* hi, int taps, int level, float* y);

// The same along `axis` of n-D arrays through the n-D driver: every line off the axis on its
// own, the bits of the one-line kernels for any layout and thread count. All views have the
// shape of x (of y); `dec` holds dec_lo and dec_hi, `rec` rec_lo and rec_hi. Absent ca or cd
// (null data, shape still given) as above.
void swt_along_axis(const array_view& x, const array_view& ca, const array_view& cd, int axis,
                    const dwt_bank& dec, int level, const line_threads& threads = {});
void iswt_along_axis(const array_view& ca, const array_view& cd, const array_view& y, int axis,
                     const dwt_bank& rec, int level, const line_threads& threads = {});

}  // namespace sigmex

#endif
