// A noisy piecewise-smooth signal cleaned by soft thresholding of its wavelet details.
#include <cstdio>

#include "demo.h"
#include "denoise_signal.h"

namespace {
using namespace sigmex;

void run() {
  const int n = demo::kDenoiseLength;
  const int coarse = demo::kDenoiseCoarse;
  const std::vector<double> clean = demo::piecewise_smooth(n);
  const std::vector<double> noisy = demo::with_noise(clean);

  const double start = demo::seconds_now();
  host::Array x = host::make_column(noisy);
  host::Array level = host::make_scalar(coarse);
  host::Array h = host::make_row(demo::kDaubechies8);
  host::Array w = demo::call("CircSplit", {x.get(), level.get(), h.get()});
  // Details only: the coarse block keeps the signal's large-scale shape.
  const double t = demo::universal_threshold(n);
  const int kept = demo::soft_threshold(mxGetPr(w.get()) + (1 << coarse), n - (1 << coarse), t);
  host::Array y = demo::call("CircJoin", {w.get(), level.get(), h.get()});
  const double elapsed = demo::seconds_now() - start;

  const std::vector<double> denoised = host::real_values(y.get());
  std::printf("signal: n = %d, piecewise smooth, Gaussian noise sigma = %.2f\n", n,
              demo::kDenoiseSigma);
  std::printf("filter: 8-tap Daubechies, coarse level %d, soft threshold %.3f (%d details kept)\n",
              coarse, t, kept);
  std::printf("rms error before: %.4f   after: %.4f   (%.1fx lower)\n",
              demo::rms_error(noisy, clean), demo::rms_error(denoised, clean),
              demo::rms_error(noisy, clean) / demo::rms_error(denoised, clean));
  std::printf("time: %.3f ms for CircSplit + threshold + CircJoin\n", elapsed * 1e3);

  char achieved[128];
  std::snprintf(achieved, sizeof achieved, "rms error %.3f -> %.3f (%.1fx lower), n = %d",
                demo::rms_error(noisy, clean), demo::rms_error(denoised, clean),
                demo::rms_error(noisy, clean) / demo::rms_error(denoised, clean), n);
  demo::record(achieved);
}
}  // namespace

SIGMEX_DEMO_STEP(10, "Wavelet denoising (CircSplit, soft threshold, CircJoin)", run);
