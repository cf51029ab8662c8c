// The l1-ball projection's plain sweeps at Avx2's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_X86
SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX2)
#include "l1_ball_lanes.h"
template struct sigmex::detail::L1Sweeps<sigmex::simd::Avx2>;
SIGMEX_END_TARGET
#endif
