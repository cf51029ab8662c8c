// The total-variation loops at Neon's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_NEON
#include "tv_loops_lanes.h"
template struct sigmex::detail::TvLoops<sigmex::simd::Neon>;
#endif
