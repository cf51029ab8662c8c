// The noisy test signal, filter and denoising call shared by the denoising steps of the demo.
#ifndef SIGMEX_DEMO_DENOISE_SIGNAL_H
#define SIGMEX_DEMO_DENOISE_SIGNAL_H

#include <cmath>
#include <vector>

#include "demo.h"

namespace sigmex::demo {

// The filter every wavelet step uses: 8-tap Daubechies, from the catalogue.
constexpr const char* kFilterName = "db4";

inline host::Array text(const char* value) { return host::Array(mxCreateString(value)); }

inline host::Array catalogue_filter() {
  host::Array name = text(kFilterName);
  return call("sigmex_filter", {name.get()});
}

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
    v += (t > 0.3 ? -2.0 : 0.0) + (t > 0.72 ? 3.0 : 0.0);   // jumps
    v += 6.0 * std::exp(-std::pow((t - 0.5) / 0.02, 2.0));  // a narrow bump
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

// sigmex_denoise on x with the demo's filter and the given name-value options.
inline host::Array denoise(const mxArray* x, const std::vector<const char*>& options,
                           const mxArray* level) {
  host::Array name = text(kFilterName);
  std::vector<host::Array> words;
  std::vector<const mxArray*> inputs = {x, name.get()};
  for (const char* o : options) {
    words.push_back(text(o));
    inputs.push_back(words.back().get());
  }
  host::Array level_name = text("level");
  inputs.push_back(level_name.get());
  inputs.push_back(level);
  return call("sigmex_denoise", inputs);
}

}  // namespace sigmex::demo

#endif
