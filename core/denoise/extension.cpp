#include "sigmex/denoise.h"

namespace sigmex {

std::int64_t extended_length(std::int64_t n) {
  std::int64_t N = 1;
  while (N < n) N *= 2;
  return N;
}

std::int64_t extension_source(std::int64_t i, std::int64_t n, std::int64_t N,
                              signal_extension extension) {
  const std::int64_t left = (N - n) / 2;
  std::int64_t k = i - left;
  if (extension == signal_extension::periodic) {
    k %= n;
    return k < 0 ? k + n : k;
  }
  // Half-sample reflection repeats with period 2n: x[-1 - k] = x[k], x[n + k] = x[n - 1 - k].
  const std::int64_t period = 2 * n;
  k %= period;
  if (k < 0) k += period;
  return k < n ? k : period - 1 - k;
}

}  // namespace sigmex
