// The side-by-side interiors of side_by_side.h, written once for every vector width S.
// Included only by the files that instantiate them, inside their target region.
#ifndef SIGMEX_CORE_DWT_SIDE_BY_SIDE_LANES_H
#define SIGMEX_CORE_DWT_SIDE_BY_SIDE_LANES_H

#include <cstdint>

#include "float_lanes.h"
#include "side_by_side.h"

namespace sigmex::detail {
namespace side_lanes {

// B vectors of lines from line g, output k.
template <class S, int B, class T>
SIGMEX_FORCE_INLINE void analysis_block(const T* x, std::int64_t along, const T* lo, const T* hi,
                                        int taps, std::int64_t offset, T* ca, std::int64_t ca_along,
                                        T* cd, std::int64_t cd_along, std::int64_t k,
                                        std::int64_t g) {
  using V = typename S::V;
  constexpr int n = S::lanes;
  const T* p = x + (2 * k + offset) * along + g;
  // The sums stay in B vectors for the whole tap loop: with B = 4 and 4 lanes, 16 lines advance
  // together and no lane mixes with another.
  V a[B], d[B];
  for (int b = 0; b < B; ++b) a[b] = S::set(T(0)), d[b] = S::set(T(0));
  for (int j = 0; j < taps; ++j) {
    const V l = S::set(lo[j]), h = S::set(hi[j]);
    // Lines are neighbours in memory within a row, so a tap is set once and its row is read
    // straight through. The caller must keep g + n * B <= lines.
    const T* row = p - j * along;
    for (int b = 0; b < B; ++b) {
      const V v = S::load(row + n * b);
      a[b] = a[b] + l * v;
      d[b] = d[b] + h * v;
    }
  }
  for (int b = 0; b < B; ++b) {
    S::store(ca + k * ca_along + g + n * b, a[b]);
    S::store(cd + k * cd_along + g + n * b, d[b]);
  }
}

// A and D say at compile time which channels are given, so an absent one's pointer is never read
// through.
template <class S, int B, bool A, bool D, class T>
SIGMEX_FORCE_INLINE void synthesis_block(const T* ca, const T* cd, std::int64_t along, const T* lo,
                                         const T* hi, int taps, std::int64_t offset, T* y,
                                         std::int64_t y_along, std::int64_t t, std::int64_t g) {
  using V = typename S::V;
  constexpr int n = S::lanes;
  const std::int64_t top = t + offset;
  V a[B], d[B];
  for (int b = 0; b < B; ++b) a[b] = S::set(T(0)), d[b] = S::set(T(0));
  // Starting at top's parity keeps top - k even and the halving below exact: top = 9 gives k = 1,
  // 3, 5 and rows 4, 3, 2.
  for (int k = static_cast<int>(top & 1); k < taps; k += 2) {
    // The position is not wrapped here, so the caller must keep outputs that wrap out of the
    // range.
    const std::int64_t c = (top - k) / 2 * along + g;
    if constexpr (A) {
      const V l = S::set(lo[k]);
      for (int b = 0; b < B; ++b) a[b] = a[b] + l * S::load(ca + c + n * b);
    }
    if constexpr (D) {
      const V h = S::set(hi[k]);
      for (int b = 0; b < B; ++b) d[b] = d[b] + h * S::load(cd + c + n * b);
    }
  }
  for (int b = 0; b < B; ++b) {
    // With one channel its sum is stored as it stands, with no zero added for the other.
    V out;
    if constexpr (A && D)
      out = a[b] + d[b];
    else if constexpr (A)
      out = a[b];
    else
      out = d[b];
    S::store(y + t * y_along + g + n * b, out);
  }
}

template <class S, bool A, bool D, class T>
std::int64_t synthesis_lines(const T* ca, const T* cd, std::int64_t along, const T* lo, const T* hi,
                             int taps, std::int64_t offset, T* y, std::int64_t y_along,
                             std::int64_t begin, std::int64_t end, std::int64_t lines) {
  constexpr int n = S::lanes;
  std::int64_t g = 0;
  for (std::int64_t t = begin; t < end; ++t) {
    g = 0;
    // With 4 lanes and 27 lines, one block of 16 and two of 4 bring g to 24; the caller does the
    // other 3.
    for (; g + 4 * n <= lines; g += 4 * n)
      synthesis_block<S, 4, A, D>(ca, cd, along, lo, hi, taps, offset, y, y_along, t, g);
    for (; g + n <= lines; g += n)
      synthesis_block<S, 1, A, D>(ca, cd, along, lo, hi, taps, offset, y, y_along, t, g);
  }
  return g;
}

}  // namespace side_lanes

template <class S, class T>
std::int64_t DwtSideBySide<S, T>::analysis(const T* x, std::int64_t along, const T* lo, const T* hi,
                                           int taps, std::int64_t offset, T* ca,
                                           std::int64_t ca_along, T* cd, std::int64_t cd_along,
                                           std::int64_t begin, std::int64_t end,
                                           std::int64_t lines) {
  constexpr int n = S::lanes;
  // Each output for all the lines before the next: a call's rows (taps of them at a time)
  // stay in cache while they are read again for the next outputs.
  std::int64_t g = 0;
  for (std::int64_t k = begin; k < end; ++k) {
    g = 0;
    // Blocks of four vectors come first, then single vectors: 2 lanes and 11 lines bring g to 8,
    // then to 10.
    for (; g + 4 * n <= lines; g += 4 * n)
      side_lanes::analysis_block<S, 4>(x, along, lo, hi, taps, offset, ca, ca_along, cd, cd_along,
                                       k, g);
    for (; g + n <= lines; g += n)
      side_lanes::analysis_block<S, 1>(x, along, lo, hi, taps, offset, ca, ca_along, cd, cd_along,
                                       k, g);
  }
  // This is 0 when there are no outputs or fewer lines than lanes; in the second case the caller's
  // scalar loop does every line.
  return g;
}

// The null checks are made once per call and pick one of three loops, so no test is left inside
// them.
template <class S, class T>
std::int64_t DwtSideBySide<S, T>::synthesis(const T* ca, const T* cd, std::int64_t along,
                                            const T* lo, const T* hi, int taps, std::int64_t offset,
                                            T* y, std::int64_t y_along, std::int64_t begin,
                                            std::int64_t end, std::int64_t lines) {
  if (ca != nullptr && cd != nullptr)
    return side_lanes::synthesis_lines<S, true, true>(ca, cd, along, lo, hi, taps, offset, y,
                                                      y_along, begin, end, lines);
  if (ca != nullptr)
    return side_lanes::synthesis_lines<S, true, false>(ca, cd, along, lo, hi, taps, offset, y,
                                                       y_along, begin, end, lines);
  // Reached whenever ca is null, and cd is then read unchecked: the caller must already have dealt
  // with both being null.
  return side_lanes::synthesis_lines<S, false, true>(ca, cd, along, lo, hi, taps, offset, y,
                                                     y_along, begin, end, lines);
}

}  // namespace sigmex::detail

#endif
