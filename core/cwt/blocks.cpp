// The overlap-add convolution of cwt.h on the orthonormal Hartley transform. With H the
// orthonormal transform of length L, the circular convolution z = x (*) f has
//   H(z)[k] = sqrt(L) / 2 (X[k] (F[k] + F[-k]) + X[-k] (F[k] - F[-k])),  X = H(x), F = H(f),
// indices mod L, and z = H(H(z)): the filter's two combinations, scaled, are formed once.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "sigmex/cwt.h"
#include "sigmex/trig.h"

namespace sigmex {

void cwt_block_spectra(const double* x, std::int64_t n, std::int64_t hop, std::uint32_t m,
                       double* spectra, double* table) {
  const std::int64_t length = std::int64_t{1} << m;
  assert(n >= 1 && hop >= 1 && hop <= length);
  const std::int64_t blocks = cwt_block_count(n, hop);
  for (std::int64_t b = 0; b < blocks; ++b) {
    double* s = spectra + b * length;
    const std::int64_t from = b * hop, values = std::min(hop, n - from);
    std::copy(x + from, x + from + values, s);
    std::fill(s + values, s + length, 0.0);
    fast_hartley(s, m, table);
  }
}

void cwt_block_convolve(const double* spectra, std::int64_t blocks, std::int64_t hop,
                        std::uint32_t m, const double* f, std::int64_t taps, std::int64_t start,
                        std::int64_t count, double sign, double* out, std::int64_t stride,
                        double* scratch, double* table) {
  const std::int64_t length = std::int64_t{1} << m;
  assert(taps >= 1 && hop >= 1 && hop + taps - 1 <= length && start >= 0 && count >= 0);
  double* even = scratch;          // sqrt(L)/2 (F[k] + F[-k])
  double* odd = scratch + length;  // sqrt(L)/2 (F[k] - F[-k])
  double* work = odd + length;
  std::copy(f, f + taps, work);
  std::fill(work + taps, work + length, 0.0);
  fast_hartley(work, m, table);
  const double half_root = std::sqrt(static_cast<double>(length)) / 2.0;
  for (std::int64_t k = 0; k < length; ++k) {
    const double a = work[k], b = work[(length - k) & (length - 1)];
    even[k] = half_root * (a + b);
    odd[k] = half_root * (a - b);
  }
  for (std::int64_t b = 0; b < blocks; ++b) {
    // Outputs b hop + q, q < L, of which [start, start + count) are kept.
    const std::int64_t first = std::max<std::int64_t>(0, start - b * hop);
    const std::int64_t last = std::min(length, start + count - b * hop);
    if (first >= last) continue;
    const double* s = spectra + b * length;
    for (std::int64_t k = 0; k < length; ++k)
      work[k] = s[k] * even[k] + s[(length - k) & (length - 1)] * odd[k];
    fast_hartley(work, m, table);
    for (std::int64_t q = first; q < last; ++q)
      out[(b * hop + q - start) * stride] += sign * work[q];
  }
}

}  // namespace sigmex
