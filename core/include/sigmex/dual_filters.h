// Periodized transforms with a biorthogonal pair of filters applied centred: the centre tap
// of an odd-length filter meets position 2i (coarse coefficient i) or 2i + 1 (detail
// coefficient i). Sums start from 0 and add taps in ascending order; indices wrap modulo
// the block length as often as a long filter needs.
#ifndef SIGMEX_DUAL_FILTERS_H
#define SIGMEX_DUAL_FILTERS_H

#include <cstdint>

namespace sigmex {

// Doubles of scratch the two transforms below need for signals of n values.
constexpr std::int64_t dual_analysis_scratch_size(std::int64_t n) { return n; }
constexpr std::int64_t dual_synthesis_scratch_size(std::int64_t n) { return 2 * n; }

// g[k] = s0 (-1)^k f[k] with s0 = (-1)^((taps - 1) / 2) (C division), so the centre tap of an
// odd-length filter keeps its sign.
void mirror_filter_centered(const double* f, double* g, int taps);

// y[i] = sum_t h[t] x[(2i - floor(taps/2) + t) mod n], i < n/2. x and y must not overlap.
void decimate_coarse_centered(const double* x, double* y, int n, const double* h, int taps);

// y[i] = sum_t g[t] x[(2i + ceil(taps/2) - t) mod n], i < n/2. x and y must not overlap.
void decimate_detail_centered(const double* x, double* y, int n, const double* g, int taps);

// The exact transposes of the two decimations, for every filter length: from m
// coefficients they write all 2m values of y, y[p] summing the taps t (ascending) whose
// decimation pairs position p with a coefficient.
//   coarse: t = p + floor(taps/2) (mod 2), coefficient ((p + floor(taps/2) - t) / 2) mod m
//   detail: t = p + ceil(taps/2) (mod 2),  coefficient ((p + t - ceil(taps/2)) / 2) mod m
void expand_coarse_centered(const double* c, double* y, int m, const double* h, int taps);
void expand_detail_centered(const double* d, double* y, int m, const double* g, int taps);

// Forward transform of c signals of n = 2^J values (columns of x) down to coarse level L,
// in the periodized layout (2^L coarse values, then the details of levels L..J-1).
// h: coarse filter; g: the centred mirror of the detail filter. L <= 0 acts as 0 and
// L >= J copies x. s: dual_analysis_scratch_size(n) values. x and w must not overlap.
void dual_analysis(const double* x, double* w, int c, int n, int J, int L, const double* h,
                   const double* g, int h_taps, int g_taps, double* s);

// Inverse transform for 0 <= L <= J: h is the coarse synthesis filter, g the centred mirror
// of the other filter. s0, s1: n values of scratch each, together
// dual_synthesis_scratch_size(n). w and y must not overlap.
void dual_synthesis(const double* w, double* y, int c, int n, int J, int L, const double* h,
                    const double* g, int h_taps, int g_taps, double* s0, double* s1);

}  // namespace sigmex

#endif
