// Internal to the filter bank along an axis: the interiors of lines lying side by side (sample
// i of line b at x[i * along + b]), one line per lane, at the width of a vector wrapper S over
// values T. Each lane does the one-line kernel's operations in its order: sums from 0, taps
// ascending. Whole vectors of lines only: each returns how many lines it did, from line 0.
// side_by_side_lanes.h holds the one definition; each instruction set instantiates it.
#ifndef SIGMEX_CORE_DWT_SIDE_BY_SIDE_H
#define SIGMEX_CORE_DWT_SIDE_BY_SIDE_H

#include <cstdint>

#include "../simd/target.h"

namespace sigmex::detail {

template <class S, class T>
struct DwtSideBySide {
  // Analysis outputs k in [begin, end), every sample read inside the lines:
  //   ca[k * ca_along + b] = sum_j lo[j] x[(2k + offset - j) * along + b], cd likewise.
  static std::int64_t analysis(const T* x, std::int64_t along, const T* lo, const T* hi, int taps,
                               std::int64_t offset, T* ca, std::int64_t ca_along, T* cd,
                               std::int64_t cd_along, std::int64_t begin, std::int64_t end,
                               std::int64_t lines);
  // Synthesis outputs t in [begin, end), every coefficient read inside the channels:
  //   y[t * y_along + b] = sum_k lo[k] ca[c * along + b] + sum_k hi[k] cd[c * along + b],
  // over k of the parity of top = t + offset, c = (top - k) / 2; a null channel's sum is
  // left out.
  static std::int64_t synthesis(const T* ca, const T* cd, std::int64_t along, const T* lo,
                                const T* hi, int taps, std::int64_t offset, T* y,
                                std::int64_t y_along, std::int64_t begin, std::int64_t end,
                                std::int64_t lines);
};

}  // namespace sigmex::detail

#endif
