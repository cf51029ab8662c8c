// The interior loops of synthesis_interior.h, written once for every vector width S. Included
// only by the files that instantiate them, inside their target region.
#ifndef SIGMEX_CORE_DWT_SYNTHESIS_INTERIOR_LANES_H
#define SIGMEX_CORE_DWT_SYNTHESIS_INTERIOR_LANES_H

#include <cstdint>

#include "../simd/lanes.h"
#include "synthesis_interior.h"

namespace sigmex::detail {
namespace dwt_lanes {

// One channel's even and odd sums for the vector of pairs from i.
template <class S>
SIGMEX_FORCE_INLINE void channel_sums(const double* c, const double* f, int taps, std::int64_t i,
                                      typename S::V& even, typename S::V& odd) {
  const int evens = (taps + 1) / 2, odds = taps / 2;
  even = S::set(0.0);
  odd = S::set(0.0);
  for (int j = 0; j < evens; ++j) even = even + S::set(f[2 * j]) * S::load(c + i - j);
  for (int j = 0; j < odds; ++j) odd = odd + S::set(f[2 * j + 1]) * S::load(c + i - j);
}

// Which channels are given: 1 the approximation, 2 the detail, 3 both.
template <class S, int C>
std::int64_t pair_loop(const double* ca, const double* cd, const double* lo, const double* hi,
                       int taps, std::int64_t offset, double* y, std::int64_t begin,
                       std::int64_t end) {
  using V = typename S::V;
  std::int64_t i = begin;
  for (; i + S::lanes <= end; i += S::lanes) {
    V ae, ao, de, dd;
    if constexpr ((C & 1) != 0) channel_sums<S>(ca, lo, taps, i, ae, ao);
    if constexpr ((C & 2) != 0) channel_sums<S>(cd, hi, taps, i, de, dd);
    double* out = y + (2 * i - offset);
    if constexpr (C == 3)
      S::store_interleaved(out, ae + de, ao + dd);
    else if constexpr (C == 1)
      S::store_interleaved(out, ae, ao);
    else
      S::store_interleaved(out, de, dd);
  }
  return i;
}
}  // namespace dwt_lanes

template <class S>
std::int64_t DwtSynthesisLoops<S>::pairs(const double* ca, const double* cd, const double* lo,
                                         const double* hi, int taps, std::int64_t offset, double* y,
                                         std::int64_t begin, std::int64_t end) {
  if (ca != nullptr && cd != nullptr)
    return dwt_lanes::pair_loop<S, 3>(ca, cd, lo, hi, taps, offset, y, begin, end);
  if (ca != nullptr) return dwt_lanes::pair_loop<S, 1>(ca, cd, lo, hi, taps, offset, y, begin, end);
  return dwt_lanes::pair_loop<S, 2>(ca, cd, lo, hi, taps, offset, y, begin, end);
}

}  // namespace sigmex::detail

#endif
