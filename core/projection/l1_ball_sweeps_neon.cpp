// The l1-ball projection's plain sweeps at Neon's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_NEON
#include "l1_ball_lanes.h"
template struct sigmex::detail::L1Sweeps<sigmex::simd::Neon>;
#endif
