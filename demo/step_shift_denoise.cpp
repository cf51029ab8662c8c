// The same noisy signal cleaned with the translation-invariant transform: every detail of
// the shift table is thresholded and ShiftJoin averages over all circular shifts, which
// removes the artefacts the decimated transform leaves next to jumps.
#include <cstdio>

#include "demo.h"
#include "denoise_signal.h"

namespace {
using namespace sigmex;

void run() {
  const int n = demo::kDenoiseLength;
  const int coarse = demo::kDenoiseCoarse;
  const double t = demo::universal_threshold(n);
  const std::vector<double> clean = demo::piecewise_smooth(n);
  const std::vector<double> noisy = demo::with_noise(clean);
  host::Array x = host::make_column(noisy);
  host::Array level = host::make_scalar(coarse);
  host::Array h = host::make_row(demo::kDaubechies8);

  host::Array w = demo::call("CircSplit", {x.get(), level.get(), h.get()});
  demo::soft_threshold(mxGetPr(w.get()) + (1 << coarse), n - (1 << coarse), t);
  host::Array decimated = demo::call("CircJoin", {w.get(), level.get(), h.get()});

  host::Array table = demo::call("ShiftSplit", {x.get(), level.get(), h.get()});
  // Columns 1..D hold the details; column 0 the coarse blocks, left alone.
  const long columns = static_cast<long>(mxGetN(table.get()));
  const int kept = demo::soft_threshold(mxGetPr(table.get()) + n, (columns - 1) * n, t);
  host::Array shifted = demo::call("ShiftJoin", {table.get(), h.get()});

  const double before = demo::rms_error(noisy, clean);
  const double plain = demo::rms_error(host::real_values(decimated.get()), clean);
  const double invariant = demo::rms_error(host::real_values(shifted.get()), clean);
  std::printf("shift table: %ld columns (depth %ld), %d of %ld details kept at threshold %.3f\n",
              columns, columns - 1, kept, (columns - 1) * n, t);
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

SIGMEX_DEMO_STEP(20, "Translation-invariant denoising (ShiftSplit, soft threshold, ShiftJoin)", run);
