// The interior loop of convolve_loops.h, written once for every vector width S. Included only
// by the files that instantiate it, inside their target region.
#ifndef SIGMEX_CORE_CWT_CONVOLVE_LANES_H
#define SIGMEX_CORE_CWT_CONVOLVE_LANES_H

#include <cstdint>

#include "convolve_loops.h"

namespace sigmex::detail {

// Eight vectors of outputs in flight: enough independent sums to keep both adders busy.
template <class S>
std::int64_t CwtLoops<S>::interior(const double* x, const double* f, std::int64_t taps, double* out,
                                   std::int64_t begin, std::int64_t end) {
  using V = typename S::V;
  constexpr int B = 8;
  constexpr std::int64_t block = B * S::lanes;
  std::int64_t p = begin;
  for (; p + block <= end; p += block) {
    V a[B];
    for (int b = 0; b < B; ++b) a[b] = S::set(0.0);
    const double* q = x + p;
    for (std::int64_t j = 0; j < taps; ++j) {
      const V c = S::set(f[j]);
      for (int b = 0; b < B; ++b) a[b] = a[b] + c * S::load(q - j + b * S::lanes);
    }
    for (int b = 0; b < B; ++b) S::store(out + p + b * S::lanes, a[b]);
  }
  return p;
}

}  // namespace sigmex::detail

#endif
