// Plain transcriptions of the triadic kernels: the rule tables row by row, every square root
// taken up front, loops with no shortcuts. The kernels must match them bit for bit.
#ifndef SIGMEX_TESTS_REFERENCE_TRIADIC_H
#define SIGMEX_TESTS_REFERENCE_TRIADIC_H

#include <cmath>
#include <vector>

namespace sigmex::reference {

struct Thirds {
  double left, middle, right;
};

// Position of the left child as a fraction of d = v - u, chosen by the slope ratio r = (w - v) /
// d. The roots may be NaN where their argument is negative, for example s at r = 1, but the
// branches that use them lie outside those ranges. At r = 1 the last line gives 2/3.
inline double rule_a(double r) {
  const double t = std::sqrt(r * r + 16.0 * r + 16.0);
  const double q = std::sqrt(16.0 * r * r + 16.0 * r + 1.0);
  const double s = std::sqrt(r * r - 62.0 * r + 1.0);
  if (7.0 / 3.0 <= r && r <= 5.0) return (7.0 * r + 59.0 - 8.0 * t) / 27.0;
  if (1.0 / 5.0 <= r && r <= 3.0 / 7.0) return (16.0 * r + 26.0 - 4.0 * q) / 27.0;
  if (-3.0 <= r && r <= -1.0 / 3.0) return (8.0 * s + 13.0 * r + 77.0) / 135.0;
  if (-11.0 <= r && r <= -3.0) return (214.0 * r - 323.0 - 35.0 * (r * r)) / (288.0 * (r - 1.0));
  return (7.0 - r) / 9.0;
}

// Fraction for the middle child. Outside [-3, -1/3] it is 1, so the child equals v. At a symmetric
// peak, r = -1, s is 8 and the result is 4576 / 4320, about 1.059, slightly beyond v.
inline double rule_b(double r) {
  const double s = std::sqrt(r * r - 62.0 * r + 1.0);
  if (-10.0 / 7.0 <= r && r <= -7.0 / 10.0)
    return ((278.0 - 8.0 * r) * s + 17.0 * (r * r) - 1174.0 * r + 1097.0) /
           (270.0 * (4.0 - 4.0 * r + s));
  if ((-3.0 <= r && r <= -10.0 / 7.0) || (-7.0 / 10.0 <= r && r <= -1.0 / 3.0))
    return (2.0 * s + 7.0 * r + 23.0) / 30.0;
  return 1.0;
}

// Left child of an end block, as a fraction of d measured from u. At r = 1 it is -1/3, which
// continues a straight line outward. Shared endpoints go to the branch tested first, so r = 7/3
// uses the t formula.
inline double rule_e1(double r) {
  const double t = std::sqrt(r * r + 16.0 * r + 16.0);
  const double q = std::sqrt(16.0 * r * r + 16.0 * r + 1.0);
  const double s = std::sqrt(r * r - 62.0 * r + 1.0);
  if (7.0 / 3.0 <= r && r <= 5.0) return (76.0 * r + 251.0 - 56.0 * t) / 27.0;
  if (1.0 / 5.0 <= r && r <= 3.0 / 7.0) return (8.0 * q - 32.0 * r - 25.0) / 27.0;
  if (-3.0 <= r && r <= -1.0 / 3.0) return (11.0 * r - 101.0 - 14.0 * s) / 270.0;
  if (23.0 / 11.0 <= r && r <= 7.0 / 3.0)
    return (214.0 * r - 323.0 - 35.0 * (r * r)) / (288.0 * (r - 1.0));
  return (2.0 * r - 5.0) / 9.0;
}

// Middle child of an end block; 0 keeps it at u. Both 2.85 and 51/14 belong to the first branch.
inline double rule_e2(double r) {
  const double t = std::sqrt(r * r + 16.0 * r + 16.0);
  if ((7.0 / 3.0 <= r && r <= 2.85) || (51.0 / 14.0 <= r && r <= 5.0))
    return (5.0 * r + 19.0 - 4.0 * t) / 3.0;
  if (2.85 < r && r < 51.0 / 14.0) return (t - 2.0 * r - 4.0) / 27.0;
  return 0.0;
}

// Right child of an end block, 1/3 at r = 1. Since r = 5 is caught by the first branch, the
// rational formula starts just above it.
inline double rule_e3(double r) {
  const double t = std::sqrt(r * r + 16.0 * r + 16.0);
  const double q = std::sqrt(16.0 * r * r + 16.0 * r + 1.0);
  const double s = std::sqrt(r * r - 62.0 * r + 1.0);
  if (7.0 / 3.0 <= r && r <= 5.0) return (22.0 * r + 107.0 - 20.0 * t) / 27.0;
  if (1.0 / 5.0 <= r && r <= 3.0 / 7.0) return (16.0 * r + 17.0 - 4.0 * q) / 27.0;
  if (-3.0 <= r && r <= -1.0 / 3.0) return (2.0 * s + r + 17.0) / 54.0;
  if (5.0 <= r && r <= 13.0) return (214.0 * r - 323.0 - 35.0 * (r * r)) / (288.0 * (r - 1.0));
  return (4.0 - r) / 9.0;
}

// Splits the centre v of three neighbours into three children. For 0, 1, 2 we have d = 1 and r =
// 1, giving 2/3, 1 and 4/3.
inline Thirds children_mid(double u, double v, double w) {
  const double eps = 1e-14;
  const double d = v - u;
  if (std::fabs(d) < eps && std::fabs(w - v) < eps) return {u, u, u};
  // NaN compares false with eps, so it is let in explicitly. Otherwise a NaN in v would reach the
  // mirrored call below, where the difference is NaN again, and recursion would not end.
  if (std::fabs(d) >= eps || std::isnan(d)) {
    const double r = (w - v) / d;
    Thirds out;
    out.left = u + d * rule_a(r);
    out.middle = u + d * rule_b(r);
    // The right child is the left rule seen from the other side, hence the ratio 1 / r. Near r = 0
    // that division is avoided by using the limit, 10/9.
    if (std::fabs(r) > eps)
      out.right = u + d * (r + 1.0 - r * rule_a(1.0 / r));
    else
      out.right = u + 10.0 * d / 9.0;
    return out;
  }
  // A flat left side makes r unusable, so the triple is reversed and negated, which puts the
  // nonzero step first. The call goes one level deep. For 1, 1, 2 it works on -2, -1, -1 and
  // returns about 0.889, 1 and 1.222 after undoing the mirror.
  const Thirds m = children_mid(-w, -v, -u);
  return {-m.right, -m.middle, -m.left};
}

inline Thirds children_end(double u, double v, double w) {
  const double eps = 1e-14;
  const double d = v - u;
  if (std::fabs(d) < eps && std::fabs(w - v) < eps) return {u, u, u};
  if (std::fabs(d) >= eps || std::isnan(d)) {
    const double r = (w - v) / d;
    return {u + d * rule_e1(r), u + d * rule_e2(r), u + d * rule_e3(r)};
  }
  // Limit of the rules for large |r|: d * r tends to w - v, leaving 2/9 of it on the left and -1/9
  // on the right.
  return {u + 2.0 * (w - v) / 9.0, u, u - (w - v) / 9.0};
}

inline std::vector<double> repeat(const std::vector<double>& m) {
  std::vector<double> y;
  for (double x : m) y.insert(y.end(), {x, x, x});
  return y;
}

// Any mode other than 0 needs at least three values, because the end blocks read m[2] and m[n -
// 3].
inline std::vector<double> median_refine(const std::vector<double>& m, int mode) {
  if (mode == 0) return repeat(m);
  const std::size_t n = m.size();
  std::vector<double> y(3 * n);
  Thirds c = children_end(m[0], m[1], m[2]);
  y[0] = c.left, y[1] = c.middle, y[2] = c.right;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    c = children_mid(m[i - 1], m[i], m[i + 1]);
    y[3 * i] = c.left, y[3 * i + 1] = c.middle, y[3 * i + 2] = c.right;
  }
  // Handles the last block with the rule for the first one: the order is reversed, the signs are
  // flipped so a rising run still rises, and the children are stored back to front. For 0, 1, 2
  // the last three outputs are 5/3, 2 and 7/3.
  c = children_end(-m[n - 1], -m[n - 2], -m[n - 3]);
  y[3 * n - 1] = -c.left, y[3 * n - 2] = -c.middle, y[3 * n - 3] = -c.right;
  return y;
}

