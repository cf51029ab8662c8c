#include <cmath>
#include <utility>

#include "sigmex/projection.h"

namespace sigmex {

namespace {

constexpr double kTolerance = 1e-8;

// Running count and sum of a class of magnitudes.
struct Tally {
  int count = 0;
  double sum = 0.0;
  void add(double w) {
    ++count;
    sum += w;
  }
};

// Two-pointer partition of w[lo..hi] around t: afterwards w[lo..j] <= t < w[i..hi].
// `low` sees every element found not greater than t, `high` every one greater, in the
// order the pointers reach them (for a swapped pair, just before the swap).
template <class Low, class High>
void partition(double* w, int lo, int hi, double t, int* i_out, int* j_out, Low low, High high) {
  int i = lo, j = hi;
  while (i <= j) {
    while (i <= hi && w[i] <= t) low(w[i++]);
    while (j >= lo && w[j] > t) high(w[j--]);
    if (i < j) {
      high(w[i]);
      low(w[j]);
      std::swap(w[i], w[j]);
      ++i;
      --j;
    }
  }
  *i_out = i;
  *j_out = j;
}

// Keeps the elements of w[lo..hi] greater than t, gathered at the top; returns the new
// lower end of the range.
int keep_above(double* w, int lo, int hi, double t) {
  int i = lo, k = hi;
  while (i <= k) {
    while (i <= hi && w[i] <= t) ++i;
    while (k >= lo && w[k] > t) --k;
    if (i < k) w[k--] = w[i++];
  }
  return i;
}

// Keeps the elements of w[lo..hi] not greater than t, gathered at the bottom; returns the
// new upper end of the range.
int keep_not_above(double* w, int lo, int hi, double t) {
  int i = lo, k = hi;
  while (i <= k) {
    while (i <= hi && w[i] <= t) ++i;
    while (k >= lo && w[k] > t) --k;
    if (i < k) w[i++] = w[k--];
  }
  return k;
}

// Everything a pass starts from, besides the order of the range.
struct Bracket {
  double lo, f_lo;
  int rho_lo;
  double hi, f_hi;
  int rho_hi;
  double s_hi;
  int L, R;
  static bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
  bool same_as(const Bracket& o) const {
    return same(lo, o.lo) && same(f_lo, o.f_lo) && rho_lo == o.rho_lo && same(hi, o.hi) &&
           same(f_hi, o.f_hi) && rho_hi == o.rho_hi && same(s_hi, o.s_hi) && L == o.L && R == o.R;
  }
};

}  // namespace

L1Status project_l1_ball(double* x, double* lambda_out, int* passes_out, const double* v, int n,
                         double z, double lambda0) {
  if (z < 0) return L1Status::negative_radius;

  // Magnitudes of the non-zero entries, compacted into x.
  double* work = x;
  int c = 0;
  double total = 0.0, largest = 0.0;
  for (int i = 0; i < n; ++i) {
    if (v[i] != 0) {
      const double a = std::fabs(v[i]);
      work[c++] = a;
      total += a;
      if (a > largest) largest = a;
    }
  }
  if (z >= total) {
    for (int i = 0; i < n; ++i) x[i] = v[i];
    *lambda_out = 0.0;
    *passes_out = 0;
    return L1Status::projected;
  }

  // The bracket [lo, hi] of the threshold; work[L..R] holds the magnitudes inside it,
  // those above hi are represented by (rho_hi, s_hi).
  double lo = 0.0, f_lo = total - z;
  int rho_lo = c;
  double hi = largest, f_hi = -z, s_hi = 0.0;
  int rho_hi = 0;
  int L = 0, R = c - 1;
  double lambda = lambda0;
  bool converged = false;
  int passes = 0;

  if (0 < lambda0 && lambda0 < largest) {
    double s_w = 0.0;
    int i = 0, j = 0;
    partition(work, L, R, lambda0, &i, &j, [](double) {}, [&](double w) { s_w += w; });
    const int rho_w = (R - j) + rho_hi;
    s_w = s_w + s_hi;
    const double f_w = s_w - lambda0 * rho_w - z;
    if (std::fabs(f_w) < kTolerance) converged = true;
    if (f_w < 0) {
      hi = lambda0;
      s_hi = s_w;
      rho_hi = rho_w;
      f_hi = f_w;
      R = j;
    } else {
      lo = lambda0;
      rho_lo = rho_w;
      f_lo = f_w;
      L = i;
    }
    if (R < L) {
      lambda = (s_w - z) / rho_w;
      converged = true;
    }
  }

  while (!converged) {
    ++passes;
    // Tangents from both ends bound the root from below, the secant from above.
    double lt = lo + f_lo / rho_lo;
    if (rho_hi != 0 && lt < hi + f_hi / rho_hi) lt = hi + f_hi / rho_hi;
    const double ls = hi - f_hi * (hi - lo) / (f_hi - f_lo);
    if (std::fabs(lt - ls) <= kTolerance) {
      lambda = lt;
      break;
    }
    lambda = (lt + ls) / 2;

    Tally t, mid, sec;  // magnitudes above lt, lambda and ls, from the range first
    int i = 0, j = 0;
    partition(
        work, L, R, lambda, &i, &j,
        [&](double w) {
          if (w > lt) t.add(w);
        },
        [&](double w) {
          if (w > ls)
            sec.add(w);
          else
            mid.add(w);
        });
    sec.sum += s_hi;
    sec.count += rho_hi;
    mid.sum += sec.sum;
    mid.count += sec.count;
    t.sum += mid.sum;
    t.count += mid.count;
    const double f_s = sec.sum - ls * sec.count - z;
    const double f_m = mid.sum - lambda * mid.count - z;
    const double f_t = t.sum - lt * t.count - z;
    if (std::fabs(f_m) < kTolerance) break;
    if (std::fabs(f_s) < kTolerance) {
      lambda = ls;
      break;
    }
    if (std::fabs(f_t) < kTolerance) {
      lambda = lt;
      break;
    }

    const Bracket before{lo, f_lo, rho_lo, hi, f_hi, rho_hi, s_hi, L, R};
    if (f_m < 0) {
      hi = lambda;
      s_hi = mid.sum;
      rho_hi = mid.count;
      f_hi = f_m;
      lo = lt;
      rho_lo = t.count;
      f_lo = f_t;
      L = keep_above(work, L, j, lt);
      R = j;
    } else {
      lo = lambda;
      rho_lo = mid.count;
      f_lo = f_m;
      hi = ls;
      s_hi = sec.sum;
      rho_hi = sec.count;
      f_hi = f_s;
      R = keep_not_above(work, i, R, ls);
      L = i;
    }
    if (R < L) {
      lambda = (mid.sum - z) / mid.count;
      break;
    }
    // Rounding can pin the search: a pass that leaves the whole state as it found it
    // (then it has not reordered the range either) would repeat itself for ever.
    if (before.same_as({lo, f_lo, rho_lo, hi, f_hi, rho_hi, s_hi, L, R})) break;
  }

  for (int i = 0; i < n; ++i) {
    const double a = v[i];
    x[i] = a > lambda ? a - lambda : (a < -lambda ? a + lambda : 0.0);
  }
  *lambda_out = lambda;
  *passes_out = passes;
  return L1Status::projected;
}

}  // namespace sigmex
