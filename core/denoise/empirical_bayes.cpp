// Empirical Bayes thresholding of one set of coefficients (Johnstone and Silverman, "Needles and
// straw in haystacks: empirical Bayes estimates of possibly sparse sequences", Ann. Statist. 32,
// 2004), with the Laplace prior.
//
// On the scale of the noise, x_i = d_i / sigma = mu_i + z_i, z_i ~ N(0, 1), and each mu_i is 0
// with probability 1 - w, else drawn from gamma(u) = (a/2) exp(-a|u|). The marginal density is
//   m(x) = (1 - w) phi(x) + w g(x),  g = gamma * phi,
//   g(x) = (a/2) exp(a^2/2) [exp(-a x) Phi(x - a) + exp(a x) Phi~(x + a)],
// Phi~ = 1 - Phi. With the Mills ratio R(y) = Phi~(y) / phi(y), and phi(x -+ a) =
// phi(x) exp(+-a x - a^2/2),
//   g(x) / phi(x) = (a/2) [R(a - x) + R(a + x)],
// which stays finite where g and phi both underflow, and goes to +inf (correctly) past |x| ~ 38.
//
// The weight maximises the marginal likelihood sum log m(x_i) over [w_lo, 1]. With
// beta(x) = g(x)/phi(x) - 1 (> -1), the score
//   S(w) = sum beta_i / (1 + w beta_i) = sum 1 / (w + 1/beta_i)
// is decreasing in w (S' = -sum beta_i^2 / (1 + w beta_i)^2), so the maximum is found by bisection
// on the sign of S; the second form is what is summed: it takes beta_i = 0 and beta_i = inf
// without a NaN. w_lo is the weight whose threshold is the universal one, sqrt(2 log n). The
// bisection, and how it spares most of its sums, is in empirical_bayes_weight.cpp.
//
// Posterior, for x >= 0 (the median is odd in x): P(mu > z | x) for z >= 0 is
//   (w / m(x)) (a/2) exp(a^2/2 - a x) Phi~(z - (x - a)).
// The median is 0 when P(mu > 0 | x) <= 1/2, which is
//   R(a - x) - R(a + x) <= 2 (1/w - 1) / a;                                        (zero)
// the left side increases from 0 at x = 0, so this holds exactly on |x| <= t(w). Otherwise the
// median mu^ > 0 solves P(mu > mu^ | x) = 1/2:
//   Phi~(mu^ - (x - a)) = q,
//   q = m(x) phi(x - a) / (w a phi(x))
//     = Phi(x - a)/2 + phi(x - a) R(x + a)/2 + phi(x - a) (1/w - 1)/a,
// so mu^ = x - a + Phi~^{-1}(q). For large x, q -> 1/2 and mu^ -> x - a.
#include <cmath>
#include <limits>

#include "empirical_bayes_weight.h"
#include "normal_tail.h"
#include "sigmex/denoise.h"

namespace sigmex {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Halley steps after the first guess of the quantile (error < 4.5e-4): two give full precision,
// the third settles the last bit.
constexpr int kQuantileSteps = 3;
constexpr int kMaxBisections = 200;  // more than a bracket of doubles can halve

using normal_tail::mills_ratio;
using normal_tail::normal_pdf;
using normal_tail::upper_tail;

// The v >= 0 with Phi~(v) = p, 0 < p <= 1/2: Abramowitz and Stegun 26.2.23 as the first guess,
// then Halley's steps on f(v) = Phi~(v) - p (f' = -phi, f'' = v phi):
//   v <- v + e / (1 - v e / 2),  e = (Phi~(v) - p) / phi(v).
double upper_quantile(double p) {
  const double s = std::sqrt(-2 * std::log(p));
  double v = s - (2.515517 + s * (0.802853 + s * 0.010328)) /
                     (1 + s * (1.432788 + s * (0.189269 + s * 0.001308)));
  for (int k = 0; k < kQuantileSteps; ++k) {
    const double e = (upper_tail(v) - p) / normal_pdf(v);
    v += e / (1 - 0.5 * v * e);
  }
  return v;
}

// Phi~^{-1}(q), 0 < q < 1, through the tail nearer to q.
double inverse_upper_tail(double q) {
  return q <= 0.5 ? upper_quantile(q) : -upper_quantile(1 - q);
}

// The left side of (zero) minus its right side: <= 0 where the median is 0.
double zero_margin(double x, double w, double a) {
  return mills_ratio(a - x) - mills_ratio(a + x) - 2 * (1 / w - 1) / a;
}

bool any_nan(const double* d, std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i)
    if (std::isnan(d[i])) return true;
  return false;
}
}  // namespace

