// One-call denoising: transform, threshold the details level by level, transform back. Signals
// go one by one through the n-D driver, through the filter bank or extended to a power of two;
// an image of any size through the 2-D filter bank, or extended to a square of power-of-two side.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "filter_bank_denoiser.h"
#include "sigmex/denoise.h"
#include "sigmex/filters.h"
#include "sigmex/lines.h"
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

using denoise_detail::shrink_set;

// What one signal extended to a power-of-two length N needs on the periodic transforms, sized
// once for all the signals of a call.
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
  periodic_synthesis(c.data(), w.out.data(), J, L, h, w.g.data(), Lh, w.kernel.data());
}

// Each column of the shift table holds the details of one level for every circular shift of the
// signal. One threshold per level, from the whole column: the rule sees all shifts at once,
// which steadies it on the coarse levels, where one shift has few values. The result is the
// mean, over all 2^D shifts, of the decimated denoising with these thresholds.
void denoise_shift(SignalWork& w, int N, int J, int L, const double* h, int Lh, double sigma,
                   const denoise_options& options) {
  const int D = J - L;
  double* T = w.coefficients.data();
  shift_analysis(w.z.data(), T, N, D, h, w.g.data(), Lh, w.kernel.data());
  for (int c = 1; c <= D; ++c) shrink_set(T + Index{c} * N, N, N, sigma, options, w.scratch.data());
  shift_synthesis(T, w.out.data(), N, D, h, w.g.data(), Lh, w.kernel.data());
}
}  // namespace

int default_coarse_level(int J, int Lh) {
  int taps_level = 0;
  while ((1 << taps_level) < Lh) ++taps_level;
  return std::min(J, taps_level + 1);
}

int denoise_levels(Index n, int Lh, const denoise_options& options) {
  const int J = log2_of(extended_length(n));
  return std::max(J - coarse_level_for(options, J, Lh), 0);
}

bool uses_periodic_transforms(Index n, const denoise_options& options) {
  return options.extend || (options.automatic_mode && extended_length(n) == n);
}

namespace {
// The context of the line kernels: the call's options and its one signal's working memory
// (the driver runs them on one thread).
struct SignalCall {
  const denoise_options& options;
  Index n;
  const double* h;
  int Lh;
  SignalWork* periodic;
  denoise_detail::FilterBankDenoiser* bank;
  // The periodic transforms' length N and, for an extended signal, where each of its values
  // comes from (empty when N = n).
  Index N;
  const std::vector<Index>& source;
};

// The periodic transforms' input: the signal, extended when it is not of length N.
const double* periodic_input(const SignalCall& c, const double* x) {
  Buffer& z = c.periodic->z;
  if (c.source.empty()) {
    std::copy(x, x + c.n, z.begin());
  } else {
    for (Index i = 0; i < c.N; ++i) z[i] = x[c.source[i]];
  }
  return z.data();
}

void noise_of_line(const void* context, const double* const* in, Index n, double* const* out,
                   Index) {
  const auto& c = *static_cast<const SignalCall*>(context);
  const double* x = in[0];
  double sigma = c.options.sigma;
  if (!all_finite(x, n)) {
    sigma = kNaN;
  } else if (std::isnan(sigma) && n >= 2) {
    if (c.periodic) {
      decimate_detail(periodic_input(c, x), c.periodic->fine.data(), static_cast<int>(c.N),
                      c.periodic->g.data(), c.Lh);
      sigma = noise_level(c.periodic->fine.data(), c.N / 2, c.periodic->scratch.data());
    } else {
      sigma = c.bank->noise(x);
    }
  }
  out[0][0] = sigma;
}

void denoise_line(const void* context, const double* const* in, Index n, double* const* out,
                  Index) {
  const auto& c = *static_cast<const SignalCall*>(context);
  const double* x = in[0];
  double* y = out[0];
  // A NaN or an infinity would reach every value through the thresholds of its level.
  if (!all_finite(x, n)) {
    std::fill(y, y + n, kNaN);
    return;
  }
  if (denoise_levels(n, c.Lh, c.options) == 0) {
    std::copy(x, x + n, y);
    return;
  }
  if (!c.periodic) {
    c.bank->denoise(x, y, c.options.sigma);
    return;
  }
  SignalWork& w = *c.periodic;
  const int N = static_cast<int>(c.N);
  const int J = log2_of(N);
  const int L = coarse_level_for(c.options, J, c.Lh);
  periodic_input(c, x);
  double sigma = c.options.sigma;
  if (std::isnan(sigma)) {
    decimate_detail(w.z.data(), w.fine.data(), N, w.g.data(), c.Lh);
    sigma = noise_level(w.fine.data(), N / 2, w.scratch.data());
  }
  if (c.options.transform == denoise_transform::translation_invariant)
    denoise_shift(w, N, J, L, c.h, c.Lh, sigma, c.options);
  else
    denoise_decimated(w, N, J, L, c.h, c.Lh, sigma, c.options);
  const Index left = (c.N - n) / 2;
  std::copy_n(w.out.begin() + left, n, y);
}

// Column-major lines of `along` values, `lines` of them.
array_view lines_view(const double* data, Index along, Index lines) {
  return column_major(const_cast<double*>(data), along, lines, along);
}
}  // namespace

void denoise_signals(const double* x, double* y, Index n, Index signals, const double* h, int Lh,
                     const denoise_options& options, double* sigma_used) {
  if (signals <= 0) return;
  std::vector<SignalWork> periodic;
  std::vector<denoise_detail::FilterBankDenoiser> bank;
  const Index N = extended_length(n);
  std::vector<Index> source;
  if (uses_periodic_transforms(n, options)) {
    periodic.emplace_back(N, denoise_levels(n, Lh, options), h, Lh, options.transform);
    if (N != n) {
      source.resize(N);
      for (Index i = 0; i < N; ++i) source[i] = extension_source(i, n, N, options.extension);
    }
  } else {
    bank.emplace_back(n, h, Lh, options);
  }
  const SignalCall call{options,
                        n,
                        h,
                        Lh,
                        periodic.empty() ? nullptr : &periodic[0],
                        bank.empty() ? nullptr : &bank[0],
                        N,
                        source};
  line_kernel kernel;
  kernel.context = &call;
  const array_view in = lines_view(x, n, signals);
  if (sigma_used) {
    kernel.f64 = noise_of_line;
    const array_view out = lines_view(sigma_used, 1, signals);
    apply_along_axis(kernel, &in, &out, 0);
  }
  kernel.f64 = denoise_line;
  const array_view out = lines_view(y, n, signals);
  apply_along_axis(kernel, &in, &out, 0);
}

bool uses_periodic_image(Index rows, Index cols, const denoise_options& options) {
  return options.extend ||
         (options.automatic_mode && rows == cols && extended_length(rows) == rows);
}

double denoise_image(const double* x, double* y, Index rows, Index cols, const double* h, int Lh,
                     const denoise_options& options) {
  if (!uses_periodic_image(rows, cols, options)) {
    if (!all_finite(x, rows * cols)) {
      std::fill(y, y + rows * cols, kNaN);
      return kNaN;
    }
    return denoise_detail::denoise_image_filter_bank(x, y, rows, cols, h, Lh, options);
  }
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
