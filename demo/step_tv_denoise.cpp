// Total-variation denoising of a synthetic image by split Bregman iterations built from
// Form_Gradient, Form_Shrinkage and Form_Divergence, with Form_Magnitude measuring the
// total variation.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "demo.h"

namespace {
using namespace sigmex;

// Builds a noisy test image and smooths it by alternating three updates: one sweep over the image
// u, a shrinkage that yields the gradient fields d, and a correction of the running offsets b. The
// fields d and b carry state from one iteration to the next, and u is refined in place. The clean
// image serves only for measuring, through rms error and total variation before and after. Arrays
// are column-major, with pixel (i, j) at i + j * kSide.
constexpr int kSide = 128;
constexpr std::size_t kCount = std::size_t{kSide} * kSide;

// Both outputs of a module that returns two.
std::pair<host::Array, host::Array> call_two(const char* name,
                                             const std::vector<const mxArray*>& in) {
  // The map is static, so a module is loaded on the first call with its name and reused in the
  // later iterations.
  static std::map<std::string, std::unique_ptr<host::Module>> loaded;
  auto& m = loaded[name];
  if (!m) m = std::make_unique<host::Module>(host::module_path(name));
  host::CallResult r = m->call(2, in);
  if (r.failed) {
    std::fprintf(stderr, "%s failed: %s\n", name, r.message.c_str());
    std::exit(1);
  }
  return {std::move(r.outputs[0]), std::move(r.outputs[1])};
}

// A bright disc and a dimmer square on a dark background, column-major.
std::vector<double> shapes() {
  std::vector<double> u(kCount, 0.1);
  for (int j = 0; j < kSide; ++j)
    for (int i = 0; i < kSide; ++i) {
      double& p = u[static_cast<std::size_t>(i + j * kSide)];
      // The bounds are strict: rows 21 to 59 and columns 71 to 109 are filled, a square of 39 by
      // 39 pixels.
      if (i > 20 && i < 60 && j > 70 && j < 110) p = 0.5;
      const double di = i - 75.0, dj = j - 45.0;
      if (di * di + dj * dj < 30.0 * 30.0) p = 0.9;
    }
  return u;
}

// Adds up the pixel values that Form_Magnitude gives for the gradient of u. The zero image fills
// the last two arguments, so no offset field enters the measure.
double total_variation(const host::Array& u, const host::Array& zero) {
  auto [d1, d2] = call_two("Form_Gradient", {u.get()});
  host::Array m = demo::call("Form_Magnitude", {d1.get(), d2.get(), zero.get(), zero.get()});
  double tv = 0;
  for (double v : host::real_values(m.get())) tv += v;
  return tv;
}

void run() {
  const double sigma = 0.1, mu = 12.0, lambda = 6.0;
  const int iterations = 40;
  const std::vector<double> clean = shapes();
  const std::vector<double> noise = demo::gaussian_noise(kCount, 50);
  std::vector<double> f(kCount);
  // f stays unchanged from here on, because every sweep needs the noisy data again; u merely
  // starts from it.
  for (std::size_t k = 0; k < kCount; ++k) f[k] = clean[k] + sigma * noise[k];

  const double start = demo::seconds_now();
  host::Array u = host::make_double(kSide, kSide, f);
  host::Array zero = host::make_double(kSide, kSide, std::vector<double>(kCount, 0.0));
  host::Array d1 = host::make_double(kSide, kSide, std::vector<double>(kCount, 0.0));
  host::Array d2 = host::make_double(kSide, kSide, std::vector<double>(kCount, 0.0));
  host::Array b1 = host::make_double(kSide, kSide, std::vector<double>(kCount, 0.0));
  host::Array b2 = host::make_double(kSide, kSide, std::vector<double>(kCount, 0.0));
  // The shrinkage threshold is the reciprocal of the coupling weight, here 1/6, so a change to
  // lambda must reach both scalars.
  host::Array shrink = host::make_scalar(1.0 / lambda);
  host::Array weight = host::make_scalar(lambda);
  for (int it = 0; it < iterations; ++it) {
    // (mu - lambda * Laplacian) u = mu f + lambda * div-adjoint(d - b): one Gauss-Seidel sweep.
    host::Array rhs =
        demo::call("Form_Divergence", {d1.get(), d2.get(), b1.get(), b2.get(), weight.get()});
    const double* r = mxGetPr(rhs.get());
    double* x = mxGetPr(u.get());
    for (int j = 0; j < kSide; ++j)
      for (int i = 0; i < kSide; ++i) {
        // Neighbours wrap around the border: row 0 has row 127 above it and row 127 has row 0
        // below it. Adding kSide before the remainder keeps the index from going negative.
        const int up = (i + kSide - 1) % kSide, down = (i + 1) % kSide;
        const int left = (j + kSide - 1) % kSide, right = (j + 1) % kSide;
        // x is overwritten during the sweep, so away from the border the upper and left neighbours
        // are already new while the lower and right ones are old. The result therefore depends on
        // the loop order.
        const double around =
            x[up + j * kSide] + x[down + j * kSide] + x[i + left * kSide] + x[i + right * kSide];
        const std::size_t k = static_cast<std::size_t>(i + j * kSide);
        // With mu = 12 and lambda = 6 the divisor is 36: f[k] counts for 12/36, a third, and the
        // mean of the four neighbours for 24/36, with r[k] / 36 added.
        x[k] = (mu * f[k] + r[k] + lambda * around) / (mu + 4.0 * lambda);
      }
    // The gradient is taken after the sweep, and the shrinkage must see the offsets b as they were
    // before the update below.
    auto [g1, g2] = call_two("Form_Gradient", {u.get()});
    auto [n1, n2] =
        call_two("Form_Shrinkage", {g1.get(), g2.get(), b1.get(), b2.get(), shrink.get()});
    // b += grad u - d
    double *pb1 = mxGetPr(b1.get()), *pb2 = mxGetPr(b2.get());
    const double *pg1 = mxGetPr(g1.get()), *pg2 = mxGetPr(g2.get());
    const double *pn1 = mxGetPr(n1.get()), *pn2 = mxGetPr(n2.get());
    for (std::size_t k = 0; k < kCount; ++k) {
      // b gathers the part of the gradient that the new d does not match, and this feeds into the
      // next right-hand side.
      pb1[k] += pg1[k] - pn1[k];
      pb2[k] += pg2[k] - pn2[k];
    }
    // The new fields become d only now, after the last use of pn1 and pn2, which point into them.
    d1 = std::move(n1);
    d2 = std::move(n2);
  }
  const double elapsed = demo::seconds_now() - start;

  host::Array noisy = host::make_double(kSide, kSide, f);
  host::Array truth = host::make_double(kSide, kSide, clean);
  const std::vector<double> result = host::real_values(u.get());
  std::printf("image: %d x %d, a disc and a square, Gaussian noise sigma = %.2f\n", kSide, kSide,
              sigma);
  std::printf("split Bregman: mu = %.0f, lambda = %.0f, %d iterations\n", mu, lambda, iterations);
  std::printf("rms error before: %.4f   after: %.4f   (%.1fx lower)\n", demo::rms_error(f, clean),
              demo::rms_error(result, clean),
              demo::rms_error(f, clean) / demo::rms_error(result, clean));
  std::printf("total variation: noisy %.0f, denoised %.0f, clean %.0f\n",
              total_variation(noisy, zero), total_variation(u, zero), total_variation(truth, zero));
  std::printf("time: %.1f ms for %d iterations\n", elapsed * 1e3, iterations);

  char achieved[128];
  std::snprintf(achieved, sizeof achieved, "rms error %.3f -> %.3f (%.1fx lower), %d iterations",
                demo::rms_error(f, clean), demo::rms_error(result, clean),
                demo::rms_error(f, clean) / demo::rms_error(result, clean), iterations);
  demo::record(achieved);
}
}  // namespace

SIGMEX_DEMO_STEP(50, "Total-variation denoising (Form_Gradient, Form_Shrinkage, Form_Divergence)",
                 run);
