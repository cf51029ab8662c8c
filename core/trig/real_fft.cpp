// Forward real FFT of N reals through one complex FFT of N/2 points and a split pass.
#include <cstdint>

#include "sigmex/dct4.h"
#include "turn.h"

namespace sigmex {

void real_fft(double* d, std::int64_t N) {
  complex_fft(d, N / 2);
  trig_detail::Turn turn = trig_detail::split_turn(N);
  for (std::int64_t j = 1; j < N / 4; ++j) {
    const std::int64_t i1 = 2 * j, i2 = 2 * j + 1, i3 = N - 2 * j, i4 = N - 2 * j + 1;
    const double h1r = 0.5 * (d[i1] + d[i3]);
    const double h1i = 0.5 * (d[i2] - d[i4]);
    const double h2r = 0.5 * (d[i2] + d[i4]);
    const double h2i = -0.5 * (d[i1] - d[i3]);
    const double wr = turn.wr, wi = turn.wi;
    d[i1] = h1r + wr * h2r - wi * h2i;
    d[i2] = h1i + wr * h2i + wi * h2r;
    d[i3] = h1r - wr * h2r + wi * h2i;
    d[i4] = -h1i + wr * h2i + wi * h2r;
    turn.advance();
  }
  const double d0 = d[0];
  d[0] = d0 + d[1];
  d[1] = d0 - d[1];
}

}  // namespace sigmex
