// Continuous wavelets and the convolution of the continuous wavelet transform, with the wavelet
// functions and names Python users know (PyWavelets' gaus, mexh, morl, cgau, shan, fbsp, cmor).
//
// The wavelets are evaluated from their closed forms on a grid the caller gives; the transform
// convolves a line with a sampled integral of the wavelet and differentiates the result. Sums
// start from 0 and add their terms in ascending order; lines of stride 1 take vector loops where
// the processor has them, with the bits of the scalar loop. Nothing is validated or allocated;
// debug builds check the preconditions stated here.
#ifndef SIGMEX_CWT_H
#define SIGMEX_CWT_H

#include <cstdint>

namespace sigmex {

// psi(t) of each family (sinc(u) = sin(pi u) / (pi u), sinc(0) = 1):
//   gaus   order P in 1..8: (-1)^floor(P/2) d^P/dt^P [exp(-t^2)] / sqrt((2P-1)!! sqrt(pi/2))
//   mexh   2 / (sqrt(3) pi^(1/4)) (1 - t^2) exp(-t^2 / 2)
//   morl   cos(5t) exp(-t^2 / 2)
//   cgau   order P in 1..8: d^P/dt^P [exp(-i t) exp(-t^2)] / sqrt(c_P sqrt(pi/2)),
//          c_P = 2, 10, 76, 764, 9496, 140152, 2390480, 46206736
//   shan   sqrt(B) sinc(B t) exp(i 2 pi C t)
//   fbsp   order M >= 1: sqrt(B) sinc(B t / M)^M exp(i 2 pi C t)
//   cmor   (pi B)^(-1/2) exp(-t^2 / B) exp(i 2 pi C t)
// with B the bandwidth and C the centre frequency. gaus, mexh and morl are real.
enum class cwt_family { gaus, mexh, morl, cgau, shan, fbsp, cmor };

struct cwt_wavelet {
  cwt_family family;
  int order;         // P of gaus and cgau, M of fbsp; unused otherwise
  double bandwidth;  // B of shan, fbsp and cmor
  double center;     // C of shan, fbsp and cmor
};

constexpr bool cwt_is_complex(cwt_family f) {
  return f != cwt_family::gaus && f != cwt_family::mexh && f != cwt_family::morl;
}

// n evenly spaced points from lower to upper, as NumPy's linspace places them:
// x[i] = i * ((upper - lower) / (n - 1)) + lower, x[n - 1] = upper; n = 1 gives lower.
// n >= 1.
void cwt_grid(double lower, double upper, std::int64_t n, double* x);

// re[i] + i im[i] = psi(t[i]), i < n; im is written for the complex families only (may be null
// for the real ones). Orders as stated above; B > 0 where B divides.
void cwt_wavefun(const cwt_wavelet& w, const double* t, std::int64_t n, double* re, double* im);

// Outputs first .. first + count - 1 of the full linear convolution of the line x (n values,
// stride 1) with the filter f (taps values):
//   out[i] = sum_j f[j] x[p - j],  p = first + i,  max(0, p - n + 1) <= j <= min(taps - 1, p),
// an empty sum giving +0. n, taps >= 1; first >= 0, count >= 0; out must not overlap x or f.
void cwt_convolve(const double* x, std::int64_t n, const double* f, std::int64_t taps,
                  std::int64_t first, std::int64_t count, double* out);

// The transform's coefficients from n + 1 consecutive convolution outputs c:
//   out[i * stride] = factor * (c[i + 1] - c[i]),  i < n,
// factor being -sqrt(scale). out must not overlap c.
void cwt_difference(const double* c, std::int64_t n, double factor, double* out,
                    std::int64_t stride);

// The convolution by blocks (overlap-add), for filters much shorter than the line: the line
// cut into blocks of `hop` values, each zero-padded to L = 2^m >= hop + taps - 1 and
// transformed once by fast_hartley (trig.h); each filter transformed once, multiplied into
// every block's spectrum by the Hartley convolution rule, transformed back and added into its
// place. Same sums as cwt_convolve up to rounding; the bits depend on m and hop only.

// Blocks of a line of n values: ceil(n / hop).
constexpr std::int64_t cwt_block_count(std::int64_t n, std::int64_t hop) {
  return (n + hop - 1) / hop;
}

// spectra[b L + k], k < L: the Hartley transform of block b, x[b hop + q] for q < hop (0 past
// the line's end) and 0 for hop <= q < L. n, hop >= 1, hop <= L; table as fast_hartley takes
// it (filled for L on first use).
void cwt_block_spectra(const double* x, std::int64_t n, std::int64_t hop, std::uint32_t m,
                       double* spectra, double* table);

// Doubles of scratch cwt_block_convolve needs: 3L.
constexpr std::int64_t cwt_block_scratch_size(std::uint32_t m) { return std::int64_t{3} << m; }

// out[i stride] += sign g[start + i], i < count, where g = x * f is the full linear
// convolution of the line whose block spectra are given (cwt_block_spectra with the same hop
// and m) with the filter f (taps values, hop + taps - 1 <= L). Each output receives its
// blocks' values in block order. The table must be filled for L already (it is only read,
// so threads may share it); scratch holds cwt_block_scratch_size(m) doubles.
void cwt_block_convolve(const double* spectra, std::int64_t blocks, std::int64_t hop,
                        std::uint32_t m, const double* f, std::int64_t taps, std::int64_t start,
                        std::int64_t count, double sign, double* out, std::int64_t stride,
                        double* scratch, double* table);

}  // namespace sigmex

#endif
