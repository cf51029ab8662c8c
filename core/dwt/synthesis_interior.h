// Internal to dwt_synthesis: its mode-free interior at the width of the vector wrapper S (see
// simd/lanes.h), for double lines (the wrappers hold doubles; float lines stay scalar). Pairs
// i in [begin, end) of upsampled positions 2i and 2i + 1 give the outputs y[2i - offset] and
// y[2i + 1 - offset]:
//   even: sum_j lo[2j] ca[i - j] + sum_j hi[2j] cd[i - j]
//   odd:  sum_j lo[2j + 1] ca[i - j] + sum_j hi[2j + 1] cd[i - j]
// each sum from 0 with j ascending, each lane one output, as the scalar loop forms it; ca or
// cd null leaves its sum out. Whole vectors of pairs only: returns where it stopped.
// synthesis_interior_lanes.h holds the one definition; each instruction set instantiates it.
#ifndef SIGMEX_CORE_DWT_SYNTHESIS_INTERIOR_H
#define SIGMEX_CORE_DWT_SYNTHESIS_INTERIOR_H

#include <cstdint>

#include "../simd/target.h"

namespace sigmex::detail {

template <class S>
struct DwtSynthesisLoops {
  SIGMEX_LOOP_ALIGN static std::int64_t pairs(const double* ca, const double* cd, const double* lo,
                                              const double* hi, int taps, std::int64_t offset,
                                              double* y, std::int64_t begin, std::int64_t end);
};

}  // namespace sigmex::detail

#endif
