// One-call denoising: extend to a power of two, transform, threshold the details level by
// level, transform back, cut back.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "sigmex/denoise.h"
#include "sigmex/filters.h"
#include "sigmex/wavelets.h"

namespace sigmex {

namespace {
using Index = std::int64_t;
using Buffer = std::vector<double>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool all_finite(const double* x, Index count) {
  for (Index i = 0; i < count; ++i)
    if (!std::isfinite(x[i])) return false;
  return true;
}

int log2_of(Index N) {
  int J = 0;
  while ((Index{1} << J) < N) ++J;
  return J;
}

int coarse_level_for(const denoise_options& options, int J, int Lh) {
  if (options.coarse_level == denoise_options::kDefaultLevel) return default_coarse_level(J, Lh);
  return std::max(options.coarse_level, 0);
}

// Thresholds one set of detail coefficients in place (empirical Bayes: shrinks them to their
// posterior medians). The universal rule uses the number of
// values the transform works on, not the size of the set.
void shrink_set(double* d, Index count, Index total, double sigma, const denoise_options& options,
                double* scratch) {
  if (options.rule == threshold_rule::empirical_bayes) {
    empirical_bayes_shrink(d, d, count, sigma, kLaplaceScale, options.kind, scratch);
    return;
  }
  const double t = options.rule == threshold_rule::universal
                       ? universal_threshold(total, sigma)
                       : rule_threshold(options.rule, d, count, sigma, scratch);
  apply_threshold(d, d, count, t, options.kind);
}

// What one 1-D signal needs, sized once for all the signals of a call.
struct SignalWork {
  SignalWork(Index N, int D, const double* h, int Lh, denoise_transform transform)
      : z(N), out(N), fine(N / 2), scratch(N), g(Lh > 0 ? Lh : 1) {
    mirror_filter(h, g.data(), Lh);
    const bool shift = transform == denoise_transform::translation_invariant;
    coefficients.resize(shift ? N * (D + 1) : N);
    kernel.resize(shift ? 3 * N + 1 : N);
  }
  // coefficients: the shift table, or the decimated transform.
  Buffer z, out, fine, scratch, g, coefficients, kernel;
};

void denoise_decimated(SignalWork& w, int N, int J, int L, const double* h, int Lh, double sigma,
                       const denoise_options& options) {
  Buffer& c = w.coefficients;
  periodic_analysis_from(w.z.data(), c.data(), N, J, L, h, w.g.data(), Lh, w.kernel.data());
  for (int j = L; j < J; ++j)
    shrink_set(c.data() + (Index{1} << j), Index{1} << j, N, sigma, options, w.scratch.data());
  periodic_synthesis(c.data(), w.out.data(), J, L, h, w.g.data(), Lh, w.kernel.data(), nullptr);
}

// Each column of the shift table holds the details of one level for every circular shift of the
// signal. One threshold per level, from the whole column: the rule sees all shifts at once,
// which steadies it on the coarse levels, where one shift has few values. The result is the
// mean, over all 2^D shifts, of the decimated denoising with these thresholds.
void denoise_shift(SignalWork& w, int N, int J, int L, const double* h, int Lh, double sigma,
                   const denoise_options& options) {
  const int D = J - L;
  double* T = w.coefficients.data();
  shift_analysis(w.z.data(), N, D, w.g.data(), h, Lh, T, w.kernel.data());
  for (int c = 1; c <= D; ++c) shrink_set(T + Index{c} * N, N, N, sigma, options, w.scratch.data());
  shift_synthesis(w.out.data(), N, D, w.g.data(), h, Lh, T, w.kernel.data());
}
}  // namespace

int default_coarse_level(int J, int Lh) {
  int taps_level = 0;
  while ((1 << taps_level) < Lh) ++taps_level;
  return std::min(J, taps_level + 1);
}

void denoise_signals(const double* x, double* y, Index n, Index signals, const double* h, int Lh,
                     const denoise_options& options, double* sigma_used) {
  const Index N = extended_length(n);
  const int J = log2_of(N);
  const int L = coarse_level_for(options, J, Lh);
  const int D = std::max(J - L, 0);
  const Index left = (N - n) / 2;
  std::vector<Index> source(N);
  for (Index i = 0; i < N; ++i) source[i] = extension_source(i, n, N, options.extension);
  SignalWork w(N, D, h, Lh, options.transform);

  for (Index s = 0; s < signals; ++s) {
    const double* xs = x + s * n;
    double* ys = y + s * n;
    // A NaN or an infinity would reach every value through the thresholds of its level.
    if (!all_finite(xs, n)) {
      std::fill(ys, ys + n, kNaN);
      if (sigma_used) sigma_used[s] = kNaN;
      continue;
    }
    for (Index i = 0; i < N; ++i) w.z[i] = xs[source[i]];
    double sigma = options.sigma;
    if (std::isnan(sigma) && N >= 2) {
      decimate_detail(w.z.data(), static_cast<int>(N), w.g.data(), Lh, w.fine.data());
      sigma = noise_level(w.fine.data(), N / 2, w.scratch.data());
    }
    if (sigma_used) sigma_used[s] = sigma;
    if (D == 0) {
      std::copy(xs, xs + n, ys);
      continue;
    }
    if (options.transform == denoise_transform::translation_invariant)
      denoise_shift(w, static_cast<int>(N), J, L, h, Lh, sigma, options);
    else
      denoise_decimated(w, static_cast<int>(N), J, L, h, Lh, sigma, options);
    std::copy(w.out.begin() + left, w.out.begin() + left + n, ys);
  }
}

double denoise_image(const double* x, double* y, Index rows, Index cols, const double* h, int Lh,
                     const denoise_options& options) {
  const Index N = extended_length(std::max(rows, cols));
  const int J = log2_of(N);
  const int L = coarse_level_for(options, J, Lh);
  const Index top = (N - rows) / 2, left = (N - cols) / 2;
  if (!all_finite(x, rows * cols)) {
    std::fill(y, y + rows * cols, kNaN);
    return kNaN;
  }

  Buffer image(N * N);
  std::vector<Index> source_row(N);
  for (Index i = 0; i < N; ++i) source_row[i] = extension_source(i, rows, N, options.extension);
  for (Index j = 0; j < N; ++j) {
    const double* from = x + extension_source(j, cols, N, options.extension) * rows;
    for (Index i = 0; i < N; ++i) image[j * N + i] = from[source_row[i]];
  }
  Buffer g(Lh > 0 ? Lh : 1);
  mirror_filter(h, g.data(), Lh);
  Buffer kernel((2 * kRowGroup + 2) * N);
  const int n = static_cast<int>(N);

  // The finest level is always computed, so the noise level is known even when nothing is
  // thresholded.
  const int analysed = N >= 2 ? std::min(L, J - 1) : J;
  periodic_analysis_2d(image.data(), n, J, analysed, h, g.data(), Lh, kernel.data());
  const Index half = N / 2;
  Buffer set(half * half), scratch(half * half);
  auto gather = [&](Index r0, Index c0, Index q) {
    for (Index j = 0; j < q; ++j)
      std::copy_n(image.data() + (c0 + j) * N + r0, q, set.data() + j * q);
  };
  auto scatter = [&](Index r0, Index c0, Index q) {
    for (Index j = 0; j < q; ++j)
      std::copy_n(set.data() + j * q, q, image.data() + (c0 + j) * N + r0);
  };

  double sigma = options.sigma;
  if (std::isnan(sigma) && N >= 2) {
    gather(half, half, half);
    sigma = noise_level(set.data(), half * half, scratch.data());
  }
  if (L >= J) {
    std::copy_n(x, rows * cols, y);
    return sigma;
  }
  for (int j = L; j < J; ++j) {
    const Index q = Index{1} << j;
    // Lower-left, upper-right and lower-right quarters of the top-left 2q by 2q block.
    const Index corners[3][2] = {{q, 0}, {0, q}, {q, q}};
    for (const auto& corner : corners) {
      gather(corner[0], corner[1], q);
      shrink_set(set.data(), q * q, N * N, sigma, options, scratch.data());
      scatter(corner[0], corner[1], q);
    }
  }
  periodic_synthesis_2d(image.data(), n, J, L, h, g.data(), Lh, kernel.data());
  for (Index j = 0; j < cols; ++j)
    std::copy_n(image.data() + (left + j) * N + top, rows, y + j * rows);
  return sigma;
}

}  // namespace sigmex
