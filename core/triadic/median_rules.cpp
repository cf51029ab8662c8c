// The closed-form medians of the median-interpolating quadratic. Each function of the ratio r
// tests its rows top to bottom; ranges include both ends, so a shared end goes to the upper
// row, and a NaN ratio fails every range and takes the last row.
#include <cmath>

#include "sigmex/triadic.h"

namespace sigmex {
namespace {

constexpr double k7_3 = 7.0 / 3.0;
constexpr double k1_5 = 1.0 / 5.0;
constexpr double k3_7 = 3.0 / 7.0;
constexpr double k1_3 = 1.0 / 3.0;
constexpr double k10_7 = 10.0 / 7.0;
constexpr double k7_10 = 7.0 / 10.0;
constexpr double k23_11 = 23.0 / 11.0;
constexpr double k57_20 = 2.85;
constexpr double k51_14 = 51.0 / 14.0;

bool within(double r, double lo, double hi) { return lo <= r && r <= hi; }

double s_of(double r) { return std::sqrt(r * r - 62.0 * r + 1.0); }
double t_of(double r) { return std::sqrt(r * r + 16.0 * r + 16.0); }
double q_of(double r) { return std::sqrt(16.0 * r * r + 16.0 * r + 1.0); }

// The row shared by A, E1 and E3 where the turning point sits in the middle half of a
// neighbouring cell or third.
double turning_row(double r) { return (214.0 * r - 323.0 - 35.0 * (r * r)) / (288.0 * (r - 1.0)); }

}  // namespace

double median_rule_a(double r) {
  if (within(r, k7_3, 5.0)) return (7.0 * r + 59.0 - 8.0 * t_of(r)) / 27.0;
  if (within(r, k1_5, k3_7)) return (16.0 * r + 26.0 - 4.0 * q_of(r)) / 27.0;
  if (within(r, -3.0, -k1_3)) return (8.0 * s_of(r) + 13.0 * r + 77.0) / 135.0;
  if (within(r, -11.0, -3.0)) return turning_row(r);
  return (7.0 - r) / 9.0;
}

double median_rule_b(double r) {
  if (within(r, -k10_7, -k7_10)) {
    const double s = s_of(r);
    return ((278.0 - 8.0 * r) * s + 17.0 * (r * r) - 1174.0 * r + 1097.0) /
           (270.0 * (4.0 - 4.0 * r + s));
  }
  if (within(r, -3.0, -k10_7) || within(r, -k7_10, -k1_3))
    return (2.0 * s_of(r) + 7.0 * r + 23.0) / 30.0;
  return 1.0;
}

double median_rule_e1(double r) {
  if (within(r, k7_3, 5.0)) return (76.0 * r + 251.0 - 56.0 * t_of(r)) / 27.0;
  if (within(r, k1_5, k3_7)) return (8.0 * q_of(r) - 32.0 * r - 25.0) / 27.0;
  if (within(r, -3.0, -k1_3)) return (11.0 * r - 101.0 - 14.0 * s_of(r)) / 270.0;
  if (within(r, k23_11, k7_3)) return turning_row(r);
  return (2.0 * r - 5.0) / 9.0;
}

// Between 2.85 and 51/14 the turning point lies in the middle half of the end cell's middle
// third, so the median there is the value a twelfth of the cell from the turning point:
// -r^2 / (9 (4 + 2r + t)), which rationalises to (t - 2r - 4) / 27 and meets the first row
// at both ends (-1/20 and -1/14).
double median_rule_e2(double r) {
  if (within(r, k7_3, k57_20) || within(r, k51_14, 5.0))
    return (5.0 * r + 19.0 - 4.0 * t_of(r)) / 3.0;
  if (k57_20 < r && r < k51_14) return (t_of(r) - 2.0 * r - 4.0) / 27.0;
  return 0.0;
}

double median_rule_e3(double r) {
  if (within(r, k7_3, 5.0)) return (22.0 * r + 107.0 - 20.0 * t_of(r)) / 27.0;
  if (within(r, k1_5, k3_7)) return (16.0 * r + 17.0 - 4.0 * q_of(r)) / 27.0;
  if (within(r, -3.0, -k1_3)) return (2.0 * s_of(r) + r + 17.0) / 54.0;
  if (within(r, 5.0, 13.0)) return turning_row(r);
  return (4.0 - r) / 9.0;
}

void median_children_mid(double u, double v, double w, double* left, double* middle,
                         double* right) {
  const double d = v - u;
  if (std::fabs(d) < kMedianEps && std::fabs(w - v) < kMedianEps) {
    *left = *middle = *right = u;
    return;
  }
  if (!(std::fabs(d) < kMedianEps)) {  // NaN differences come here too
    const double r = (w - v) / d;
    *left = u + d * median_rule_a(r);
    *middle = u + d * median_rule_b(r);
    if (std::fabs(r) > kMedianEps)
      *right = u + d * (r + 1.0 - r * median_rule_a(1.0 / r));
    else
      *right = u + 10.0 * d / 9.0;
    return;
  }
  // A flat first pair: the mirrored, negated triple has first difference w - v, which is
  // not small, so the branch above handles it.
  double l, m, r;
  median_children_mid(-w, -v, -u, &l, &m, &r);
  *left = -r;
  *middle = -m;
  *right = -l;
}

void median_children_end(double u, double v, double w, double* left, double* middle,
                         double* right) {
  const double d = v - u;
  if (std::fabs(d) < kMedianEps && std::fabs(w - v) < kMedianEps) {
    *left = *middle = *right = u;
    return;
  }
  if (!(std::fabs(d) < kMedianEps)) {
    const double r = (w - v) / d;
    *left = u + d * median_rule_e1(r);
    *middle = u + d * median_rule_e2(r);
    *right = u + d * median_rule_e3(r);
    return;
  }
  // A flat first pair: the limit of the rows above as v - u tends to 0 with w - v fixed.
  const double e = w - v;
  *left = u + 2.0 * e / 9.0;
  *middle = u;
  *right = u - e / 9.0;
}

}  // namespace sigmex
