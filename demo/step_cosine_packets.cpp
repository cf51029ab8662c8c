// A chirp plus two tones compressed in a cosine packet basis: for every level of the
// table, keep only the largest few percent of that level's coefficients, synthesise, and
// report the error.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "demo.h"

namespace {
using namespace sigmex;

std::vector<double> chirp_and_tones(int n) {
  const double pi = 3.141592653589793;
  std::vector<double> x(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    // The frequency is the derivative of the phase in cycles, 40 + 160t, hence 40 at t = 0 and 200
    // as t nears 1.
    double v = std::sin(2 * pi * (40.0 * t + 80.0 * t * t));  // sweeps 40..200 cycles
    v += 0.5 * std::cos(2 * pi * 150.0 * t) + 0.3 * std::sin(2 * pi * 900.0 * t);
    x[static_cast<std::size_t>(i)] = v;
  }
  return x;
}

// Splits once, then tries each level alone: threshold its column, rebuild from that column and
// compare with the signal. Errors are divided by the signal's rms, so 1 means as large as the
// signal itself.
void run() {
  const int n = 4096;
  const int depth = 6;
  const double keep_fraction = 0.05;
  const std::vector<double> x = chirp_and_tones(n);

  const double start = demo::seconds_now();
  host::Array signal = host::make_row(x);
  host::Array d = host::make_scalar(depth);
  host::Array table = demo::call("LocalCosSplit", {signal.get(), d.get(), d.get()});
  const double split_ms = (demo::seconds_now() - start) * 1e3;
  const std::vector<double> T = host::real_values(table.get());

  // Truncates: 0.05 * 4096 = 204.8 keeps 204. It must be at least 1, because kept - 1 is used as
  // an index below.
  const auto kept = static_cast<std::size_t>(keep_fraction * n);
  double signal_rms = 0;
  for (double v : x) signal_rms += v * v;
  signal_rms = std::sqrt(signal_rms / n);
  std::printf("signal: n = %d, a chirp plus two tones; table of depth %d (%.2f ms)\n", n, depth,
              split_ms);
  std::printf("keeping the largest %zu coefficients (%.0f%%) of one level:\n", kept,
              keep_fraction * 100);
  std::printf("  level  block  relative rms error\n");
  int best_level = 0;
  double best_error = 0, level0_error = 0;
  for (int level = 0; level <= depth; ++level) {
    // The threshold is the kept-th largest magnitude of this level.
    const auto column = T.begin() + static_cast<long>(level) * n;
    // A separate copy, because nth_element reorders its range while the coefficients must keep
    // their positions.
    std::vector<double> magnitude(static_cast<std::size_t>(n));
    std::transform(column, column + n, magnitude.begin(), [](double v) { return std::fabs(v); });
    std::nth_element(magnitude.begin(), magnitude.begin() + static_cast<long>(kept - 1),
                     magnitude.end(), std::greater<double>());
    const double threshold = magnitude[kept - 1];
    // The full table size with zeros in the other columns, so the join receives coefficients of
    // this level only.
    std::vector<double> basis(T.size(), 0.0);
    for (int i = 0; i < n; ++i) {
      const double v = column[i];
      // Magnitudes equal to the threshold all pass, so ties can keep more than kept coefficients.
      if (std::fabs(v) >= threshold) basis[static_cast<std::size_t>(level) * n + i] = v;
    }
    host::Array compressed = host::make_double(static_cast<std::size_t>(n), depth + 1, basis);
    host::Array y = demo::call("LocalCosJoin", {compressed.get()});
    std::vector<double> rebuilt = host::real_values(y.get());
    const double relative = demo::rms_error(rebuilt, x) / signal_rms;
    std::printf("  %5d  %5d  %.4f\n", level, n >> level, relative);
    if (level == 0) level0_error = relative;
    // Level 0 always sets the starting best; the strict comparison then leaves a tie with the
    // lower level, which has the longer blocks.
    if (level == 0 || relative < best_error) {
      best_level = level;
      best_error = relative;
    }
  }
  // Block length halves per level: 4096 at level 0, 64 at level 6.
  std::printf("best level: %d (blocks of %d), relative rms error %.4f\n", best_level,
              n >> best_level, best_error);

  char achieved[128];
  std::snprintf(achieved, sizeof achieved,
                "%.0f%% of level %d kept: relative rms error %.4f (level 0: %.4f)",
                keep_fraction * 100, best_level, best_error, level0_error);
  demo::record(achieved);
}
}  // namespace

// Registers during static initialisation, before main sorts the steps. The summary table drops the
// title from " (" onwards.
SIGMEX_DEMO_STEP(30,
                 "Cosine packet compression (LocalCosSplit, keep 5% of one level, LocalCosJoin)",
                 run);
