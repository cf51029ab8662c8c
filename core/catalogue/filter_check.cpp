/*
 * Measures how well given filter taps meet the conditions of a wavelet filter bank and fills a
 * report with the errors, moment counts and verdicts. Sums and moments are accumulated in
 * double-double, so that rounding in the check stays far below the tolerances. Reconstruction is
 * tested by running the library's own kernels in plain double for one level on unit impulses. Both
 * checks share the test length and the moment counter.
 */
#include "sigmex/filter_check.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "double_double.h"
#include "sigmex/dual_filters.h"
#include "sigmex/filters.h"

namespace sigmex {
namespace {

// The smallest power of two with room for the filter twice over, so one level of the
// periodic transform sees every tap without the filter wrapping onto itself.
int test_length(int longest) {
  // Starting at 2 leaves room for both impulses even for an empty filter; 5 taps give 16, the
  // first power of two not below 10.
  int n = 2;
  while (n < 2 * longest) n *= 2;
  return n;
}

}  // namespace

// Counts consecutive moments that vanish, stopping at the first that does not. With alternate the
// signs flip at odd k and counting starts at degree 0; otherwise moments are taken about the
// filter's centre of mass and degree 0, the sum itself, is skipped.
int vanishing_moments(const double* a, int L, bool alternate) {
  using detail::dd;
  if (L == 0) return 0;
  dd centre = detail::dd_of((L - 1) / 2.0);
  if (!alternate) {
    dd sum, first;
    for (int k = 0; k < L; ++k) {
      sum = sum + detail::dd_of(a[k]);
      first = first + detail::two_prod(k, a[k]);
    }
    // A zero sum has no centre of mass to divide out.
    if (sum.hi == 0) return 0;
    centre = first / sum;
  }
  // Keeps the powers from growing with the degree: 8 alternating taps have centre 3.5 and scale
  // 3.5, so base runs from -1 to 1. The lower bound of 1 avoids dividing by zero for a single tap.
  const dd scale = detail::dd_of(std::max(1.0, (L - 1) / 2.0));
  // power[k] = ((k - centre) / scale)^j, kept from one degree to the next.
  std::vector<dd> base(static_cast<std::size_t>(L)),
      power(static_cast<std::size_t>(L), detail::dd_of(1));
  for (int k = 0; k < L; ++k) base[k] = (detail::dd_of(k) - centre) / scale;
  int count = 0;
  for (int j = 0; j < L; ++j) {
    if (j > 0)
      for (int k = 0; k < L; ++k) power[k] = power[k] * base[k];
    if (!alternate && j == 0) continue;
    dd moment, size;
    for (int k = 0; k < L; ++k) {
      const dd term = power[k] * detail::dd_of(a[k]);
      moment = moment + ((alternate && k % 2 == 1) ? -term : term);
      size = size + detail::dd_abs(term);
    }
    // Relative to the sum of the terms' magnitudes, so scaling the filter does not change the
    // count. Written negated so that a NaN moment ends the count.
    if (!(std::fabs(moment.hi) <= kMomentTolerance * size.hi)) break;
    ++count;
  }
  return count;
}

filter_report check_filter(const double* h, int L) {
  assert(L <= kMaxFilterTaps);
  using detail::dd;
  filter_report r;
  dd sum;
  for (int k = 0; k < L; ++k) sum = sum + detail::dd_of(h[k]);
  r.sum_error = std::fabs((sum - detail::kSqrt2).hi);
  // Products of h with itself shifted by 2m must be 1 for m = 0 and 0 otherwise; 4 taps test m = 0
  // and 1. An empty filter still runs m = 0 and reports an error of 1.
  for (int m = 0; 2 * m < std::max(L, 1); ++m) {
    dd s;
    for (int k = 0; k + 2 * m < L; ++k) s = s + detail::two_prod(h[k], h[k + 2 * m]);
    r.orthonormality_error =
        std::max(r.orthonormality_error, std::fabs((s - detail::dd_of(m == 0 ? 1 : 0)).hi));
  }
  // One level of CircSplit and CircJoin on e_0 and e_1 (see the header).
  const int n = test_length(L);
  std::vector<double> g(static_cast<std::size_t>(L)), x(n), c(n / 2), d(n / 2), y(n);
  mirror_filter(h, g.data(), L);
  // Two impulses suffice: one level commutes with shifts by two samples, so any other impulse
  // behaves like one of these.
  for (int j = 0; j < 2; ++j) {
    std::fill(x.begin(), x.end(), 0.0);
    x[j] = 1;
    decimate_coarse(x.data(), c.data(), n, h, L);
    decimate_detail(x.data(), d.data(), n, g.data(), L);
    expand_join(c.data(), d.data(), y.data(), n / 2, h, g.data(), L);
    for (int i = 0; i < n; ++i)
      r.reconstruction_error = std::max(r.reconstruction_error, std::fabs(y[i] - x[i]));
  }
  r.vanishing_moments = vanishing_moments(h, L, true);
  r.scaling_moments = vanishing_moments(h, L, false);
  r.orthonormal =
      L > 0 && r.sum_error <= kFilterTolerance && r.orthonormality_error <= kFilterTolerance;
  return r;
}

// Each filter works on both sides: f1 gives the coarse analysis and, mirrored, the detail
// synthesis; f2 gives the coarse synthesis and, mirrored, the detail analysis.
pair_report check_filter_pair(const double* f1, int L1, const double* f2, int L2) {
  assert(L1 <= kMaxFilterTaps && L2 <= kMaxFilterTaps);
  pair_report r;
  const int n = test_length(std::max(L1, L2));
  std::vector<double> g1(static_cast<std::size_t>(L1)), g2(static_cast<std::size_t>(L2));
  mirror_filter_centered(f1, g1.data(), L1);
  mirror_filter_centered(f2, g2.data(), L2);
  std::vector<double> x(n), c(n / 2), d(n / 2), y0(n), y1(n);
  for (int j = 0; j < 2; ++j) {
    std::fill(x.begin(), x.end(), 0.0);
    x[j] = 1;
    decimate_coarse_centered(x.data(), c.data(), n, f1, L1);
    decimate_detail_centered(x.data(), d.data(), n, g2.data(), L2);
    expand_coarse_centered(c.data(), y0.data(), n / 2, f2, L2);
    expand_detail_centered(d.data(), y1.data(), n / 2, g1.data(), L1);
    for (int i = 0; i < n; ++i)
      r.reconstruction_error = std::max(r.reconstruction_error, std::fabs(y1[i] + y0[i] - x[i]));
  }
  // The detail filters are the mirrors, so their moments are the alternating moments of f.
  r.analysis_moments = vanishing_moments(f2, L2, true);
  r.synthesis_moments = vanishing_moments(f1, L1, true);
  r.odd_lengths = L1 % 2 == 1 && L2 % 2 == 1;
  auto symmetric = [](const double* f, int L) {
    // Compares exactly, without a tolerance, so mirrored taps differing in the last bit count as
    // asymmetric. An odd filter's middle tap has no partner and is skipped.
    for (int k = 0; k < L / 2; ++k)
      if (f[k] != f[L - 1 - k]) return false;
    return true;
  };
  r.symmetric = symmetric(f1, L1) && symmetric(f2, L2);
  r.perfect_reconstruction = L1 > 0 && L2 > 0 && r.reconstruction_error <= kFilterTolerance;
  return r;
}

}  // namespace sigmex
