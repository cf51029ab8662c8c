// The empirical Bayes weight (model and score in empirical_bayes.cpp): bisection on the sign of
//   S^(w) = 1/(w + r_1) + 1/(w + r_2) + ... + 1/(w + r_n),  r_i = 1 / beta(x_i),
// summed in the coefficients' order, until the bracket is two neighbouring doubles.
//
// Near the root the signs of S^ come from rounding and need not change only once, so the weight
// is the sign change the bisection's own path meets: another root-finder could stop at another.
// This fit walks the same path, but settles a step without the sum wherever bounds on S^
// exclude 0, and without beta(x_i) (two normal tails and two exp per coefficient, most of the
// cost of a pass-free fit) as long as the bounds do:
//
// - beta is even and increases with |x| (g/phi = E[exp(u x - u^2/2)] over the prior, even and
//   convex in x), and so does t(beta) = beta / (1 + w beta), the exact term, for 1 + w beta > 0.
//   With the |x| of the set counted into cells [k h, (k + 1) h), the exact sum of the terms
//   lies between sum_k count_k t(beta(k h)) and sum_k count_k t(beta((k + 1) h)), the cell
//   ends' beta widened by kBetaSlack for their rounding and that of beta(x_i): the work per
//   step is per cell, not per coefficient. The few |x| past the cells (signal) have their r
//   evaluated once, kept in scratch.
// - The stored r_i is 1/beta(x_i) rounded: the exact 1/(w + r_i) is within u / (1 + w beta_i)
//   of t(beta_i), relatively; the computed 1/(w + r_i) within 2u of that; the recursive sum of
//   n terms within (n - 1) u sum |term| of their exact sum. So S^ lies in [L - E, U + E], with
//   E = 2 (2n + cells + 16 + kappa) u M, M bounding sum |term| and kappa = max 1/(1 + w beta)
//   (the factor 2 and the doubled n also cover rounding in L, U and M).
//
// Only the steps where that interval holds 0 sum S^ itself, for which every r_i is evaluated
// once. A set of noise alone (S^ < 0 already at the lowest weight) never needs beta(x_i).
#include <cmath>
#include <cstdint>
#include <limits>

#include "empirical_bayes_weight.h"
#include "sigmex/denoise.h"

namespace sigmex {

namespace {
constexpr int kMaxBisections = 200;  // more than a bracket of doubles can halve
constexpr double kUnitRoundoff = 0.5 * std::numeric_limits<double>::epsilon();
// Cells of |x| = |d| / sigma: 1/128 wide (a power of two: |x| * 128 is exact) up to 8.
constexpr double kCellsPerUnit = 128;
constexpr int kCells = 1024;
constexpr double kCellsEnd = kCells / kCellsPerUnit;
// The bounds pay for the table of beta at the cells' ends only on sets this large.
constexpr std::int64_t kCellsFrom = 2 * kCells;
// Relative (plus absolute, beta being near 0 in places) error allowed for a computed beta:
// the tails, exp and quotients it is made of are good to a few ulps, this is thousands.
constexpr double kBetaSlack = 1e-12;

// The signs of S^(w) that bounds settle, from the cells of |x| and the r of the coefficients
// past them.
class score_bounds {
 public:
  score_bounds() = default;
  score_bounds(const double* d, std::int64_t count, double sigma, double a, double* outside)
      : count_(count), outside_(outside) {
    // |d| times 1/sigma may put x into the cell next to that of d / sigma: kBetaSlack covers
    // beta's change over the ulps between the two.
    const double scale = 1 / sigma;
    for (std::int64_t i = 0; i < count; ++i) {
      const double ax = std::fabs(d[i]) * scale;
      if (ax < kCellsEnd) {
        const int k = static_cast<int>(ax * kCellsPerUnit);
        ++counts_[k];
        if (k > last_) last_ = k;
      } else {
        outside_[outside_count_++] = 1 / laplace_beta(d[i] / sigma, a);
      }
    }
    for (int k = 0; k <= last_ + 1; ++k) {
      const double b = laplace_beta(k / kCellsPerUnit, a);
      const double slack = kBetaSlack * (1 + std::fabs(b));
      low_[k] = b - slack;
      high_[k] = b + slack;
    }
  }

  // +1 where S^(w) > 0 for certain, -1 where S^(w) < 0, 0 where the bounds hold 0.
  int sign(double w) const {
    // beta is least at x = 0: 1 + w beta > 0 on every cell, or no bound.
    const double least = 1 + w * low_[0];
    if (!(least > 1e-3)) return 0;
    const double kappa = 1 / least;
    double lower = 0, upper = 0, magnitude = 0;
    for (int k = 0; k <= last_; ++k) {
      if (counts_[k] == 0) continue;
      const double n = static_cast<double>(counts_[k]);
      const double tl = low_[k] / (1 + w * low_[k]);
      const double th = high_[k + 1] / (1 + w * high_[k + 1]);
      lower += n * tl;
      upper += n * th;
      magnitude += n * std::fmax(std::fabs(tl), std::fabs(th));
    }
    for (std::int64_t j = 0; j < outside_count_; ++j) {
      const double t = 1 / (w + outside_[j]);
      lower += t;
      upper += t;
      magnitude += std::fabs(t);
    }
    const double terms = 2.0 * static_cast<double>(count_) + kCells + 16 + kappa;
    const double error = 2 * terms * kUnitRoundoff * magnitude;
    if (lower - error > 0) return 1;
    if (upper + error < 0) return -1;
    return 0;
  }

 private:
  std::int64_t count_ = 0;
  double* outside_ = nullptr;
  std::int64_t outside_count_ = 0;
  int last_ = -1;
  std::int64_t counts_[kCells] = {};
  double low_[kCells + 1] = {}, high_[kCells + 1] = {};
};

}  // namespace

double bisect_empirical_bayes_weight(const double* d, std::int64_t count, double sigma, double a,
                                     double lowest, double* scratch) {
  bool evaluated = false;  // scratch holds every r_i
  auto evaluate = [&] {
    for (std::int64_t i = 0; i < count; ++i) scratch[i] = 1 / laplace_beta(d[i] / sigma, a);
    evaluated = true;
  };
  if (count < kCellsFrom) evaluate();
  // The bounds keep the r past their cells in scratch, until every r_i goes there.
  const score_bounds bounds =
      evaluated ? score_bounds() : score_bounds(d, count, sigma, a, scratch);
  // S^(w), or +-1 for its sign where the bounds settle it.
  auto score = [&](double w) {
    if (!evaluated) {
      const int sign = bounds.sign(w);
      if (sign != 0) return static_cast<double>(sign);
      evaluate();
    }
    double s = 0;
    for (std::int64_t i = 0; i < count; ++i) s += 1 / (w + scratch[i]);
    return s;
  };
  if (score(1.0) >= 0) return 1.0;
  if (score(lowest) <= 0) return lowest;
  double lo = lowest, hi = 1.0;
  for (int k = 0; k < kMaxBisections; ++k) {
    const double mid = 0.5 * (lo + hi);
    if (!(mid > lo && mid < hi)) break;
    (score(mid) > 0 ? lo : hi) = mid;
  }
  return lo;
}

}  // namespace sigmex
