// A noisy piecewise-smooth signal cleaned by soft thresholding of its wavelet details.
#include <cstdio>

#include "demo.h"
#include "denoise_signal.h"

namespace {
using namespace sigmex;

// Adds noise to a known signal, denoises it with a single call and compares both versions with the
// clean signal. The ratio of the two rms errors, before over after, is the improvement factor that
// is printed and recorded.
void run() {
  const int n = demo::kDenoiseLength;
  const int coarse = demo::kDenoiseCoarse;
  const std::vector<double> clean = demo::piecewise_smooth(n);
  const std::vector<double> noisy = demo::with_noise(clean);

  // The clock starts after the signals have been generated, but the interval includes making the
  // two host arrays. Copying the result out comes after it has stopped.
  const double start = demo::seconds_now();
  host::Array x = host::make_column(noisy);
  host::Array level = host::make_scalar(coarse);
  // Decimated transform, universal threshold, noise level estimated from the finest details.
  host::Array y =
      demo::denoise(x.get(), {"transform", "decimated", "method", "universal"}, level.get());
  const double elapsed = demo::seconds_now() - start;

  const std::vector<double> denoised = host::real_values(y.get());
  std::printf("signal: n = %d, piecewise smooth, Gaussian noise sigma = %.2f\n", n,
              demo::kDenoiseSigma);
  std::printf("filter: %s (8-tap Daubechies), coarse level %d, universal soft threshold\n",
              demo::kFilterName, coarse);
  std::printf("rms error before: %.4f   after: %.4f   (%.1fx lower)\n",
              demo::rms_error(noisy, clean), demo::rms_error(denoised, clean),
              demo::rms_error(noisy, clean) / demo::rms_error(denoised, clean));
  std::printf("time: %.3f ms for sigmex_denoise\n", elapsed * 1e3);

  char achieved[128];
  // An error falling from 0.10 to 0.04 would read as 2.5x lower; snprintf cuts the text to fit the
  // buffer if needed.
  std::snprintf(achieved, sizeof achieved, "rms error %.3f -> %.3f (%.1fx lower), n = %d",
                demo::rms_error(noisy, clean), demo::rms_error(denoised, clean),
                demo::rms_error(noisy, clean) / demo::rms_error(denoised, clean), n);
  demo::record(achieved);
}
}  // namespace

SIGMEX_DEMO_STEP(10, "Wavelet denoising (sigmex_denoise, decimated)", run);
