// Plain transcriptions of one level of the stationary transform: analysis as the circular
// convolution with the filters spread 2^(level-1) apart, every index reduced modulo n;
// synthesis as PyWavelets' iswt does it, with the filter bank's own periodization synthesis
// (reference_dwt.h) on each class of the line, the odd half's result moved one place on and
// the two averaged. Taps ascending, every sum from 0.
#ifndef SIGMEX_TESTS_REFERENCE_SWT_H
#define SIGMEX_TESTS_REFERENCE_SWT_H

#include <cstdint>
#include <vector>

#include "reference_dwt.h"

namespace sigmex::reference {

template <class T>
struct SwtLevel {
  std::vector<T> a, d;
};

template <class T>
SwtLevel<T> swt_analysis(const std::vector<T>& x, const std::vector<T>& lo,
                         const std::vector<T>& hi, int level) {
  const auto n = static_cast<std::int64_t>(x.size());
  const int F = static_cast<int>(lo.size());
  const std::int64_t s = std::int64_t{1} << (level - 1);
  SwtLevel<T> out;
  for (std::int64_t p = 0; p < n; ++p) {
    T a = T(0), d = T(0);
    for (int k = 0; k < F; ++k) {
      const T v = x[static_cast<std::size_t>(positive_mod(p + F * s / 2 - k * s, n))];
      a += lo[static_cast<std::size_t>(k)] * v;
      d += hi[static_cast<std::size_t>(k)] * v;
    }
    out.a.push_back(a);
    out.d.push_back(d);
  }
  return out;
}

// An empty channel is absent.
template <class T>
std::vector<T> swt_synthesis(const std::vector<T>& a, const std::vector<T>& d, std::int64_t n,
                             const std::vector<T>& lo, const std::vector<T>& hi, int level) {
  const std::int64_t s = std::int64_t{1} << (level - 1), m = n / s;
  std::vector<T> y(static_cast<std::size_t>(n));
  const auto pick = [](const std::vector<T>& c, std::int64_t first, std::int64_t step,
                       std::int64_t count) {
    std::vector<T> part;
    if (c.empty()) return part;
    for (std::int64_t i = 0; i < count; ++i)
      part.push_back(c[static_cast<std::size_t>(first + i * step)]);
    return part;
  };
  for (std::int64_t f = 0; f < s; ++f) {
    const std::vector<T> x1 = dwt_synthesis(pick(a, f, 2 * s, m / 2), pick(d, f, 2 * s, m / 2),
                                            m / 2, lo, hi, dwt_mode::periodization);
    const std::vector<T> x2 =
        dwt_synthesis(pick(a, f + s, 2 * s, m / 2), pick(d, f + s, 2 * s, m / 2), m / 2, lo, hi,
                      dwt_mode::periodization);
    for (std::int64_t t = 0; t < m; ++t)
      y[static_cast<std::size_t>(f + t * s)] =
          (x1[static_cast<std::size_t>(t)] + x2[static_cast<std::size_t>(positive_mod(t - 1, m))]) /
          T(2);
  }
  return y;
}

}  // namespace sigmex::reference

#endif
