// The continuous wavelets of cwt.h from their closed forms. The derivatives of the Gaussians
// are polynomials times the Gaussian, with integer coefficients built by the recurrence
// P_(k+1) = P_k' + P_k g' (g' = -2t, or -2t - i with the complex carrier), exact in doubles,
// and evaluated by Horner's rule.
#include <cassert>
#include <cmath>
#include <cstdint>

#include "sigmex/cwt.h"

namespace sigmex {
namespace {

constexpr int kMaxOrder = 8;
constexpr double kPi = 3.141592653589793238462643383279502884;

// Coefficients of t^0 .. t^order, real and imaginary parts.
struct Polynomial {
  double re[kMaxOrder + 1] = {};
  double im[kMaxOrder + 1] = {};
};

// d^order/dt^order [exp(carrier t) exp(-t^2)] / (exp(carrier t) exp(-t^2)), carrier 0 or -i.
Polynomial derivative_polynomial(int order, bool complex_carrier) {
  Polynomial p;
  p.re[0] = 1.0;
  for (int k = 0; k < order; ++k) {
    Polynomial q;
    for (int j = 0; j <= k; ++j) {
      if (j > 0) q.re[j - 1] += j * p.re[j], q.im[j - 1] += j * p.im[j];
      q.re[j + 1] -= 2.0 * p.re[j];
      q.im[j + 1] -= 2.0 * p.im[j];
      if (complex_carrier) q.re[j] += p.im[j], q.im[j] -= p.re[j];  // times -i
    }
    p = q;
  }
  return p;
}

double horner(const double* c, int order, double t) {
  double v = c[order];
  for (int j = order - 1; j >= 0; --j) v = v * t + c[j];
  return v;
}

double double_factorial_odd(int order) {  // (2 order - 1)!!
  double f = 1.0;
  for (int k = 3; k <= 2 * order - 1; k += 2) f *= k;
  return f;
}

// c_P of the complex Gaussians: the squared L2 norm of the P-th derivative over sqrt(pi/2).
constexpr double kComplexGaussNorm[kMaxOrder + 1] = {0.0,    2.0,      10.0,      76.0,      764.0,
                                                     9496.0, 140152.0, 2390480.0, 46206736.0};

void gaus(int order, const double* t, std::int64_t n, double* re) {
  const Polynomial p = derivative_polynomial(order, false);
  const double sign = (order / 2) % 2 == 0 ? 1.0 : -1.0;
  const double norm = std::sqrt(double_factorial_odd(order) * std::sqrt(kPi / 2.0));
  for (std::int64_t i = 0; i < n; ++i)
    re[i] = sign * horner(p.re, order, t[i]) * std::exp(-t[i] * t[i]) / norm;
}

void cgau(int order, const double* t, std::int64_t n, double* re, double* im) {
  const Polynomial p = derivative_polynomial(order, true);
  const double norm = std::sqrt(kComplexGaussNorm[order] * std::sqrt(kPi / 2.0));
  for (std::int64_t i = 0; i < n; ++i) {
    const double qr = horner(p.re, order, t[i]), qi = horner(p.im, order, t[i]);
    const double c = std::cos(t[i]), s = std::sin(t[i]);
    const double g = std::exp(-t[i] * t[i]) / norm;
    re[i] = (qr * c + qi * s) * g;
    im[i] = (qi * c - qr * s) * g;
  }
}

double sinc(double u) { return u == 0.0 ? 1.0 : std::sin(kPi * u) / (kPi * u); }

// envelope(t) exp(i 2 pi C t).
template <class Envelope>
void modulated(double center, const double* t, std::int64_t n, double* re, double* im,
               Envelope envelope) {
  for (std::int64_t i = 0; i < n; ++i) {
    const double e = envelope(t[i]), phase = 2.0 * kPi * center * t[i];
    re[i] = e * std::cos(phase);
    im[i] = e * std::sin(phase);
  }
}

}  // namespace

void cwt_grid(double lower, double upper, std::int64_t n, double* x) {
  assert(n >= 1);
  if (n == 1) {
    x[0] = lower;
    return;
  }
  const double step = (upper - lower) / static_cast<double>(n - 1);
  for (std::int64_t i = 0; i < n; ++i) x[i] = static_cast<double>(i) * step + lower;
  x[n - 1] = upper;
}

void cwt_wavefun(const cwt_wavelet& w, const double* t, std::int64_t n, double* re, double* im) {
  assert(!cwt_is_complex(w.family) || im != nullptr);
  const double b = w.bandwidth;
  switch (w.family) {
    case cwt_family::gaus:
      assert(w.order >= 1 && w.order <= kMaxOrder);
      gaus(w.order, t, n, re);
      return;
    case cwt_family::mexh: {
      const double a = 2.0 / (std::sqrt(3.0) * std::pow(kPi, 0.25));
      for (std::int64_t i = 0; i < n; ++i)
        re[i] = a * (1.0 - t[i] * t[i]) * std::exp(-t[i] * t[i] / 2.0);
      return;
    }
    case cwt_family::morl:
      for (std::int64_t i = 0; i < n; ++i)
        re[i] = std::cos(5.0 * t[i]) * std::exp(-t[i] * t[i] / 2.0);
      return;
    case cwt_family::cgau:
      assert(w.order >= 1 && w.order <= kMaxOrder);
      cgau(w.order, t, n, re, im);
      return;
    case cwt_family::shan:
      assert(b > 0.0);
      modulated(w.center, t, n, re, im, [b](double u) { return std::sqrt(b) * sinc(b * u); });
      return;
    case cwt_family::fbsp: {
      assert(b > 0.0 && w.order >= 1);
      const double m = w.order;
      modulated(w.center, t, n, re, im,
                [b, m](double u) { return std::sqrt(b) * std::pow(sinc(b * u / m), m); });
      return;
    }
    case cwt_family::cmor:
      assert(b > 0.0);
      modulated(w.center, t, n, re, im,
                [b](double u) { return std::exp(-u * u / b) / std::sqrt(kPi * b); });
      return;
  }
}

}  // namespace sigmex
