// Forward real FFT of N reals through one complex FFT of N/2 points and a split pass.
#include <cmath>
#include <cstdint>

#include "fft_constants.h"
#include "sigmex/dct4.h"

namespace sigmex {

void real_fft(double* d, std::int64_t N) {
  complex_fft(d, N / 2);
  const double theta = trig_detail::kRealFftPi / static_cast<double>(N / 2);
  const double s = std::sin(0.5 * theta);
  const double wpr = s * -2.0 * s;
  const double wpi = std::sin(theta);
  double wr = 1.0 + wpr;
  double wi = wpi;
  for (std::int64_t j = 1; j < N / 4; ++j) {
    const std::int64_t i1 = 2 * j, i2 = 2 * j + 1, i3 = N - 2 * j, i4 = N - 2 * j + 1;
    const double h1r = 0.5 * (d[i1] + d[i3]);
    const double h1i = 0.5 * (d[i2] - d[i4]);
    const double h2r = 0.5 * (d[i2] + d[i4]);
    const double h2i = -0.5 * (d[i1] - d[i3]);
    d[i1] = h1r + wr * h2r - wi * h2i;
    d[i2] = h1i + wr * h2i + wi * h2r;
    d[i3] = h1r - wr * h2r + wi * h2i;
    d[i4] = -h1i + wr * h2i + wi * h2r;
    const double w = wr;
    wr = wr * wpr - wi * wpi + wr;
    wi = wi * wpr + w * wpi + wi;
  }
  const double d0 = d[0];
  d[0] = d0 + d[1];
  d[1] = d0 - d[1];
}

}  // namespace sigmex
