// A smooth signal hit by outliers, approximated from 81 coarse values by the two triadic
// pyramids: the median pyramid (medians of triples, median interpolation) shrugs the
// outliers off, the average pyramid smears them over their neighbourhood.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "demo.h"

namespace {
using namespace sigmex;
using V = std::vector<double>;

constexpr int kLevels = 7;  // n = 3^7
constexpr int kCoarse = 4;  // 3^4 = 81 coarse values

double median3(double a, double b, double c) {
  return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

double scale(int j) { return std::pow(3.0, (kLevels - j) * 0.5); }

// The median pyramid vector of x down to level kCoarse: medians of triples level by level,
// each level's details being what TriRankStep fails to predict. With `details` false only
// the coarse block is kept.
V median_pyramid(const V& x, bool details) {
  V w(2 * x.size(), 0.0), b = x;
  for (int j = kLevels; j > kCoarse; --j) {
    V c(b.size() / 3);
    for (std::size_t i = 0; i < c.size(); ++i) c[i] = median3(b[3 * i], b[3 * i + 1], b[3 * i + 2]);
    host::Array coarse = host::make_row(c), mode = host::make_scalar(2);
    const V p = host::real_values(demo::call("TriRankStep", {coarse.get(), mode.get()}).get());
    if (details)
      for (std::size_t i = 0; i < b.size(); ++i) w[b.size() + i] = (b[i] - p[i]) * scale(j);
    b = c;
  }
  for (std::size_t i = 0; i < b.size(); ++i) w[i] = scale(kCoarse) * b[i];
  return w;
}

V join(const char* module, const V& w) {
  host::Array a = host::make_row(w), level = host::make_scalar(kCoarse),
              mode = host::make_scalar(2);
  return host::real_values(demo::call(module, {a.get(), level.get(), mode.get()}).get());
}

double max_error(const V& a, const V& b) {
  double m = 0;
  for (std::size_t i = 0; i < a.size(); ++i) m = std::max(m, std::fabs(a[i] - b[i]));
  return m;
}

void run() {
  const int n = 2187;
  V clean(n), noisy(n);
  const V noise = demo::gaussian_noise(static_cast<std::size_t>(n), 7);
  int outliers = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    clean[static_cast<std::size_t>(i)] = std::sin(6.0 * t) + 0.5 * std::cos(17.0 * t);
    noisy[static_cast<std::size_t>(i)] = clean[static_cast<std::size_t>(i)];
    if (i % 53 == 17) {  // every 53rd sample replaced by a spike of size 4 to 7
      noisy[static_cast<std::size_t>(i)] +=
          (i % 2 ? 1.0 : -1.0) * (4.0 + 1.5 * std::fabs(noise[static_cast<std::size_t>(i)]));
      ++outliers;
    }
  }

  const double start = demo::seconds_now();
  const V by_median = join("MedianTernaryJoin", median_pyramid(noisy, false));
  host::Array x = host::make_row(noisy), level = host::make_scalar(kCoarse),
              mode = host::make_scalar(2);
  V w = host::real_values(demo::call("MeanTernarySplit", {x.get(), level.get(), mode.get()}).get());
  std::fill(w.begin() + 81, w.end(), 0.0);  // keep the coarse block only
  const V by_mean = join("MeanTernaryJoin", w);
  const V rebuilt = join("MedianTernaryJoin", median_pyramid(noisy, true));
  const double elapsed = demo::seconds_now() - start;

  std::printf("signal: n = %d (3^%d), smooth, %d outliers of size 4 to 7 (rms error %.4f)\n", n,
              kLevels, outliers, demo::rms_error(noisy, clean));
  std::printf("approximations from the %d coarse values of level %d, details dropped (mode 2):\n",
              81, kCoarse);
  std::printf("  average pyramid  rms error %.4f   max error %.3f\n",
              demo::rms_error(by_mean, clean), max_error(by_mean, clean));
  std::printf("  median pyramid   rms error %.4f   max error %.3f\n",
              demo::rms_error(by_median, clean), max_error(by_median, clean));
  std::printf("median pyramid with its details: max reconstruction error %.1e\n",
              max_error(rebuilt, noisy));
  std::printf("time: %.3f ms for both pyramids and the reconstruction\n", elapsed * 1e3);

  char achieved[128];
  std::snprintf(achieved, sizeof achieved,
                "from 81 values: median pyramid rms error %.4f, average pyramid %.4f",
                demo::rms_error(by_median, clean), demo::rms_error(by_mean, clean));
  demo::record(achieved);
}
}  // namespace

SIGMEX_DEMO_STEP(40,
                 "Triadic pyramids on a signal with outliers (TriRankStep, MedianTernaryJoin, "
                 "MeanTernarySplit/Join)",
                 run);
