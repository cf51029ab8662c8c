// The noisy test signal, filter and threshold shared by the denoising steps of the demo.
#ifndef SIGMEX_DEMO_DENOISE_SIGNAL_H
#define SIGMEX_DEMO_DENOISE_SIGNAL_H

#include <cmath>
#include <vector>

#include "demo.h"

namespace sigmex::demo {

// Orthonormal 8-tap Daubechies low-pass filter.
inline const std::vector<double> kDaubechies8 = {
    0.2303778133088964,  0.7148465705529154, 0.6308807679298587,  -0.0279837694168599,
    -0.1870348117190931, 0.0308413818355607, 0.0328830116668852, -0.0105974017850690};

constexpr int kDenoiseLength = 4096;
constexpr int kDenoiseCoarse = 4;
constexpr double kDenoiseSigma = 0.5;
constexpr unsigned kDenoiseSeed = 2026;

inline std::vector<double> piecewise_smooth(int n) {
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

inline std::vector<double> with_noise(const std::vector<double>& clean) {
  std::vector<double> noisy = clean;
  const std::vector<double> noise = gaussian_noise(clean.size(), kDenoiseSeed);
  for (std::size_t i = 0; i < noisy.size(); ++i) noisy[i] += kDenoiseSigma * noise[i];
  return noisy;
}

// The universal level sigma * sqrt(2 log n).
inline double universal_threshold(int n) {
  return kDenoiseSigma * std::sqrt(2.0 * std::log(static_cast<double>(n)));
}

// Soft thresholding of c[0..count-1] in place; returns how many values survive.
inline int soft_threshold(double* c, long count, double t) {
  int kept = 0;
  for (long i = 0; i < count; ++i) {
    const double a = std::fabs(c[i]) - t;
    c[i] = a > 0 ? std::copysign(a, c[i]) : 0.0;
    kept += a > 0;
  }
  return kept;
}

}  // namespace sigmex::demo

#endif
