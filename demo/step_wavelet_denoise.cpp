// A noisy piecewise-smooth signal cleaned by soft thresholding of its wavelet details.
#include <cmath>
#include <cstdio>

#include "demo.h"
#include "figures.h"

namespace {
using namespace sigmex;

// Orthonormal 8-tap Daubechies low-pass filter.
const std::vector<double> kDaubechies8 = {
    0.2303778133088964,  0.7148465705529154, 0.6308807679298587,  -0.0279837694168599,
    -0.1870348117190931, 0.0308413818355607, 0.0328830116668852, -0.0105974017850690};

std::vector<double> piecewise_smooth(int n) {
  std::vector<double> x(static_cast<std::size_t>(n));
  const double pi = 3.141592653589793;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    double v = 4.0 * std::sin(4.0 * pi * t);
    v += (t > 0.3 ? -2.0 : 0.0) + (t > 0.72 ? 3.0 : 0.0);  // jumps
    v += 6.0 * std::exp(-std::pow((t - 0.5) / 0.02, 2.0));   // a narrow bump
    x[static_cast<std::size_t>(i)] = v;
  }
  return x;
}

void run() {
  const int n = 4096;
  const int coarse = 4;
  const double sigma = 0.5;
  const std::vector<double> clean = piecewise_smooth(n);
  std::vector<double> noisy = clean;
  const std::vector<double> noise = demo::gaussian_noise(clean.size(), 2026);
  for (std::size_t i = 0; i < noisy.size(); ++i) noisy[i] += sigma * noise[i];

  const double start = demo::seconds_now();
  host::Array x = host::make_column(noisy);
  host::Array level = host::make_scalar(coarse);
  host::Array h = host::make_row(kDaubechies8);
  host::Array w = demo::call("CircSplit", {x.get(), level.get(), h.get()});
  // Soft threshold at the universal level sigma * sqrt(2 log n), details only.
  const double t = sigma * std::sqrt(2.0 * std::log(static_cast<double>(n)));
  double* c = mxGetPr(w.get());
  int kept = 0;
  for (int i = 1 << coarse; i < n; ++i) {
    const double a = std::fabs(c[i]) - t;
    c[i] = a > 0 ? std::copysign(a, c[i]) : 0.0;
    kept += a > 0;
  }
  host::Array y = demo::call("CircJoin", {w.get(), level.get(), h.get()});
  const double elapsed = demo::seconds_now() - start;

  const std::vector<double> denoised = host::real_values(y.get());
  std::printf("signal: n = %d, piecewise smooth, Gaussian noise sigma = %.2f\n", n, sigma);
  std::printf("filter: 8-tap Daubechies, coarse level %d, soft threshold %.3f (%d details kept)\n",
              coarse, t, kept);
  std::printf("rms error before: %.4f   after: %.4f   (%.1fx lower)\n",
              demo::rms_error(noisy, clean), demo::rms_error(denoised, clean),
              demo::rms_error(noisy, clean) / demo::rms_error(denoised, clean));
  std::printf("time: %.3f ms for CircSplit + threshold + CircJoin\n", elapsed * 1e3);

  const std::string figure =
      demo::figures::line_plot("wavelet_denoise", {{clean}, {noisy}, {denoised, clean}});
  if (!figure.empty()) std::printf("figure: %s (clean, noisy, denoised over clean)\n", figure.c_str());
  char achieved[128];
  std::snprintf(achieved, sizeof achieved, "rms error %.3f -> %.3f (%.1fx lower), n = %d",
                demo::rms_error(noisy, clean), demo::rms_error(denoised, clean),
                demo::rms_error(noisy, clean) / demo::rms_error(denoised, clean), n);
  demo::record(achieved);
}
}  // namespace

SIGMEX_DEMO_STEP(10, "Wavelet denoising (CircSplit, soft threshold, CircJoin)", run);
