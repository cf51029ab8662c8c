// A synthetic image with edges and smooth regions compressed in the 2-D wavelet basis:
// keep only the largest few percent of the coefficients of CircSplit2D, rebuild with
// CircJoin2D, and report the peak signal-to-noise ratio against the original.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "demo.h"
#include "denoise_signal.h"

namespace {
using namespace sigmex;

constexpr int kSide = 256;
constexpr int kCoarse = 3;
constexpr std::size_t kCount = std::size_t{kSide} * kSide;

// Values in [0, 1], column-major: a smooth shaded background with a soft bump, a bright
// disc, a dark square and a half-plane behind a slanted edge.
std::vector<double> test_image() {
  std::vector<double> u(kCount);
  for (int j = 0; j < kSide; ++j)
    for (int i = 0; i < kSide; ++i) {
      const double y = static_cast<double>(i) / kSide, x = static_cast<double>(j) / kSide;
      double v = 0.25 + 0.2 * x + 0.1 * std::sin(6.0 * y);
      v += 0.3 * std::exp(-((x - 0.7) * (x - 0.7) + (y - 0.7) * (y - 0.7)) / 0.01);
      if (y > 0.55 + 0.4 * (x - 0.1) && x < 0.45) v = 0.8 - 0.3 * y;  // slanted edge
      if ((x - 0.3) * (x - 0.3) + (y - 0.3) * (y - 0.3) < 0.15 * 0.15) v = 0.95;
      if (x > 0.6 && x < 0.85 && y > 0.15 && y < 0.4) v = 0.05;
      u[static_cast<std::size_t>(i + j * kSide)] = v;
    }
  return u;
}

// Peak signal-to-noise ratio in dB for values whose peak is 1.
double psnr(const std::vector<double>& a, const std::vector<double>& b) {
  const double rms = demo::rms_error(a, b);
  return 20.0 * std::log10(1.0 / rms);
}

// The coefficients with only the `kept` largest magnitudes left (ties at the threshold kept).
std::vector<double> keep_largest(const std::vector<double>& w, std::size_t kept) {
  std::vector<double> magnitude(w.size());
  std::transform(w.begin(), w.end(), magnitude.begin(), [](double v) { return std::fabs(v); });
  std::nth_element(magnitude.begin(), magnitude.begin() + static_cast<long>(kept - 1),
                   magnitude.end(), std::greater<double>());
  const double threshold = magnitude[kept - 1];
  std::vector<double> out(w.size(), 0.0);
  for (std::size_t k = 0; k < w.size(); ++k)
    if (std::fabs(w[k]) >= threshold) out[k] = w[k];
  return out;
}

void run() {
  const std::vector<double> image = test_image();
  host::Array X = host::make_double(kSide, kSide, image);
  host::Array level = host::make_scalar(kCoarse);
  host::Array h = demo::catalogue_filter();

  const double start = demo::seconds_now();
  host::Array coefficients = demo::call("CircSplit2D", {X.get(), level.get(), h.get()});
  const double split_ms = (demo::seconds_now() - start) * 1e3;
  const std::vector<double> W = host::real_values(coefficients.get());
  const std::vector<double> rebuilt =
      host::real_values(demo::call("CircJoin2D", {coefficients.get(), level.get(), h.get()}).get());

  std::printf("image: %d x %d, smooth shading, a bump, a disc, a square and a slanted edge\n",
              kSide, kSide);
  std::printf("filter: 8-tap Daubechies, coarse level %d (%.2f ms for CircSplit2D)\n", kCoarse,
              split_ms);
  double max_error = 0;
  for (std::size_t k = 0; k < kCount; ++k)
    max_error = std::max(max_error, std::fabs(rebuilt[k] - image[k]));
  std::printf("all coefficients kept: max reconstruction error %.1e\n", max_error);
  std::printf("  kept    coefficients  PSNR (dB)  relative rms error\n");
  double image_rms = 0;
  for (double v : image) image_rms += v * v;
  image_rms = std::sqrt(image_rms / static_cast<double>(kCount));

  const double shares[] = {0.01, 0.02, 0.05};
  const double shown = 0.02;
  double psnr_shown = 0, relative_shown = 0;
  for (double share : shares) {
    const auto kept = static_cast<std::size_t>(share * static_cast<double>(kCount));
    host::Array Wk = host::make_double(kSide, kSide, keep_largest(W, kept));
    std::vector<double> y =
        host::real_values(demo::call("CircJoin2D", {Wk.get(), level.get(), h.get()}).get());
    const double p = psnr(y, image), relative = demo::rms_error(y, image) / image_rms;
    std::printf("  %4.0f%%  %12zu  %9.2f  %.4f\n", share * 100, kept, p, relative);
    if (share == shown) {
      psnr_shown = p;
      relative_shown = relative;
    }
  }

  char achieved[128];
  std::snprintf(achieved, sizeof achieved,
                "%.0f%% of coefficients kept: PSNR %.1f dB, relative error %.3f", shown * 100,
                psnr_shown, relative_shown);
  demo::record(achieved);
}
}  // namespace

SIGMEX_DEMO_STEP(15,
                 "2-D image compression (CircSplit2D, keep the largest coefficients, CircJoin2D)",
                 run);
