/*
 * Estimates the noise level of a set of coefficients, derives a threshold from it by one of
 * several rules, and applies that threshold softly or hard. rule_threshold chooses the rule; its
 * result, already in the units of the coefficients, is what apply_threshold expects as t. NaN
 * input is passed on as a NaN result instead of being hidden. Functions that take scratch
 * overwrite it and need room for count values.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "magnitude_median.h"
#include "sigmex/denoise.h"

namespace sigmex {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool any_nan(const double* d, std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i)
    if (std::isnan(d[i])) return true;
  return false;
}

bool all_finite(const double* d, std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i)
    if (!std::isfinite(d[i])) return false;
  return true;
}
}  // namespace

// With t = 1.5, a coefficient of -4 becomes -2.5 under soft and stays -4 under hard; a magnitude
// equal to t gives 0 in both. Each output depends on its own input alone, so y may be w.
void apply_threshold(const double* w, double* y, std::int64_t count, double t, shrink_kind kind) {
  // Written so that a NaN in w or t fails both comparisons and comes out as NaN.
  if (kind == shrink_kind::soft) {
    for (std::int64_t i = 0; i < count; ++i) {
      const double a = std::fabs(w[i]) - t;
      y[i] = a > 0 ? std::copysign(a, w[i]) : a <= 0 ? 0.0 : kNaN;
    }
  } else {
    for (std::int64_t i = 0; i < count; ++i) {
      const double a = std::fabs(w[i]);
      y[i] = a > t ? w[i] : a <= t ? 0.0 : kNaN;
    }
  }
}

double noise_level(const double* d, std::int64_t count, double* scratch) {
  // magnitude_median requires a non-empty set without NaN, which would break the ordering its
  // selection relies on.
  if (count == 0 || any_nan(d, count)) return kNaN;
  return magnitude_median(d, count, scratch) / kMadDivisor;
}

double universal_threshold(std::int64_t count, double sigma) {
  // log(0) would be -inf; the product, unlike a plain 0, keeps a NaN sigma visible.
  if (count <= 1) return 0.0 * sigma;
  return sigma * std::sqrt(2.0 * std::log(static_cast<double>(count)));
}

double sure_threshold(const double* d, std::int64_t count, double sigma, double* scratch) {
  if (!std::isfinite(sigma) || !all_finite(d, count)) return kNaN;
  if (count == 0 || sigma == 0) return 0.0;
  const double n = static_cast<double>(count);
  const double universal = std::sqrt(2.0 * std::log(n));
  // Work on x = d / sigma, through the squares in ascending order.
  for (std::int64_t i = 0; i < count; ++i) {
    const double x = d[i] / sigma;
    scratch[i] = x * x;
  }
  std::sort(scratch, scratch + count);
  double energy = 0;
  for (std::int64_t i = 0; i < count; ++i) energy += scratch[i];
  const double excess = (energy - n) / n;
  const double sparse_bound = std::pow(std::log2(n), 1.5) / std::sqrt(n);
  // Too little energy above the noise for the risk estimate to be reliable: the universal
  // threshold is used instead.
  if (excess <= sparse_bound) return sigma * universal;
  // Risk at t = |x|_(k): count - 2 #{|x_i| <= t} + sum min(x_i^2, t^2).
  double best_risk = std::numeric_limits<double>::infinity();
  double best = 0;
  double below = 0;
  for (std::int64_t k = 0; k < count; ++k) {
    below += scratch[k];
    const double kept = static_cast<double>(count - k - 1);
    // For squares 1, 4, 9 the risks are 4, 8 and 11, so t = 1 wins. Among equal squares each
    // further one lowers the risk by 2, so the last, which counts them all, prevails.
    const double risk = n - 2.0 * static_cast<double>(k + 1) + below + kept * scratch[k];
    if (risk < best_risk) {
      best_risk = risk;
      best = scratch[k];
    }
  }
  return sigma * std::min(std::sqrt(best), universal);
}

double bayes_threshold(const double* d, std::int64_t count, double sigma) {
  if (std::isnan(sigma) || any_nan(d, count)) return kNaN;
  if (count == 0) return 0.0;
  double energy = 0;
  double largest = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    energy += d[i] * d[i];
    largest = std::max(largest, std::fabs(d[i]));
  }
  const double variance = energy / static_cast<double>(count);
  const double signal = variance - sigma * sigma;
  // No variance beyond the noise: the largest magnitude as threshold sets every coefficient to 0.
  // The negated test also catches a NaN difference.
  if (!(signal > 0)) return largest;
  // For d = {1, -5} and sigma = 2 the variance is 13, the signal part 9 and the threshold 4/3.
  return sigma * sigma / std::sqrt(signal);
}

double rule_threshold(threshold_rule rule, const double* d, std::int64_t count, double sigma,
                      double* scratch) {
  switch (rule) {
    case threshold_rule::universal: return universal_threshold(count, sigma);
    case threshold_rule::sure: return sure_threshold(d, count, sigma, scratch);
    case threshold_rule::bayes: break;
    case threshold_rule::empirical_bayes: {
      const double w = empirical_bayes_weight(d, count, sigma, kLaplaceScale, scratch);
      // The fitted threshold is in units of the noise level, hence the factor sigma.
      return sigma * empirical_bayes_threshold(w, kLaplaceScale);
    }
  }
  return bayes_threshold(d, count, sigma);
}

}  // namespace sigmex
