// The total-variation loops at Avx2's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_X86
SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX2)
#include "tv_loops_lanes.h"
template struct sigmex::detail::TvLoops<sigmex::simd::Avx2>;
SIGMEX_END_TARGET
#endif