double laplace_beta(double x, double a) {
  return 0.5 * a * (mills_ratio(a - x) + mills_ratio(a + x)) - 1;
}

double empirical_bayes_threshold(double w, double a) {
  if (!(w > 0 && w <= 1 && a > 0 && std::isfinite(a))) return w == 0 && a > 0 ? kInf : kNaN;
  // No atom at 0, no threshold (the bisection would stop at a rounding error above 0).
  if (w == 1) return 0;
  // The margin is -2 (1/w - 1)/a <= 0 at 0 and +inf at a + 40 (R(-40) overflows).
  double lo = 0, hi = a + 40;
  for (int k = 0; k < kMaxBisections; ++k) {
    const double mid = 0.5 * (lo + hi);
    if (!(mid > lo && mid < hi)) break;
    (zero_margin(mid, w, a) <= 0 ? lo : hi) = mid;
  }
  return lo;
}

laplace_posterior make_laplace_posterior(double w, double a) {
  return laplace_posterior{w, a, empirical_bayes_threshold(w, a)};
}

double posterior_median(const laplace_posterior& p, double x) {
  const double ax = std::fabs(x);
  if (!(ax > p.t)) return std::isnan(x) || std::isnan(p.t) ? kNaN : 0.0;
  const double c = ax - p.a;
  const double density = normal_pdf(c);
  const double q =
      0.5 * upper_tail(-c) + 0.5 * density * mills_ratio(ax + p.a) + density * (1 / p.w - 1) / p.a;
  // q < Phi(x - a) <= 1 past the threshold; the median lies in (0, |x|).
  const double m = c + inverse_upper_tail(q);
  return m > 0 ? std::copysign(m, x) : 0.0;
}

double empirical_bayes_weight(const double* d, std::int64_t count, double sigma, double a,
                              double* scratch) {
  if (!(sigma >= 0 && std::isfinite(sigma)) || !(a > 0 && std::isfinite(a)) || any_nan(d, count))
    return kNaN;
  // No noise: every coefficient is signal.
  if (count <= 1 || sigma == 0) return 1.0;
  const double universal = std::sqrt(2 * std::log(static_cast<double>(count)));
  const double lowest =
      1 / (1 + 0.5 * a * (mills_ratio(a - universal) - mills_ratio(a + universal)));
  return bisect_empirical_bayes_weight(d, count, sigma, a, lowest, scratch);
}

void empirical_bayes_shrink(const double* d, double* y, std::int64_t count, double sigma, double a,
                            shrink_kind kind, double* scratch) {
  const double w = empirical_bayes_weight(d, count, sigma, a, scratch);
  if (std::isnan(w)) {
    for (std::int64_t i = 0; i < count; ++i) y[i] = kNaN;
    return;
  }
  if (sigma == 0) {
    for (std::int64_t i = 0; i < count; ++i) y[i] = d[i];
    return;
  }
  const laplace_posterior p = make_laplace_posterior(w, a);
  if (kind == shrink_kind::hard) {
    apply_threshold(d, y, count, sigma * p.t, kind);
    return;
  }
  // Below `zero`, |d| / sigma < t for certain (the roundings of a normal sigma * t cannot
  // cross t) and the median is 0 without the quotient: most coefficients of most levels.
  const double bound = sigma * p.t;
  const double zero =
      std::isnormal(bound) ? bound * (1 - 4 * std::numeric_limits<double>::epsilon()) : 0.0;
  for (std::int64_t i = 0; i < count; ++i)
    y[i] = std::fabs(d[i]) < zero ? 0.0 : sigma * posterior_median(p, d[i] / sigma);
}

}  // namespace sigmex
