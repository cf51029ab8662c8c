#include <cmath>
#include <type_traits>

#include "sigmex/projection.h"

#include "../simd/lanes.h"
#include "l1_ball_avx512.h"
#include "l1_ball_sweeps.h"

namespace sigmex {

namespace {

// The root finder's tolerance, both for |f| at a trial point and for the gap between the
// tangent and secant estimates.
constexpr double kTolerance = 1e-8;

// Elements per sweep of the scans below: each sweep gathers up to this many places or values
// into stack buffers (1 to 2 KiB each) that stay in the first-level cache next to the stretch
// of the range being read. Swept 64..1024 on the NormBallProj rows of sigmex_bench
// (n = 10^3, 10^5, 10^7), 2026-12-16, 2-core AVX-512 Xeon 2.0 GHz with 32 KiB L1d per core,
// loaded by other builds, medians of 9 interleaved rounds of CPU time: 512 and 1024 within 4%
// of 256 but for 1024 at 10^3 (7% slower), 64 and 128 10 to 25% slower at 10^3 and 10^5; all
// within 3% at 10^7.
constexpr int kSweep = 256;

// The projection is a template over the path S it selects once, at its entry: simd::Scalar
// or a wrapper of simd/lanes.h. On AVX-512 the sweeps that gather with compress instructions
// (l1_ball_avx512.h), on the others scalar gathering; the plain sweeps (l1_ball_sweeps.h) at
// the path's width, AVX2's on the AVX-512 path: their AVX-512 form measured up to 10% slower
// on the NormBallProj rows of sigmex_bench.
template <class S>
inline constexpr bool compress_sweeps = std::is_same_v<S, simd::Avx512>;

template <class S>
using PlainSweeps = detail::L1Sweeps<std::conditional_t<compress_sweeps<S>, simd::Avx2, S>>;

template <class S>
int count_not_above_sweep(const double* w, int n, double t, int* count) {
  if constexpr (simd::is_vector<S>)
    return PlainSweeps<S>::count_not_above(w, n, t, count);
  else
    return 0;
}

template <class S>
int soft_threshold_sweep(double* x, const double* v, int n, double lambda) {
  if constexpr (simd::is_vector<S>)
    return PlainSweeps<S>::soft_threshold(x, v, n, lambda);
  else
    return 0;
}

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
template <class S, class Exchange, class LeftDone, class RightDone>
int pair_up(double* w, int lo, int hi, double t, Exchange exchange, LeftDone left_done,
            RightDone right_done) {
  int split = lo, p = lo;
  if (hi >= lo) p += count_not_above_sweep<S>(w + lo, hi - lo + 1, t, &split);
  for (; p <= hi; ++p) split += w[p] <= t ? 1 : 0;
  int left[kSweep + 16], right[kSweep + 16];  // room for the AVX-512 sweeps' last stores
  int a = lo, b = hi;                         // next places to look at, below and from split up
  int l_n = 0, l_k = 0, r_n = 0, r_k = 0;
  int l_from = lo, l_len = 0, r_from = hi, r_len = 0;  // the blocks being exchanged
  for (;;) {
    if (l_k == l_n && a < split) {
      if (l_len > 0) left_done(l_from, l_len);
      l_n = l_k = 0;
      const int len = split - a < kSweep ? split - a : kSweep;
      l_from = a;
      l_len = len;
      if constexpr (compress_sweeps<S>)
        l_n = detail::L1Compress<S>::places_above(w, a, len, t, left);
      else
        for (int q = 0; q < len; ++q) {
          left[l_n] = a + q;
          l_n += w[a + q] > t ? 1 : 0;
        }
      a += len;
    }
    if (r_k == r_n && b >= split) {
      if (r_len > 0) right_done(r_from, r_len);
      r_n = r_k = 0;
      const int len = b - split + 1 < kSweep ? b - split + 1 : kSweep;
      r_from = b;
      r_len = len;
      if constexpr (compress_sweeps<S>)
        r_n = detail::L1Compress<S>::places_not_above_down(w, b, len, t, right);
      else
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
  double kept[kSweep];
  for (int done = 0; done < count; done += kSweep) {
    const int len = count - done < kSweep ? count - done : kSweep;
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
template <class S>
void add_above_in_order(const double* w, int from, int count, double t, Tally& into) {
  if constexpr (!compress_sweeps<S>) {
    add_in_order(
        w, from, 1, count, [t](double x) { return x > t; }, into);
    return;
  }
  double kept[kSweep + 16];
  for (int done = 0; done < count; done += kSweep) {
    const int len = count - done < kSweep ? count - done : kSweep;
    int n = 0;
    if constexpr (compress_sweeps<S>)
      n = detail::L1Compress<S>::values_above(w + from + done, len, t, kept);
    into.count += n;
    for (int q = 0; q < n; ++q) into.sum += kept[q];
  }
}

// Like add_in_order over w[from], w[from - 1], ... for two tallies at once: the elements
// greater than t to `above`, the others to `rest`.
template <class S>
void split_in_order(const double* w, int from, int count, double t, Tally& above, Tally& rest) {
  double up[kSweep + 16], down[kSweep + 16];
  constexpr bool wide = compress_sweeps<S>;
  for (int done = 0; done < count; done += kSweep) {
    const int len = count - done < kSweep ? count - done : kSweep;
    int n_up = 0, n_down = 0;
    if constexpr (wide) {
      n_up = detail::L1Compress<S>::split_down(w + from - done, len, t, up, down);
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
template <class S>
void partition(double* w, int lo, int hi, double t, int* i_out, int* j_out) {
  const int split = pair_up<S>(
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
template <class S>
void partition_and_tally(double* w, int lo, int hi, double t, double lt, double ls, Tally& low,
                         Tally& mid, Tally& high, int* i_out, int* j_out) {
  const int split = pair_up<S>(
      w, lo, hi, t,
      [w](int p, int q) {
        const double x = w[p];
        w[p] = w[q];
        w[q] = x;
      },
      [&](int from, int count) { add_above_in_order<S>(w, from, count, lt, low); },
      [&](int from, int count) { split_in_order<S>(w, from, count, ls, high, mid); });
  *i_out = split;
  *j_out = split - 1;
}

// Keeps the elements of w[lo..hi] greater than t, gathered at the top; returns the new
// lower end of the range.
template <class S>
int keep_above(double* w, int lo, int hi, double t) {
  return pair_up<S>(
      w, lo, hi, t, [w](int p, int q) { w[q] = w[p]; }, kNothing, kNothing);
}

// Keeps the elements of w[lo..hi] not greater than t, gathered at the bottom; returns the
// new upper end of the range.
template <class S>
int keep_not_above(double* w, int lo, int hi, double t) {
  return pair_up<S>(
             w, lo, hi, t, [w](int p, int q) { w[p] = w[q]; }, kNothing, kNothing) -
         1;
}

// f(lambda) = sum over the magnitudes a > lambda of (a - lambda), less z: the function whose
// root is the threshold, from the count and sum of those magnitudes. Decreasing and convex on
// [0, max a]; every trial point is evaluated by this one expression.
double excess(double sum, int count, double lambda, double z) { return sum - lambda * count - z; }

// Everything a pass starts from, besides the order of the range: the bracket [lo, hi] of the
// threshold with f at both ends, the number of magnitudes above each end (and the sum of those
// above hi), and the working range w[L..R] of the magnitudes strictly inside the bracket.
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

// Step 1: the magnitudes of the non-zero entries of v, compacted into work in the order of v,
// with their sum and their largest.
struct Magnitudes {
  int count = 0;
  double total = 0.0, largest = 0.0;
};

Magnitudes compact_magnitudes(const double* v, int n, double* work) {
  // Running values in locals: kept in the returned struct, every store to work could change
  // them, and the loop would reload them each time (about a tenth of the whole projection).
  int count = 0;
  double total = 0.0, largest = 0.0;
  for (int i = 0; i < n; ++i) {
    if (v[i] != 0) {
      const double a = std::fabs(v[i]);
      work[count++] = a;
      total += a;
      if (a > largest) largest = a;
    }
  }
  return Magnitudes{count, total, largest};
}

// Step 2: the bracket [0, max a] with every magnitude in the working range.
Bracket initial_bracket(const Magnitudes& m, double z) {
  return Bracket{0.0, m.total - z, m.count, m.largest, -z, 0, 0.0, 0, m.count - 1};
}

// Step 3, for 0 < lambda0 < max a: one partition around the caller's guess, which becomes an
// end of the bracket. Returns true when that settles the threshold, then in *lambda (which
// otherwise stays lambda0).
template <class S>
bool warm_start(double* work, Bracket& b, double lambda0, double z, double* lambda) {
  Tally above;
  int i = 0, j = 0;
  partition<S>(work, b.L, b.R, lambda0, &i, &j);
  add_in_order(
      work, b.R, -1, b.R - j, [](double) { return true; }, above);
  double s_w = above.sum;
  const int rho_w = (b.R - j) + b.rho_hi;
  s_w = s_w + b.s_hi;
  const double f_w = excess(s_w, rho_w, lambda0, z);
  bool converged = std::fabs(f_w) < kTolerance;
  if (f_w < 0) {
    b.hi = lambda0;
    b.s_hi = s_w;
    b.rho_hi = rho_w;
    b.f_hi = f_w;
    b.R = j;
  } else {
    b.lo = lambda0;
    b.rho_lo = rho_w;
    b.f_lo = f_w;
    b.L = i;
  }
  if (b.R < b.L) {
    *lambda = (s_w - z) / rho_w;
    converged = true;
  }
  return converged;
}

// Step 4, one pass: the tangent estimate lt (a lower bound of the root), the secant estimate
// ls (an upper bound) and their midpoint; one partition of the range around the midpoint gives
// f at all three, then the bracket and the range shrink to the side holding the root. Returns
// true when the threshold is found, then in *lambda.
template <class S>
bool narrow(double* work, Bracket& b, double z, double* lambda) {
  double lt = b.lo + b.f_lo / b.rho_lo;
  if (b.rho_hi != 0 && lt < b.hi + b.f_hi / b.rho_hi) lt = b.hi + b.f_hi / b.rho_hi;
  const double ls = b.hi - b.f_hi * (b.hi - b.lo) / (b.f_hi - b.f_lo);
  if (std::fabs(lt - ls) <= kTolerance) {
    *lambda = lt;
    return true;
  }
  const double mid_point = (lt + ls) / 2;
  *lambda = mid_point;

  Tally t, mid, sec;  // magnitudes above lt, the midpoint and ls, from the range first
  int i = 0, j = 0;
  partition_and_tally<S>(work, b.L, b.R, mid_point, lt, ls, t, mid, sec, &i, &j);
  sec.sum += b.s_hi;
  sec.count += b.rho_hi;
  mid.sum += sec.sum;
  mid.count += sec.count;
  t.sum += mid.sum;
  t.count += mid.count;
  const double f_s = excess(sec.sum, sec.count, ls, z);
  const double f_m = excess(mid.sum, mid.count, mid_point, z);
  const double f_t = excess(t.sum, t.count, lt, z);
  if (std::fabs(f_m) < kTolerance) return true;
  if (std::fabs(f_s) < kTolerance) {
    *lambda = ls;
    return true;
  }
  if (std::fabs(f_t) < kTolerance) {
    *lambda = lt;
    return true;
  }

  const Bracket before = b;
  if (f_m < 0) {  // the root lies in [lt, midpoint]
    b.hi = mid_point;
    b.s_hi = mid.sum;
    b.rho_hi = mid.count;
    b.f_hi = f_m;
    b.lo = lt;
    b.rho_lo = t.count;
    b.f_lo = f_t;
    b.L = keep_above<S>(work, b.L, j, lt);
    b.R = j;
  } else {  // in [midpoint, ls]
    b.lo = mid_point;
    b.rho_lo = mid.count;
    b.f_lo = f_m;
    b.hi = ls;
    b.s_hi = sec.sum;
    b.rho_hi = sec.count;
    b.f_hi = f_s;
    b.R = keep_not_above<S>(work, i, b.R, ls);
    b.L = i;
  }
  if (b.R < b.L) {
    *lambda = (mid.sum - z) / mid.count;
    return true;
  }
  // Rounding can pin the search: a pass that leaves the whole state as it found it
  // (then it has not reordered the range either) would repeat itself for ever.
  return before.same_as(b);
}

// Step 5: x = v soft-thresholded by lambda.
template <class S>
void soft_threshold(double* x, const double* v, int n, double lambda) {
  const int first = soft_threshold_sweep<S>(x, v, n, lambda);
  for (int i = first; i < n; ++i) {
    const double a = v[i];
    x[i] = a > lambda ? a - lambda : (a < -lambda ? a + lambda : 0.0);
  }
}

template <class S>
L1Status project(const double* v, double* x, double* lambda_out, int* passes_out, int n, double z,
                 double lambda0) {
  double* work = x;  // the magnitudes live in x until the last step overwrites it
  const Magnitudes m = compact_magnitudes(v, n, work);
  if (z >= m.total) {  // v lies in the ball
    for (int i = 0; i < n; ++i) x[i] = v[i];
    *lambda_out = 0.0;
    *passes_out = 0;
    return L1Status::projected;
  }
  Bracket b = initial_bracket(m, z);
  double lambda = lambda0;
  bool converged = false;
  if (0 < lambda0 && lambda0 < m.largest) converged = warm_start<S>(work, b, lambda0, z, &lambda);
  int passes = 0;
  while (!converged) {
    ++passes;
    converged = narrow<S>(work, b, z, &lambda);
  }
  soft_threshold<S>(x, v, n, lambda);
  *lambda_out = lambda;
  *passes_out = passes;
  return L1Status::projected;
}

}  // namespace

L1Status project_l1_ball(const double* v, double* x, double* lambda_out, int* passes_out, int n,
                         double z, double lambda0) {
  if (z < 0) return L1Status::negative_radius;
  return simd::select([&](auto use) {
    return project<typename decltype(use)::type>(v, x, lambda_out, passes_out, n, z, lambda0);
  });
}

}  // namespace sigmex
