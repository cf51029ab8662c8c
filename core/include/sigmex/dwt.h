// One level of the general two-channel filter bank on one line of any length, with the nine
// boundary extensions of the wavelet transforms Python users know (the names and formulas of
// PyWavelets' modes). Filters are applied as given, as convolutions: analysis convolves the
// extended line with dec_lo and dec_hi and keeps every second output; synthesis upsamples the
// two channels and convolves them with rec_lo and rec_hi.
//
// Every sum starts from 0 and adds its taps in ascending order; each output is one such sum
// per filter (synthesis: the rec_lo sum plus the rec_hi sum, in that order). The mode enters
// only where an output reads past an end of the line. Lines of stride 1 take vector loops where
// the processor has them, float lines computed in float; every path gives the same bits.
// Nothing is validated or allocated; debug builds check the preconditions stated here.
#ifndef SIGMEX_DWT_H
#define SIGMEX_DWT_H

#include <cstdint>

namespace sigmex {

// Values of the extended line x~[i] for i < 0 and i >= n:
//   zero           0
//   constant       x[0] before, x[n-1] after
//   symmetric      half-sample mirror: p = i mod 2n, x[p] if p < n else x[2n-1-p]
//   reflect        whole-sample mirror: p = i mod (2n-2), x[p] if p < n else x[2n-2-p]
//   periodic       x[i mod n]
//   smooth         the line through the two end samples: x[0] + (-i) (x[0] - x[1]) before,
//                  x[n-1] + (i-n+1) (x[n-1] - x[n-2]) after (constant when n = 1)
//   antisymmetric  as symmetric, the mirrored copies negated
//   antireflect    point reflection about each end sample, repeated: P = 2n-2, q = floor(i/P),
//                  r = i - qP, b = x[r] if r < n else 2 x[n-1] - x[P-r], x~[i] = b + 2q (x[n-1] -
//                  x[0])
//   periodization  an odd line first gets x[n-1] once more (length M = n + n mod 2), then
//                  x~[i] = x[i mod M]; the transforms also keep fewer outputs (below)
enum class dwt_mode {
  zero,
  constant,
  symmetric,
  reflect,
  periodic,
  smooth,
  antisymmetric,
  antireflect,
  periodization
};

// Coefficients per channel that dwt_analysis writes for a line of n values and a filter of
// `taps` taps: floor((n + taps - 1) / 2), or ceil(n / 2) with periodization.
constexpr std::int64_t dwt_analysis_length(std::int64_t n, int taps, dwt_mode mode) {
  return mode == dwt_mode::periodization ? (n + 1) / 2 : (n + taps - 1) / 2;
}

// Values dwt_synthesis writes from m coefficients per channel: 2m - taps + 2, or 2m with
// periodization.
constexpr std::int64_t dwt_synthesis_length(std::int64_t m, int taps, dwt_mode mode) {
  return mode == dwt_mode::periodization ? 2 * m : 2 * m - taps + 2;
}

// Analysis of the line x[i * stride], i < n (any stride, negative or zero included):
//   ca[k] = sum_j lo[j] x~[2k + 1 - j],  cd[k] = sum_j hi[j] x~[2k + 1 - j],  j < taps,
// with x~ the mode's extension, repeated as far as a filter longer than the line needs;
// periodization reads x~[2k + taps/2 - j] instead. k < dwt_analysis_length(n, taps, mode).
// Preconditions: n >= 1 (n >= 2 for reflect and antireflect, whose period is 2n - 2), taps >= 1;
// ca and cd do not overlap each other or the line. No scratch.
void dwt_analysis(const double* x, std::int64_t n, std::int64_t stride, const double* lo,
                  const double* hi, int taps, dwt_mode mode, double* ca, double* cd);
void dwt_analysis(const float* x, std::int64_t n, std::int64_t stride, const float* lo,
                  const float* hi, int taps, dwt_mode mode, float* ca, float* cd);

// Synthesis from m coefficients per channel. With u_a and u_d the coefficients upsampled
// (u[2k] = c[k], zeros between),
//   y[t] = sum_k lo[k] u_a[t + taps - 2 - k] + sum_k hi[k] u_d[t + taps - 2 - k],
// for t < dwt_synthesis_length(m, taps, mode), every index inside [0, 2m - 2]: this is the mode-
// free middle of the full convolution, the same for every mode but periodization. Periodization
// reads u[(t + taps/2 - 1 - k) mod 2m] instead, wrapping as often as a long filter needs.
// Either ca or cd may be null: that channel's sum is left out (as if it were zeros, without
// the sign of a zero it would add). Both null: every output is +0.
// Preconditions: m >= 1, taps >= 1, and at least one output (2m - taps + 2 >= 1) for the modes
// but periodization; y overlaps neither ca nor cd. No scratch.
void dwt_synthesis(const double* ca, const double* cd, std::int64_t m, const double* lo,
                   const double* hi, int taps, dwt_mode mode, double* y);
void dwt_synthesis(const float* ca, const float* cd, std::int64_t m, const float* lo,
                   const float* hi, int taps, dwt_mode mode, float* y);

}  // namespace sigmex

#endif
