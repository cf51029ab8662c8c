// Internal to the stationary transform of swt.h: its wrap-free interiors at the width of a
// vector wrapper S (simd/lanes.h's for double lines, dwt/float_lanes.h's for float ones) over
// values T. Each lane is one output, its sums those of the scalar loop, in its order. Whole
// vectors only: each returns where it stopped and the scalar loop finishes. loops_lanes.h
// holds the one definition; each instruction set instantiates it in its own file.
#ifndef SIGMEX_CORE_SWT_LOOPS_H
#define SIGMEX_CORE_SWT_LOOPS_H

#include <cstdint>

#include "../simd/target.h"

namespace sigmex::detail {

template <class S, class T>
struct SwtLoops {
  // Outputs p in [begin, end), every sample read inside the line:
  //   ca[p] = sum_k lo[k] x[p + offset - k step],  cd[p] likewise with hi.
  // stream_cd: cd + begin lies on a 64-byte boundary, and cd is stored past the caches where
  // S can.
  SIGMEX_LOOP_ALIGN static std::int64_t analysis(const T* x, const T* lo, const T* hi, int taps,
                                                 std::int64_t offset, std::int64_t step, T* ca,
                                                 T* cd, std::int64_t begin, std::int64_t end,
                                                 bool stream_cd);
  // Outputs p in [begin, end), with q = p + offset - k step inside the line:
  //   y[p] = ((sum_{k even} lo[k] ca[q] + sum_{k even} hi[k] cd[q])
  //           + (sum_{k odd} lo[k] ca[q] + sum_{k odd} hi[k] cd[q])) * 0.5;
  // ca or cd null leaves its sums out.
  SIGMEX_LOOP_ALIGN static std::int64_t synthesis(const T* ca, const T* cd, const T* lo,
                                                  const T* hi, int taps, std::int64_t offset,
                                                  std::int64_t step, T* y, std::int64_t begin,
                                                  std::int64_t end);
};

}  // namespace sigmex::detail

#endif
