// The interior loops of interior.h, written once for every vector width S. Included only by
// the files that instantiate them, inside their target region.
#ifndef SIGMEX_CORE_DWT_INTERIOR_LANES_H
#define SIGMEX_CORE_DWT_INTERIOR_LANES_H

#include <cstdint>

#include "float_lanes.h"
#include "interior.h"

namespace sigmex::detail {
namespace dwt_lanes {

// Blocks of one vector of outputs; taps j and j + 1 share one pair of stride-two loads,
// q = x + 2k + offset - j - 1: tap j + 1 meets q's even values, tap j its odd ones.
template <class S, class T>
std::int64_t analysis_loop(const T* x, const T* lo, const T* hi, int taps, std::int64_t offset,
                           T* ca, T* cd, std::int64_t begin, std::int64_t end) {
  using V = typename S::V;
  std::int64_t i = begin;
  for (; i + S::lanes < end; i += S::lanes) {
    const T* p = x + (2 * i + offset);
    V a = S::set(T(0)), d = S::set(T(0));
    int j = 0;
    for (; j + 2 <= taps; j += 2) {
      const V even = S::load_even(p - j - 1), odd = S::load_odd(p - j - 1);
      a = a + S::set(lo[j]) * odd;
      d = d + S::set(hi[j]) * odd;
      a = a + S::set(lo[j + 1]) * even;
      d = d + S::set(hi[j + 1]) * even;
    }
    if (j < taps) {
      const V even = S::load_even(p - j);
      a = a + S::set(lo[j]) * even;
      d = d + S::set(hi[j]) * even;
    }
    S::store(ca + i, S::split_in_order(a));
    S::store(cd + i, S::split_in_order(d));
  }
  return i;
}

// One channel's even and odd sums for the vector of pairs from i.
template <class S, class T>
SIGMEX_FORCE_INLINE void channel_sums(const T* c, const T* f, int taps, std::int64_t i,
                                      typename S::V& even, typename S::V& odd) {
  const int evens = (taps + 1) / 2, odds = taps / 2;
  even = S::set(T(0));
  odd = S::set(T(0));
  for (int j = 0; j < evens; ++j) even = even + S::set(f[2 * j]) * S::load(c + i - j);
  for (int j = 0; j < odds; ++j) odd = odd + S::set(f[2 * j + 1]) * S::load(c + i - j);
}

// Which channels are given: 1 the approximation, 2 the detail, 3 both.
template <class S, class T, int C>
std::int64_t pair_loop(const T* ca, const T* cd, const T* lo, const T* hi, int taps,
                       std::int64_t offset, T* y, std::int64_t begin, std::int64_t end) {
  using V = typename S::V;
  std::int64_t i = begin;
  for (; i + S::lanes <= end; i += S::lanes) {
    V ae, ao, de, dd;
    if constexpr ((C & 1) != 0) channel_sums<S>(ca, lo, taps, i, ae, ao);
    if constexpr ((C & 2) != 0) channel_sums<S>(cd, hi, taps, i, de, dd);
    T* out = y + (2 * i - offset);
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

template <class S, class T>
std::int64_t DwtLoops<S, T>::analysis(const T* x, const T* lo, const T* hi, int taps,
                                      std::int64_t offset, T* ca, T* cd, std::int64_t begin,
                                      std::int64_t end) {
  return dwt_lanes::analysis_loop<S>(x, lo, hi, taps, offset, ca, cd, begin, end);
}

template <class S, class T>
std::int64_t DwtLoops<S, T>::pairs(const T* ca, const T* cd, const T* lo, const T* hi, int taps,
                                   std::int64_t offset, T* y, std::int64_t begin,
                                   std::int64_t end) {
  using dwt_lanes::pair_loop;
  if (ca != nullptr && cd != nullptr)
    return pair_loop<S, T, 3>(ca, cd, lo, hi, taps, offset, y, begin, end);
  if (ca != nullptr) return pair_loop<S, T, 1>(ca, cd, lo, hi, taps, offset, y, begin, end);
  return pair_loop<S, T, 2>(ca, cd, lo, hi, taps, offset, y, begin, end);
}

}  // namespace sigmex::detail

#endif
