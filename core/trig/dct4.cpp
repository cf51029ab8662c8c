// DCT-IV read off a real FFT eight times as long, the signal at its odd positions.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "sigmex/dct4.h"

namespace sigmex {

void dct4_kernel(const double* x, double* y, double* work, int n) {
  const std::int64_t count = n;
  std::fill(work, work + 8 * count, 0.0);
  for (std::int64_t i = 0; i < count; ++i) work[2 * i + 1] = x[i];
  real_fft(work, 8 * count);
  const double c = std::sqrt(2.0 / n);
  for (std::int64_t k = 0; k < count; ++k) y[k] = c * work[4 * k + 2];
}

}  // namespace sigmex
