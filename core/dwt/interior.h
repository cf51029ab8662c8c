// Internal to the filter bank of dwt.h: its mode-free interiors at the width of a vector
// wrapper S (simd/lanes.h's for double lines, float_lanes.h's for float ones) over values T.
// Every output is the scalar loop's sum, in its order: each lane one output, its taps added
// one at a time, ascending, from 0. Whole vectors only: each returns where it stopped and the
// scalar loop finishes. interior_lanes.h holds the one definition; each instruction set
// instantiates it in its own file.
#ifndef SIGMEX_CORE_DWT_INTERIOR_H
#define SIGMEX_CORE_DWT_INTERIOR_H

#include <cstdint>

#include "../simd/target.h"

namespace sigmex::detail {

template <class S, class T>
struct DwtLoops {
  // Analysis outputs k in [begin, end), every sample inside the line (stride 1):
  //   ca[k] = sum_j lo[j] x[2k + offset - j],  cd[k] = sum_j hi[j] x[2k + offset - j].
  // The last block's loads reach x[2 end + offset - 1] (one sample past what its outputs
  // read), so end must leave one output after it: whole blocks stop short of end.
  // stream_cd: cd + begin lies on a 64-byte boundary, and cd's whole vectors may be stored past
  // the caches (where S can).
  SIGMEX_LOOP_ALIGN static std::int64_t analysis(const T* x, const T* lo, const T* hi, int taps,
                                                 std::int64_t offset, T* ca, T* cd,
                                                 std::int64_t begin, std::int64_t end,
                                                 bool stream_cd = false);
  // Synthesis pairs i in [begin, end) of upsampled positions 2i and 2i + 1, giving the outputs
  // y[2i - offset] and y[2i + 1 - offset]:
  //   even: sum_j lo[2j] ca[i - j] + sum_j hi[2j] cd[i - j]
  //   odd:  sum_j lo[2j + 1] ca[i - j] + sum_j hi[2j + 1] cd[i - j]
  // ca or cd null leaves its sum out.
  SIGMEX_LOOP_ALIGN static std::int64_t pairs(const T* ca, const T* cd, const T* lo, const T* hi,
                                              int taps, std::int64_t offset, T* y,
                                              std::int64_t begin, std::int64_t end);
};

}  // namespace sigmex::detail

#endif
