// Internal to the filter checks: double-double numbers (an unevaluated sum hi + lo, about 32
// digits), built from plain IEEE double operations only, so every platform gets the same bits.
// long double would not: it is 80-bit on x86-64, 128-bit on aarch64 Linux and plain double on
// Windows and Apple silicon.
#ifndef SIGMEX_CORE_CATALOGUE_DOUBLE_DOUBLE_H
#define SIGMEX_CORE_CATALOGUE_DOUBLE_DOUBLE_H

#include <cmath>

namespace sigmex::detail {

struct dd {
  double hi = 0, lo = 0;
};

// Exact sum and product of two doubles (Knuth's two-sum; Dekker's split, no fused multiply-add).
// An infinite or NaN result keeps a zero low part, so infinities stay infinities as in double.
inline dd two_sum(double a, double b) {
  const double s = a + b, v = s - a;
  if (!std::isfinite(s)) return {s, 0};
  return {s, (a - (s - v)) + (b - v)};
}
inline dd quick_two_sum(double a, double b) {  // |a| >= |b|
  const double s = a + b;
  if (!std::isfinite(s)) return {s, 0};
  return {s, b - (s - a)};
}
inline void split(double a, double& hi, double& lo) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  hi = c - (c - a);
  lo = a - hi;
}
inline dd two_prod(double a, double b) {
  double ah, al, bh, bl;
  split(a, ah, al);
  split(b, bh, bl);
  const double p = a * b;
  if (!std::isfinite(p)) return {p, 0};
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

inline dd operator+(dd x, dd y) {
  const dd s = two_sum(x.hi, y.hi);
  return quick_two_sum(s.hi, s.lo + (x.lo + y.lo));
}
inline dd operator-(dd x) { return {-x.hi, -x.lo}; }
inline dd operator-(dd x, dd y) { return x + (-y); }
inline dd operator*(dd x, dd y) {
  const dd p = two_prod(x.hi, y.hi);
  return quick_two_sum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}
inline dd operator/(dd x, dd y) {
  const double q1 = x.hi / y.hi;
  const dd r = x - y * dd{q1, 0};
  const double q2 = r.hi / y.hi;
  const dd r2 = r - y * dd{q2, 0};
  const double q3 = r2.hi / y.hi;
  return quick_two_sum(q1, q2) + dd{q3, 0};
}
inline dd dd_abs(dd x) { return x.hi < 0 ? -x : x; }
inline dd dd_of(double a) { return {a, 0}; }

// sqrt(2) to double-double precision.
inline constexpr dd kSqrt2 = {1.4142135623730951, -9.667293313452913e-17};

}  // namespace sigmex::detail

#endif
