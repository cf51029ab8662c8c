// Radix-2 forward complex FFT: bit reversal, then Danielson-Lanczos passes.
#include <cmath>
#include <cstdint>
#include <utility>

#include "sigmex/dct4.h"

namespace sigmex {
namespace {

// Passes whose twiddles fit this table run block by block, so each block is finished
// while it is in cache. Larger spans run offset by offset. Each butterfly sees the same
// twiddle and the same operations either way.
constexpr std::int64_t kTableTwiddles = 1024;

inline void butterfly(double* d, std::int64_t i, std::int64_t span, double wr, double wi) {
  const std::int64_t j = i + span;
  const double tr = wr * d[j] - wi * d[j + 1];
  const double ti = wr * d[j + 1] + wi * d[j];
  d[j] = d[i] - tr;
  d[j + 1] = d[i + 1] - ti;
  d[i] = d[i] + tr;
  d[i + 1] = d[i + 1] + ti;
}

void bit_reverse(double* d, std::int64_t nn) {
  std::int64_t r = 0;  // r(k), kept by a reversed increment
  for (std::int64_t k = 0; k < nn; ++k) {
    if (k < r) {
      std::swap(d[2 * k], d[2 * r]);
      std::swap(d[2 * k + 1], d[2 * r + 1]);
    }
    std::int64_t bit = nn >> 1;
    while (r & bit) {
      r ^= bit;
      bit >>= 1;
    }
    r |= bit;
  }
}

}  // namespace

void complex_fft(double* d, std::int64_t nn) {
  bit_reverse(d, nn);
  const std::int64_t L = 2 * nn;
  double table_r[kTableTwiddles];
  double table_i[kTableTwiddles];
  for (std::int64_t span = 2; span < L; span *= 2) {
    const double theta = 6.28318530717959 / static_cast<double>(span);
    const double s = std::sin(0.5 * theta);
    const double wpr = -2.0 * (s * s);
    const double wpi = std::sin(theta);
    double wr = 1.0, wi = 0.0;
    const std::int64_t twiddles = span / 2;
    if (twiddles <= kTableTwiddles) {
      for (std::int64_t t = 0; t < twiddles; ++t) {
        table_r[t] = wr;
        table_i[t] = wi;
        const double w = wr;
        wr = wr * wpr - wi * wpi + wr;
        wi = wi * wpr + w * wpi + wi;
      }
      for (std::int64_t block = 0; block < L; block += 2 * span)
        for (std::int64_t t = 0; t < twiddles; ++t)
          butterfly(d, block + 2 * t, span, table_r[t], table_i[t]);
    } else {
      for (std::int64_t m = 0; m < span; m += 2) {
        for (std::int64_t i = m; i < L; i += 2 * span) butterfly(d, i, span, wr, wi);
        const double w = wr;
        wr = wr * wpr - wi * wpi + wr;
        wi = wi * wpr + w * wpi + wi;
      }
    }
  }
}

}  // namespace sigmex
