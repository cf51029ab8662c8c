// Plain transcriptions of the continuous wavelets and the convolution of sigmex/cwt.h. The
// Gaussians' derivatives come from the Hermite polynomials written out, the complex ones as
// P(t + i/2) (exp(-t^2 - i t) = exp(-1/4) exp(-(t + i/2)^2)), expanded by the binomial
// theorem: every coefficient a dyadic rational, exact in doubles, as the kernel's recurrence
// makes them. The convolution is the whole full convolution, then the outputs asked for.
#ifndef SIGMEX_TESTS_REFERENCE_CWT_H
#define SIGMEX_TESTS_REFERENCE_CWT_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "sigmex/cwt.h"
#include "sigmex/trig.h"

namespace sigmex::reference {

// Computes reference values to compare a wavelet transform against: sampled wavelets, evenly
// spaced grids, and convolution done directly or block by block. Derivative wavelets take their
// polynomials from one coefficient table, shifted to complex arguments where needed, then evaluate
// them and scale by a Gaussian. The block route has two stages: the signal's spectra are built
// once, then any filter can be applied to them, provided hop, m and table agree between the two
// calls.
constexpr double kCwtPi = 3.141592653589793238462643383279502884;

// d^P/dt^P exp(-t^2) = H_P(t) exp(-t^2): coefficients of t^0 .. t^P.
inline std::vector<double> gauss_derivative(int order) {
  // Row P holds order P, so order must lie in 0..8; the lookup does no range check.
  static const std::vector<double> h[] = {{1},
                                          {0, -2},
                                          {-2, 0, 4},
                                          {0, 12, 0, -8},
                                          {12, 0, -48, 0, 16},
                                          {0, -120, 0, 160, 0, -32},
                                          {-120, 0, 720, 0, -480, 0, 64},
                                          {0, 1680, 0, -3360, 0, 1344, 0, -128},
                                          {1680, 0, -13440, 0, 13440, 0, -3584, 0, 256}};
  return h[order];
}

// Needs at least one coefficient. For {-2, 0, 4} at t = 1, v runs 4, 4, 2.
inline double horner(const std::vector<double>& c, double t) {
  double v = c.back();
  for (std::size_t j = c.size() - 1; j-- > 0;) v = v * t + c[j];
  return v;
}

// H_P(t + i/2) = sum_k c_k (t + i/2)^k, as (re, im) coefficients of t^0 .. t^P.
inline void shifted_derivative(int order, std::vector<double>& re, std::vector<double>& im) {
  const std::vector<double> c = gauss_derivative(order);
  re.assign(c.size(), 0.0);
  im.assign(c.size(), 0.0);
  for (std::size_t k = 0; k < c.size(); ++k) {
    double binomial = 1.0;
    double pr = 1.0, pi = 0.0;  // (i/2)^(k - j), j from k down
    // Going down from j = k lets the binomial and the power of i/2 be updated in place. For order
    // 2, 4(t + i/2)^2 - 2 gives re = {-3, 0, 4} and im = {0, 4, 0}.
    for (std::size_t j = k + 1; j-- > 0;) {
      re[j] += c[k] * binomial * pr;
      im[j] += c[k] * binomial * pi;
      // Multiplying before dividing keeps each step a whole number: C(k, j) becomes C(k, j - 1).
      binomial = binomial * static_cast<double>(j) / static_cast<double>(k - j + 1);
      const double r = -pi / 2.0, i = pr / 2.0;
      pr = r, pi = i;
    }
  }
}

inline void cwt_wavefun(const cwt_wavelet& w, const std::vector<double>& t, std::vector<double>& re,
                        std::vector<double>& im) {
  re.assign(t.size(), 0.0);
  // Real families leave im empty, so their cases must continue before the shared carrier lines
  // below write to it.
  im.assign(cwt_is_complex(w.family) ? t.size() : 0, 0.0);
  const double b = w.bandwidth, c = w.center;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const double u = t[i];
    double envelope = 0.0;
    switch (w.family) {
      case cwt_family::gaus: {
        double f = 1.0;
        // f is the double factorial (2P - 1)!!, which with sqrt(pi/2) is the energy of the P-th
        // derivative; order 3 gives 15, order 1 skips the loop.
        for (int k = 3; k <= 2 * w.order - 1; k += 2) f *= k;
        // Integer division makes the sign change in pairs: orders 2 and 3 are negated, 4 and 5 are
        // not.
        const double sign = (w.order / 2) % 2 == 0 ? 1.0 : -1.0;
        re[i] = sign * horner(gauss_derivative(w.order), u) * std::exp(-u * u) /
                std::sqrt(f * std::sqrt(kCwtPi / 2.0));
        continue;
      }
      case cwt_family::mexh:
        re[i] = 2.0 / (std::sqrt(3.0) * std::pow(kCwtPi, 0.25)) * (1.0 - u * u) *
                std::exp(-u * u / 2.0);
        continue;
      case cwt_family::morl: re[i] = std::cos(5.0 * u) * std::exp(-u * u / 2.0); continue;
      case cwt_family::cgau: {
        // Energies in units of sqrt(pi/2), indexed by order. For order 1 the polynomial is -2t -
        // i, and 4t^2 + 1 integrates to 2 units. Order 0 would divide by zero.
        static const double norms[] = {0, 2, 10, 76, 764, 9496.0, 140152., 2390480, 46206736};
        std::vector<double> qr, qi;
        shifted_derivative(w.order, qr, qi);
        const double a = horner(qr, u), bi = horner(qi, u);
        const double g = std::exp(-u * u) / std::sqrt(norms[w.order] * std::sqrt(kCwtPi / 2.0));
        // Real and imaginary parts of (a + i bi) exp(-iu).
        re[i] = (a * std::cos(u) + bi * std::sin(u)) * g;
        im[i] = (bi * std::cos(u) - a * std::sin(u)) * g;
        continue;
      }
      case cwt_family::shan:
      case cwt_family::fbsp: {
        const double m = w.family == cwt_family::fbsp ? w.order : 1.0;
        const double v = b * u / m;
        // The sinc's limit at 0 is 1; the quotient itself would be 0/0.
        const double s = v == 0.0 ? 1.0 : std::sin(kCwtPi * v) / (kCwtPi * v);
        // The sinc has negative lobes; pow stays real there because m is a whole number.
        envelope = std::sqrt(b) * (w.family == cwt_family::fbsp ? std::pow(s, m) : s);
        break;
      }
      case cwt_family::cmor: envelope = std::exp(-u * u / b) / std::sqrt(kCwtPi * b); break;
    }
    re[i] = envelope * std::cos(2.0 * kCwtPi * c * u);
    im[i] = envelope * std::sin(2.0 * kCwtPi * c * u);
  }
}

