// The Hartley engine's divisions and rotation pairs at Neon's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_NEON
#include "hartley_lanes.h"
template struct sigmex::trig_detail::HartleyRuns<sigmex::simd::Neon>;
#endif
