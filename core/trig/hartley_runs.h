// The Hartley engine's divisions by r2 and the DCT rotation pairs at the width of the vector
// wrapper S (see simd/lanes.h). hartley_lanes.h holds the one definition; each instruction set
// instantiates it in its own file.
#ifndef SIGMEX_TRIG_HARTLEY_RUNS_H
#define SIGMEX_TRIG_HARTLEY_RUNS_H

#include <cstddef>

namespace sigmex::trig_detail {

template <class S>
struct HartleyRuns {
  // x[k] = x[k] / r2 for k < n, a vector at a time while one remains; returns the first k left.
  static std::size_t divide_by_r2(double* x, std::size_t n);
  // The rotation pairs k = from .. half - 1 of rotate_pairs (dct2_rotations.h), a vector at a
  // time while one remains; returns the first k left to the scalar loop.
  static std::size_t rotate_pairs(const double* in, double* out, std::size_t n, const double* table,
                                  std::size_t from);
};

}  // namespace sigmex::trig_detail

#endif