// The weights of each child triple sum to 81/27 on its own block and to 0 on the neighbours, so
// the children average back to the parent. Means 0, 3, 6 give the middle block 2, 3, 4. The
// parentheses fix the rounding order.
inline std::vector<double> average_refine(const std::vector<double>& m, int mode) {
  if (mode == 0) return repeat(m);
  const std::size_t n = m.size();
  std::vector<double> y(3 * n);
  auto first = [](double a, double b, double c) {
    return Thirds{((41.0 * a - 19.0 * b) + 5.0 * c) / 27.0, ((26.0 * a + 2.0 * b) - c) / 27.0,
                  ((14.0 * a + 17.0 * b) - 4.0 * c) / 27.0};
  };
  Thirds t = first(m[0], m[1], m[2]);
  y[0] = t.left, y[1] = t.middle, y[2] = t.right;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const double e = m[i - 1], g = m[i], f = m[i + 1];
    y[3 * i] = ((5.0 * e + 26.0 * g) - 4.0 * f) / 27.0;
    y[3 * i + 1] = ((29.0 * g - e) - f) / 27.0;
    y[3 * i + 2] = ((26.0 * g - 4.0 * e) + 5.0 * f) / 27.0;
  }
  t = first(-m[n - 1], -m[n - 2], -m[n - 3]);
  y[3 * n - 1] = -t.left, y[3 * n - 2] = -t.middle, y[3 * n - 3] = -t.right;
  return y;
}

