// The twiddle recurrence of the FFTs: w advances by the angle theta through the
// multiplicative recurrence w <- w (1 + wpr) + i w wpi with wpr = -2 sin^2(theta/2) and
// wpi = sin(theta), each step's operations in this order. The results depend on the order, so
// every FFT of the toolbox takes its twiddles from this one definition.
#ifndef SIGMEX_TRIG_TURN_H
#define SIGMEX_TRIG_TURN_H

#include <cmath>
#include <cstdint>

#include "fft_constants.h"

namespace sigmex::trig_detail {

struct Turn {
  double wpr, wpi, wr, wi;
  void advance() {
    const double w = wr;
    wr = wr * wpr - wi * wpi + wr;
    wi = wi * wpr + w * wpi + wi;
  }
  void fill(double* tw, std::int64_t count) {  // (wr, wi) pairs, advancing after each
    for (std::int64_t t = 0; t < count; ++t) {
      tw[2 * t] = wr;
      tw[2 * t + 1] = wi;
      advance();
    }
  }
};

// The complex FFT's pass of span `span`: theta = 2 pi / span, from w = 1.
inline Turn complex_turn(std::int64_t span) {
  const double theta = kComplexFftTwoPi / static_cast<double>(span);
  const double s = std::sin(0.5 * theta);
  return {-2.0 * (s * s), std::sin(theta), 1.0, 0.0};
}

// The real FFT's split pass of N reals: theta = pi / (N / 2), from the first step's w.
inline Turn split_turn(std::int64_t N) {
  const double theta = kRealFftPi / static_cast<double>(N / 2);
  const double s = std::sin(0.5 * theta);
  const double wpr = s * -2.0 * s;
  const double wpi = std::sin(theta);
  return {wpr, wpi, 1.0 + wpr, wpi};
}

}  // namespace sigmex::trig_detail

#endif
