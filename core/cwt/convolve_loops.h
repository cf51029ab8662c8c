// Internal to the convolution of cwt.h: its interior at the width of a vector wrapper S
// (simd/lanes.h). Each lane is one output with the scalar loop's sum: taps added one at a time,
// ascending, from 0. Whole blocks only: it returns where it stopped and the scalar loop
// finishes. convolve_lanes.h holds the one definition; each instruction set instantiates it in
// its own file.
#ifndef SIGMEX_CORE_CWT_CONVOLVE_LOOPS_H
#define SIGMEX_CORE_CWT_CONVOLVE_LOOPS_H

#include <cstdint>

#include "../simd/target.h"

namespace sigmex::detail {

template <class S>
struct CwtLoops {
  // out[p] = sum_j f[j] x[p - j], j < taps, for p in [begin, end), every sample read inside
  // the line: begin >= taps - 1 and end <= the line's length.
  SIGMEX_LOOP_ALIGN static std::int64_t interior(const double* x, const double* f,
                                                 std::int64_t taps, double* out, std::int64_t begin,
                                                 std::int64_t end);
};

}  // namespace sigmex::detail

#endif