// Evaluates the parabola through three neighbouring values at offsets of a third, so the middle
// child is the parent itself. For 0, 1, 4 the first child of the middle block is (0 + 8 - 4) / 9 =
// 4/9. Nonzero modes need three or more values.
inline std::vector<double> poly_refine(const std::vector<double>& m, int mode) {
  if (mode == 0) return repeat(m);
  const std::size_t n = m.size();
  std::vector<double> y(3 * n);
  y[0] = ((14.0 * m[0] - 7.0 * m[1]) + 2.0 * m[2]) / 9.0;
  y[1] = m[0];
  y[2] = ((5.0 * m[0] + 5.0 * m[1]) - m[2]) / 9.0;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    y[3 * i] = ((2.0 * m[i - 1] + 8.0 * m[i]) - m[i + 1]) / 9.0;
    y[3 * i + 1] = m[i];
    y[3 * i + 2] = ((8.0 * m[i] - m[i - 1]) + 2.0 * m[i + 1]) / 9.0;
  }
  y[3 * n - 1] = ((14.0 * m[n - 1] - 7.0 * m[n - 2]) + 2.0 * m[n - 3]) / 9.0;
  y[3 * n - 2] = m[n - 1];
  y[3 * n - 3] = ((5.0 * m[n - 1] + 5.0 * m[n - 2]) - m[n - 3]) / 9.0;
  return y;
}

using Refine = std::vector<double> (*)(const std::vector<double>&, int);

// Level j keeps its 3^j details at w[3^j .. 2 * 3^j), after the 3^L coarse values at the front.
// For J = 2 and L = 0 these are w[0], w[3..5] and w[9..17]. refine must be given the same mode as
// in the split, or the predictions differ.
inline std::vector<double> ternary_join(const std::vector<double>& w, int L, int mode, int J,
                                        Refine refine) {
  std::vector<double> y;
  const double sL = std::pow(3.0, (J - L) * 0.5);
  int count = 1;
  for (int k = 0; k < L; ++k) count *= 3;
  for (int i = 0; i < count; ++i) y.push_back(w[static_cast<std::size_t>(i)] / sL);
  for (int j = L + 1; j <= J; ++j) {
    const std::vector<double> p = refine(y, mode);
    count *= 3;
    const double s = std::pow(3.0, (J - j) * 0.5);
    y.assign(static_cast<std::size_t>(count), 0.0);
    for (int i = 0; i < count; ++i)
      y[static_cast<std::size_t>(i)] =
          w[static_cast<std::size_t>(count + i)] / s + p[static_cast<std::size_t>(i)];
  }
  return y;
}

// The pyramid vector, with the positions outside its blocks left 0. `coarsen` turns a
// level's values into the next coarser level's (means for the average pyramid).
inline std::vector<double> ternary_split(const std::vector<double>& x, int L, int mode, int J,
                                         Refine refine, double (*coarsen)(double, double, double)) {
  std::vector<double> w(2 * x.size(), 0.0), b = x;
  for (int j = J; j > L; --j) {
    std::vector<double> c(b.size() / 3);
    for (std::size_t i = 0; i < c.size(); ++i) c[i] = coarsen(b[3 * i], b[3 * i + 1], b[3 * i + 2]);
    const std::vector<double> p = refine(c, mode);
    // The weight grows by sqrt(3) per level toward the coarse end and is 1 at the finest. It is
    // applied to the stored copy only; b and c stay unscaled, so the join can form the same
    // prediction.
    const double s = std::pow(3.0, (J - j) * 0.5);
    for (std::size_t i = 0; i < b.size(); ++i) w[b.size() + i] = (b[i] - p[i]) * s;
    b = c;
  }
  const double sL = std::pow(3.0, (J - L) * 0.5);
  for (std::size_t i = 0; i < b.size(); ++i) w[i] = sL * b[i];
  return w;
}

inline double mean3(double a, double b, double c) { return ((a + b) + c) / 3.0; }

// Clamps c between the smaller and larger of a and b: for 3, 1, 2 this is max(1, min(3, 2)) = 2.
// fmin and fmax pass over a single NaN, so NaN, 1, 2 gives 1.
inline double median3(double a, double b, double c) {
  return std::fmax(std::fmin(a, b), std::fmin(std::fmax(a, b), c));
}

}  // namespace sigmex::reference

#endif
