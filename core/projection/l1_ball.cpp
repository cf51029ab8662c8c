#include <cmath>

#include "sigmex/projection.h"

#include "../simd/simd_internal.h"
#include "l1_ball_avx2.h"
#include "l1_ball_avx512.h"

namespace sigmex {

namespace {

constexpr double kTolerance = 1e-8;

// Running count and sum of a class of magnitudes.
struct Tally {
  int count = 0;
  double sum = 0.0;
};

// The two-pointer scans of the root finder (a pointer i rising over elements not greater than
// t, a pointer j falling over elements greater than t, the pair they stop at exchanged) pair
// the k-th element greater than t among the first `split` places with the k-th element not
// greater than t, counted from the top, among the others, where split is the number of
// elements not greater than t. Found that way, the pairs are handed to `exchange` a block at
// a time with no branch on the data, since a branch per element mispredicts about as often
// as the comparisons come out either way. Returns split's position lo + split.
// Each stretch of places whose values are final is handed to `left_done` (from, count) or
// `right_done` (from, count, read downwards from `from`) while it is still in the cache: the
// stretches of each side come in the order its pointer passes them.
template <class Exchange, class LeftDone, class RightDone>
int pair_up(double* w, int lo, int hi, double t, Exchange exchange, LeftDone left_done,
            RightDone right_done) {
  int split = lo, p = lo;
  if constexpr (detail::x86_simd)
    if (detail::use_avx2() && hi >= lo) p += detail::count_not_above_avx2(w + lo, hi - lo + 1, t, &split);
  for (; p <= hi; ++p) split += w[p] <= t ? 1 : 0;
  constexpr int kBlock = 256;
  int left[kBlock + 16], right[kBlock + 16];  // room for the AVX-512 sweeps' last stores
  const bool wide = detail::use_avx512();
  int a = lo, b = hi;  // next places to look at, below and from split up
  int l_n = 0, l_k = 0, r_n = 0, r_k = 0;
  int l_from = lo, l_len = 0, r_from = hi, r_len = 0;  // the blocks being exchanged
  for (;;) {
    if (l_k == l_n && a < split) {
      if (l_len > 0) left_done(l_from, l_len);
      l_n = l_k = 0;
      const int len = split - a < kBlock ? split - a : kBlock;
      l_from = a;
      l_len = len;
      if (wide) {
        if constexpr (detail::x86_simd) l_n = detail::places_above_avx512(w, a, len, t, left);
      } else
        for (int q = 0; q < len; ++q) {
          left[l_n] = a + q;
          l_n += w[a + q] > t ? 1 : 0;
        }
      a += len;
    }
    if (r_k == r_n && b >= split) {
      if (r_len > 0) right_done(r_from, r_len);
      r_n = r_k = 0;
      const int len = b - split + 1 < kBlock ? b - split + 1 : kBlock;
      r_from = b;
      r_len = len;
      if (wide) {
        if constexpr (detail::x86_simd) r_n = detail::places_not_above_down_avx512(w, b, len, t, right);
      } else
        for (int q = 0; q < len; ++q) {
          right[r_n] = b - q;
          r_n += w[b - q] <= t ? 1 : 0;
        }
      b -= len;
    }
    const int m = l_n - l_k < r_n - r_k ? l_n - l_k : r_n - r_k;
    // Both sides hold as many misplaced elements, so one side running out ends the work.
    if (m == 0 && ((l_k == l_n && a >= split) || (r_k == r_n && b < split))) break;
    for (int q = 0; q < m; ++q) exchange(left[l_k + q], right[r_k + q]);
    l_k += m;
    r_k += m;
  }
  // Every exchange is done: the last blocks and the places never scanned are final.
  if (l_len > 0) left_done(l_from, l_len);
  if (a < split) left_done(a, split - a);
  if (r_len > 0) right_done(r_from, r_len);
  if (b >= split) right_done(b, b - split + 1);
  return split;
}

constexpr auto kNothing = [](int, int) {};

// Adds the elements of w[from], w[from + step], ... (count of them) that `take` accepts to
// `into`, one at a time in that order; the accepted ones are gathered a block at a time
// first so that only they stand in the chain of dependent additions.
template <class Take>
void add_in_order(const double* w, int from, int step, int count, Take take, Tally& into) {
  constexpr int kBlock = 256;
  double kept[kBlock];
  for (int done = 0; done < count; done += kBlock) {
    const int len = count - done < kBlock ? count - done : kBlock;
    int n = 0;
    for (int q = 0; q < len; ++q) {
      const double x = w[from + step * (done + q)];
      kept[n] = x;
      n += take(x) ? 1 : 0;
    }
    into.count += n;
    for (int q = 0; q < n; ++q) into.sum += kept[q];
  }
}

// add_in_order for the elements of w[from..from + count - 1] greater than t.
void add_above_in_order(const double* w, int from, int count, double t, Tally& into) {
  if (!detail::x86_simd || !detail::use_avx512()) {
    add_in_order(w, from, 1, count, [t](double x) { return x > t; }, into);
    return;
  }
  constexpr int kBlock = 256;
  double kept[kBlock + 16];
  for (int done = 0; done < count; done += kBlock) {
    const int len = count - done < kBlock ? count - done : kBlock;
    int n = 0;
    if constexpr (detail::x86_simd) n = detail::values_above_avx512(w + from + done, len, t, kept);
    into.count += n;
    for (int q = 0; q < n; ++q) into.sum += kept[q];
  }
}

// Like add_in_order over w[from], w[from - 1], ... for two tallies at once: the elements
// greater than t to `above`, the others to `rest`.
void split_in_order(const double* w, int from, int count, double t, Tally& above, Tally& rest) {
  constexpr int kBlock = 256;
  double up[kBlock + 16], down[kBlock + 16];
  const bool wide = detail::use_avx512();
  for (int done = 0; done < count; done += kBlock) {
    const int len = count - done < kBlock ? count - done : kBlock;
    int n_up = 0, n_down = 0;
    if (wide) {
      if constexpr (detail::x86_simd) n_up = detail::split_down_avx512(w + from - done, len, t, up, down);
      n_down = len - n_up;
    }
    for (int q = wide ? len : 0; q < len; ++q) {
      const double x = w[from - done - q];
      const int is_up = x > t ? 1 : 0;
      up[n_up] = x;
      down[n_down] = x;
      n_up += is_up;
      n_down += 1 - is_up;
    }
    above.count += n_up;
    rest.count += n_down;
    for (int q = 0; q < n_up; ++q) above.sum += up[q];
    for (int q = 0; q < n_down; ++q) rest.sum += down[q];
  }
}

// Two-pointer partition of w[lo..hi] around t: afterwards w[lo..j] <= t < w[i..hi]. The
// scans meet every element once: the rising pointer passes the final w[lo..j] in ascending
// order (where it stops, the exchange has just brought in the value it classifies), and the
// falling one the final w[i..hi] in descending order. So sums in the order the pointers
// reach the elements are sums over the partitioned range in those two orders.
void partition(double* w, int lo, int hi, double t, int* i_out, int* j_out) {
  const int split = pair_up(
      w, lo, hi, t,
      [w](int p, int q) {
        const double x = w[p];
        w[p] = w[q];
        w[q] = x;
      },
      kNothing, kNothing);
  *i_out = split;
  *j_out = split - 1;
}

// The partition of a pass, with its sums: the elements not greater than t and greater than
// lt to `low`, in ascending order; those greater than t and greater than ls to `high`, the
// others to `mid`, in descending order. Each final stretch is summed as soon as it is known.
void partition_and_tally(double* w, int lo, int hi, double t, double lt, double ls, Tally& low,
                         Tally& mid, Tally& high, int* i_out, int* j_out) {
  const int split = pair_up(
      w, lo, hi, t,
      [w](int p, int q) {
        const double x = w[p];
        w[p] = w[q];
        w[q] = x;
      },
      [&](int from, int count) { add_above_in_order(w, from, count, lt, low); },
      [&](int from, int count) { split_in_order(w, from, count, ls, high, mid); });
  *i_out = split;
  *j_out = split - 1;
}

// Keeps the elements of w[lo..hi] greater than t, gathered at the top; returns the new
// lower end of the range.
int keep_above(double* w, int lo, int hi, double t) {
  return pair_up(w, lo, hi, t, [w](int p, int q) { w[q] = w[p]; }, kNothing, kNothing);
}

// Keeps the elements of w[lo..hi] not greater than t, gathered at the bottom; returns the
// new upper end of the range.
int keep_not_above(double* w, int lo, int hi, double t) {
  return pair_up(w, lo, hi, t, [w](int p, int q) { w[p] = w[q]; }, kNothing, kNothing) - 1;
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
    Tally above;
    int i = 0, j = 0;
    partition(work, L, R, lambda0, &i, &j);
    add_in_order(work, R, -1, R - j, [](double) { return true; }, above);
    double s_w = above.sum;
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
    partition_and_tally(work, L, R, lambda, lt, ls, t, mid, sec, &i, &j);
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

  int first = 0;
  if constexpr (detail::x86_simd)
    if (detail::use_avx2()) first = detail::soft_threshold_avx2(x, v, n, lambda);
  for (int i = first; i < n; ++i) {
    const double a = v[i];
    x[i] = a > lambda ? a - lambda : (a < -lambda ? a + lambda : 0.0);
  }
  *lambda_out = lambda;
  *passes_out = passes;
  return L1Status::projected;
}

}  // namespace sigmex
