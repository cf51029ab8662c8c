// The closed-form median rules against a numerical construction of the median-interpolating
// quadratic, and their worked examples.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sigmex/triadic.h"

namespace {
using namespace sigmex;

// Median of (x - x0)^2 over [a, b], straight from the definition: the level m below which
// the quadratic spends half the interval, found by bisection.
double numerical_median(double x0, double a, double b) {
  auto below = [&](double m) {  // length of {x in [a, b] : (x - x0)^2 < m}
    const double h = std::sqrt(m);
    return std::fmax(0.0, std::fmin(b, x0 + h) - std::fmax(a, x0 - h));
  };
  double lo = 0.0, hi = std::fmax((a - x0) * (a - x0), (b - x0) * (b - x0));
  for (int k = 0; k < 200 && lo < hi; ++k) {
    const double m = 0.5 * (lo + hi);
    if (m == lo || m == hi) break;
    (below(m) < 0.5 * (b - a) ? lo : hi) = m;
  }
  return 0.5 * (lo + hi);
}

// Cells [0, 1], [1, 2], [2, 3]. The cell medians of (x - x0)^2 and their ratio r.
struct Fit {
  double x0, m0, m1, m2;
  double ratio() const { return (m2 - m1) / (m1 - m0); }
};

Fit fit_at(double x0) {
  return Fit{x0, numerical_median(x0, 0, 1), numerical_median(x0, 1, 2),
             numerical_median(x0, 2, 3)};
}

// The turning point whose cell medians have ratio r (r != 1). The ratio rises from 1 to
// +inf as x0 runs from -inf to 1, and from -inf to 1 as x0 runs from 1 to +inf.
Fit fit_for_ratio(double r) {
  double lo = r > 1 ? -1e6 : 1.0, hi = r > 1 ? 1.0 : 1e6;
  for (int k = 0; k < 300; ++k) {
    const double mid = 0.5 * (lo + hi);
    if (mid == lo || mid == hi) break;
    (fit_at(mid).ratio() < r ? lo : hi) = mid;
  }
  return fit_at(0.5 * (lo + hi));
}

// Medians of the thirds of cell `c`, as multiples of the first difference from the first
// cell's median: what u + d * (row value) must reproduce.
std::vector<double> thirds_in_units(const Fit& f, int c) {
  std::vector<double> out;
  for (int k = 0; k < 3; ++k)
    out.push_back((numerical_median(f.x0, c + k / 3.0, c + (k + 1) / 3.0) - f.m0) / (f.m1 - f.m0));
  return out;
}

std::vector<double> ratios_to_check() {
  // Every range end of the five tables and of A(1/r), then a sweep across all rows.
  std::vector<double> r = {7.0 / 3,   5,         1.0 / 5,   3.0 / 7,   -3,   -1.0 / 3,  -11,
                           -10.0 / 7, -7.0 / 10, 23.0 / 11, 13,        2.85, 51.0 / 14, -1.0 / 11,
                           11.0 / 23, 1.0 / 13,  20.0 / 57, 14.0 / 51, 0.0};
  const std::size_t ends = r.size();
  for (std::size_t i = 0; i < ends; ++i) {
    r.push_back(r[i] * (1 + 1e-9) + 1e-12);
    r.push_back(r[i] * (1 - 1e-9) - 1e-12);
  }
  for (double x = -16; x <= 16; x += 0.0625) r.push_back(x + 0.003);
  return r;
}

TEST(MedianRules, EveryRowMatchesTheNumericalMedianOfTheFittedQuadratic) {
  for (double r : ratios_to_check()) {
    if (std::fabs(r - 1) < 1e-2) continue;  // linear data: no turning point
    SCOPED_TRACE("r = " + std::to_string(r));
    const Fit f = fit_for_ratio(r);
    ASSERT_NEAR(f.ratio(), r, 1e-9 * (1 + std::fabs(r)));
    const std::vector<double> end = thirds_in_units(f, 0), mid = thirds_in_units(f, 1);
    const double tol = 1e-9 * (1 + std::fabs(r));
    EXPECT_NEAR(median_rule_e1(r), end[0], tol);
    EXPECT_NEAR(median_rule_e2(r), end[1], tol);
    EXPECT_NEAR(median_rule_e3(r), end[2], tol);
    EXPECT_NEAR(median_rule_a(r), mid[0], tol);
    EXPECT_NEAR(median_rule_b(r), mid[1], tol);
    // Through the triple (-1, 0, r): u = -1, d = 1, so every value is -1 + its row.
    double l, m, rt;
    median_children_mid(-1, 0, r, &l, &m, &rt);
    EXPECT_NEAR(rt + 1, mid[2], tol);
    median_children_end(-1, 0, r, &l, &m, &rt);
    EXPECT_NEAR(m + 1, end[1], tol);
  }
}

TEST(MedianRules, EndMiddleBetweenTheRowOneRangesIsContinuousWithThem) {
  EXPECT_NEAR(median_rule_e2(2.85), -1.0 / 20, 1e-15);
  EXPECT_NEAR(median_rule_e2(51.0 / 14), -1.0 / 14, 1e-15);
  for (double r : {2.85, 51.0 / 14}) {
    EXPECT_NEAR(median_rule_e2(std::nextafter(r, 3.0)), median_rule_e2(r), 1e-14);
    EXPECT_NEAR(median_rule_e2(std::nextafter(r, 3.5)), median_rule_e2(r), 1e-14);
  }
  // Inside the range the fitted quadratic is convex with its turning point in the middle
  // half of the middle third, so the median lies above the centre value of the first row.
  const double r = 3.2, t = std::sqrt(r * r + 16 * r + 16);
  EXPECT_GT(median_rule_e2(r), (5 * r + 19 - 4 * t) / 3);
}

struct TripleCase {
  const char* what;
  double u, v, w;
  bool end;
  double left, middle, right;
};

TEST(MedianRules, WorkedTriples) {
  const std::vector<TripleCase> cases = {
      {"linear, middle", 0, 1, 2, false, 2.0 / 3, 1, 4.0 / 3},
      {"linear, end", 0, 1, 2, true, -1.0 / 3, 0, 1.0 / 3},
      {"peak, middle", 0, 1, 0, false, 128.0 / 135, 143.0 / 135, 128.0 / 135},
      {"peak, end", 0, 1, 0, true, -112.0 / 135, 0, 16.0 / 27},
      {"r = 5, end", 0, 1, 6, true, 5.0 / 9, 0, -1.0 / 9},
      {"r = 5, middle", 0, 1, 6, false, 2.0 / 9, 1, 20.0 / 9},
      {"flat first pair, middle", 0, 0, 1, false, -1.0 / 9, 0, 2.0 / 9},
      {"flat last pair, middle", 1, 0, 0, false, 2.0 / 9, 0, -1.0 / 9},
      {"r = 0, middle", 0, 1, 1, false, 7.0 / 9, 1, 10.0 / 9},
      {"flat first pair, end (limit)", 5, 5, 7, true, 49.0 / 9, 5, 43.0 / 9},
      {"flat first pair, middle (mirrored)", 5, 5, 7, false, 43.0 / 9, 5, 49.0 / 9},
      {"flat within eps", 2, 2 + 3e-15, 2 - 3e-15, true, 2, 2, 2},
      {"flat within eps, middle", 2, 2 + 3e-15, 2 - 3e-15, false, 2, 2, 2},
  };
  for (const TripleCase& c : cases) {
    double l, m, r;
    (c.end ? median_children_end : median_children_mid)(c.u, c.v, c.w, &l, &m, &r);
    EXPECT_NEAR(l, c.left, 1e-14) << c.what;
    EXPECT_NEAR(m, c.middle, 1e-14) << c.what;
    EXPECT_NEAR(r, c.right, 1e-14) << c.what;
  }
}

TEST(MedianRules, FlatFirstPairEndRuleIsTheLimitOfTheRows) {
  // As v - u shrinks with w - v fixed, the rows approach the limit the kernel uses.
  double l0, m0, r0;
  median_children_end(3, 3, 4.5, &l0, &m0, &r0);
  for (double d : {1e-6, -1e-6}) {
    double l, m, r;
    median_children_end(3, 3 + d, 4.5 + d, &l, &m, &r);
    EXPECT_NEAR(l, l0, 1e-5);
    EXPECT_NEAR(m, m0, 1e-5);
    EXPECT_NEAR(r, r0, 1e-5);
  }
}

TEST(MedianRules, RangeEndsGoToTheUpperRow) {
  // At a shared end the upper row's formula is taken: compare with it directly.
  const double r = -3, s = std::sqrt(r * r - 62 * r + 1);
  EXPECT_EQ(median_rule_a(-3.0), (8.0 * s + 13.0 * r + 77.0) / 135.0);
  const double a = 7.0 / 3, t = std::sqrt(a * a + 16 * a + 16);
  EXPECT_EQ(median_rule_e1(a), (76.0 * a + 251.0 - 56.0 * t) / 27.0);
  const double t5 = 11.0;
  EXPECT_EQ(median_rule_e3(5.0), (22.0 * 5 + 107.0 - 20.0 * t5) / 27.0);
  for (double e : {2.85, 51.0 / 14}) {
    const double te = std::sqrt(e * e + 16 * e + 16);
    EXPECT_EQ(median_rule_e2(e), (5.0 * e + 19.0 - 4.0 * te) / 3.0);
  }
}

TEST(MedianRules, NaNTakesTheLastRowAndPropagates) {
  const double nan = std::nan("");
  EXPECT_TRUE(std::isnan(median_rule_a(nan)));
  EXPECT_EQ(median_rule_b(nan), 1.0);
  EXPECT_EQ(median_rule_e2(nan), 0.0);
  for (auto rule : {median_children_mid, median_children_end}) {
    for (const std::vector<double>& t :
         {std::vector<double>{nan, 1, 2}, {0, nan, 2}, {0, 0, nan}}) {
      double l, m, r;
      rule(t[0], t[1], t[2], &l, &m, &r);
      EXPECT_TRUE(std::isnan(l) && std::isnan(r)) << t[0] << " " << t[1] << " " << t[2];
    }
  }
}

}  // namespace
