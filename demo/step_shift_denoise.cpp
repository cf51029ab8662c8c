// The same noisy signal cleaned with the translation-invariant transform: sigmex_denoise
// thresholds every detail of the shift table and ShiftJoin averages over all circular shifts,
// which removes the artefacts the decimated transform leaves next to jumps.
#include <cstdio>

#include "demo.h"
#include "denoise_signal.h"

namespace {
using namespace sigmex;

void run() {
  const int n = demo::kDenoiseLength;
  const std::vector<double> clean = demo::piecewise_smooth(n);
  const std::vector<double> noisy = demo::with_noise(clean);
  host::Array x = host::make_column(noisy);
  host::Array level = host::make_scalar(demo::kDenoiseCoarse);

  const std::vector<const char*> universal = {"method", "universal"};
  host::Array decimated =
      demo::denoise(x.get(), {"transform", "decimated", "method", "universal"}, level.get());
  host::Array shifted = demo::denoise(x.get(), universal, level.get());  // 'ti' is the default

  const double before = demo::rms_error(noisy, clean);
  const double plain = demo::rms_error(host::real_values(decimated.get()), clean);
  const double invariant = demo::rms_error(host::real_values(shifted.get()), clean);
  std::printf("universal soft threshold, coarse level %d\n", demo::kDenoiseCoarse);
  std::printf("rms error before: %.4f   decimated: %.4f   translation-invariant: %.4f\n", before,
              plain, invariant);
  std::printf("translation-invariant error is %.0f%% of the decimated one\n",
              100.0 * invariant / plain);

  char achieved[128];
  std::snprintf(achieved, sizeof achieved, "rms error %.3f -> %.3f (decimated %.3f)", before,
                invariant, plain);
  demo::record(achieved);
}
}  // namespace

SIGMEX_DEMO_STEP(20, "Translation-invariant denoising (sigmex_denoise, ShiftSplit/ShiftJoin)", run);
