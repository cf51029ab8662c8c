#include "sigmex/filter_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sigmex/dual_filters.h"
#include "sigmex/filters.h"

namespace sigmex {
namespace {

// The smallest power of two with room for the filter twice over, so one level of the
// periodic transform sees every tap without the filter wrapping onto itself.
int test_length(int longest) {
  int n = 2;
  while (n < 2 * longest) n *= 2;
  return n;
}

}  // namespace

int vanishing_moments(const double* a, int L, bool alternate) {
  if (L == 0) return 0;
  long double centre = (L - 1) / 2.0L;
  if (!alternate) {
    long double sum = 0, first = 0;
    for (int k = 0; k < L; ++k) {
      sum += a[k];
      first += static_cast<long double>(k) * a[k];
    }
    if (sum == 0) return 0;
    centre = first / sum;
  }
  const long double scale = std::max(1.0L, (L - 1) / 2.0L);
  int count = 0;
  for (int j = alternate ? 0 : 1; j < L; ++j, ++count) {
    long double moment = 0, size = 0;
    for (int k = 0; k < L; ++k) {
      const long double term = std::pow((k - centre) / scale, static_cast<long double>(j)) * a[k];
      moment += (alternate && k % 2 == 1) ? -term : term;
      size += std::fabs(term);
    }
    if (!(std::fabs(moment) <= kMomentTolerance * size)) break;
  }
  return count;
}

filter_report check_filter(const double* h, int L) {
  filter_report r;
  long double sum = 0;
  for (int k = 0; k < L; ++k) sum += h[k];
  r.sum_error = static_cast<double>(std::fabs(sum - std::sqrt(2.0L)));
  for (int m = 0; 2 * m < std::max(L, 1); ++m) {
    long double s = 0;
    for (int k = 0; k + 2 * m < L; ++k) s += static_cast<long double>(h[k]) * h[k + 2 * m];
    r.orthonormality_error =
        std::max(r.orthonormality_error, static_cast<double>(std::fabs(s - (m == 0 ? 1 : 0))));
  }
  // One level of CircSplit and CircJoin on every unit vector of the test length.
  const int n = test_length(L);
  std::vector<double> g(static_cast<std::size_t>(L)), x(n), c(n / 2), d(n / 2), y(n);
  mirror_filter(h, g.data(), L);
  for (int j = 0; j < n; ++j) {
    std::fill(x.begin(), x.end(), 0.0);
    x[j] = 1;
    decimate_coarse(x.data(), n, h, L, c.data());
    decimate_detail(x.data(), n, g.data(), L, d.data());
    expand_join(c.data(), d.data(), n / 2, h, g.data(), L, y.data());
    for (int i = 0; i < n; ++i) r.reconstruction_error = std::max(r.reconstruction_error, std::fabs(y[i] - x[i]));
  }
  r.vanishing_moments = vanishing_moments(h, L, true);
  r.scaling_moments = vanishing_moments(h, L, false);
  r.orthonormal = L > 0 && r.sum_error <= kFilterTolerance && r.orthonormality_error <= kFilterTolerance;
  return r;
}

pair_report check_filter_pair(const double* f1, int L1, const double* f2, int L2) {
  pair_report r;
  const int n = test_length(std::max(L1, L2));
  std::vector<double> g1(static_cast<std::size_t>(L1)), g2(static_cast<std::size_t>(L2));
  mirror_filter_centered(f1, g1.data(), L1);
  mirror_filter_centered(f2, g2.data(), L2);
  std::vector<double> x(n), c(n / 2), d(n / 2), y0(n), y1(n);
  for (int j = 0; j < n; ++j) {
    std::fill(x.begin(), x.end(), 0.0);
    x[j] = 1;
    decimate_coarse_centered(x.data(), n, f1, L1, c.data());
    decimate_detail_centered(x.data(), n, g2.data(), L2, d.data());
    expand_coarse_centered(c.data(), n / 2, f2, L2, y0.data());
    expand_detail_centered(d.data(), n / 2, g1.data(), L1, y1.data());
    for (int i = 0; i < n; ++i)
      r.reconstruction_error = std::max(r.reconstruction_error, std::fabs(y1[i] + y0[i] - x[i]));
  }
  // The detail filters are the mirrors, so their moments are the alternating moments of f.
  r.analysis_moments = vanishing_moments(f2, L2, true);
  r.synthesis_moments = vanishing_moments(f1, L1, true);
  r.odd_lengths = L1 % 2 == 1 && L2 % 2 == 1;
  auto symmetric = [](const double* f, int L) {
    for (int k = 0; k < L / 2; ++k)
      if (f[k] != f[L - 1 - k]) return false;
    return true;
  };
  r.symmetric = symmetric(f1, L1) && symmetric(f2, L2);
  r.perfect_reconstruction = L1 > 0 && L2 > 0 && r.reconstruction_error <= kFilterTolerance;
  return r;
}

}  // namespace sigmex
