// Internal to the core: AVX2 bodies of the pointwise total-variation kernels. Each returns
// the first element it left to the scalar loop.
#ifndef SIGMEX_CORE_TV_POINTWISE_AVX2_H
#define SIGMEX_CORE_TV_POINTWISE_AVX2_H

#include "sigmex/tv.h"

namespace sigmex::detail {
int isotropic_shrink_avx2(int count, FieldPlanes re, const FieldPlanes* im, double s, double* w1r,
                          double* w2r, double* w1i, double* w2i);
int pair_magnitude_avx2(int count, FieldPlanes re, const FieldPlanes* im, double* v);
}  // namespace sigmex::detail

#endif