// Needs n of at least 1. From -8 to 8 with n = 5 the step is 4.
inline std::vector<double> cwt_grid(double lower, double upper, std::int64_t n) {
  std::vector<double> x(static_cast<std::size_t>(n), lower);
  if (n == 1) return x;
  const double step = (upper - lower) / static_cast<double>(n - 1);
  for (std::int64_t i = 0; i < n; ++i)
    x[static_cast<std::size_t>(i)] = static_cast<double>(i) * step + lower;
  // Rounding in i * step + lower may miss the end point, so it is set exactly.
  x.back() = upper;
  return x;
}

// Both inputs must be non-empty and first non-negative; outputs past the full convolution are 0.
// With x = {1, 2, 3}, f = {1, 1}, first = 3 and count = 2, full is {1, 3, 5, 3} and the result {3,
// 0}.
inline std::vector<double> cwt_convolve(const std::vector<double>& x, const std::vector<double>& f,
                                        std::int64_t first, std::int64_t count) {
  const std::size_t n = x.size(), k = f.size();
  std::vector<double> full(n + k - 1, 0.0);
  for (std::size_t p = 0; p < full.size(); ++p) {
    double s = 0.0;
    for (std::size_t j = 0; j < k; ++j)
      if (j <= p && p - j < n) s += f[j] * x[p - j];
    full[p] = s;
  }
  std::vector<double> out;
  for (std::int64_t i = first; i < first + count; ++i)
    out.push_back(i < static_cast<std::int64_t>(full.size()) ? full[static_cast<std::size_t>(i)]
                                                             : 0.0);
  return out;
}

// The block convolution: each block and the filter zero-padded and transformed by fast_hartley
// (trig.h, tested on its own), the Hartley convolution rule written out per bin, the blocks'
// values added in block order.
inline std::vector<double> cwt_block_spectra(const std::vector<double>& x, std::int64_t hop,
                                             std::uint32_t m, double* table) {
  // hop must not exceed this length, or the copy would run past the block.
  const std::size_t length = std::size_t{1} << m;
  std::vector<double> all;
  for (std::size_t from = 0; from < x.size(); from += static_cast<std::size_t>(hop)) {
    std::vector<double> block(length, 0.0);
    for (std::size_t q = 0; q < static_cast<std::size_t>(hop) && from + q < x.size(); ++q)
      block[q] = x[from + q];
    fast_hartley(block.data(), m, table);
    all.insert(all.end(), block.begin(), block.end());
  }
  return all;
}

// Adds into out without clearing it, so calls can accumulate. The filter must fit in length, and
// hop + f.size() - 1 must too, or the circular product wraps tails onto the block's start.
inline void cwt_block_convolve(const std::vector<double>& spectra, std::int64_t hop,
                               std::uint32_t m, const std::vector<double>& f, std::int64_t start,
                               std::int64_t count, double sign, std::vector<double>& out,
                               std::int64_t stride, double* table) {
  const std::size_t length = std::size_t{1} << m;
  std::vector<double> g(length, 0.0);
  std::copy(f.begin(), f.end(), g.begin());
  fast_hartley(g.data(), m, table);
  // The rule's 1/2 times sqrt(length), as suits a Hartley transform scaled by 1/sqrt(length),
  // which is its own inverse; length 16 gives 2.
  const double h = std::sqrt(static_cast<double>(length)) / 2.0;
  for (std::size_t b = 0; b * length < spectra.size(); ++b) {
    const double* s = spectra.data() + b * length;
    std::vector<double> z(length);
    for (std::size_t k = 0; k < length; ++k) {
      // The modulo keeps bin 0 paired with itself; for length 8, bin 3 pairs with 5.
      const std::size_t minus = (length - k) % length;
      z[k] = s[k] * (h * (g[k] + g[minus])) + s[minus] * (h * (g[k] - g[minus]));
    }
    fast_hartley(z.data(), m, table);
    for (std::size_t q = 0; q < length; ++q) {
      // Blocks overlap past hop: with hop 4 and length 8, block 1 covers 4..11 and adds to block
      // 0's tail at 4..7.
      const auto p = static_cast<std::int64_t>(b) * hop + static_cast<std::int64_t>(q);
      if (p >= start && p < start + count)
        out[static_cast<std::size_t>((p - start) * stride)] += sign * z[q];
    }
  }
}

}  // namespace sigmex::reference

#endif
