// Internal to the core: the vector loops of the total-variation kernels, at the width of the
// vector wrapper S (see simd/lanes.h). Each returns the first element (row) it left to the
// scalar loop, whose operations every lane repeats in the same order. tv_loops_lanes.h holds
// the one definition; each instruction set instantiates it in its own file.
#ifndef SIGMEX_CORE_TV_LOOPS_H
#define SIGMEX_CORE_TV_LOOPS_H

#include "sigmex/tv.h"

namespace sigmex::detail {

template <class S>
struct TvLoops {
  // c1[i] = next[i] - col[i] and c2[i] = col[i + 1] - col[i] for rows i from 0 while i + 1 < m.
  static int gradient_column(const double* col, const double* next, int m, double* c1, double* c2);
  // The divergence of rows 1.. of one column; q1, q3 are the left neighbours' columns.
  static int divergence_column(const double* q1, const double* q3, const double* p1,
                               const double* p2, const double* p3, const double* p4, int m,
                               double s, double* out);
  static int isotropic_shrink(FieldPlanes re, const FieldPlanes* im, double* w1r, double* w2r,
                              double* w1i, double* w2i, int count, double s);
  static int pair_magnitude(FieldPlanes re, const FieldPlanes* im, double* v, int count);
};

}  // namespace sigmex::detail

#endif
