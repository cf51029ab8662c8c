// The DCT-IV's split butterflies at Neon's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_NEON
#include <cstdint>

#include "dct4_runs_lanes.h"
template struct sigmex::trig_detail::SplitButterflies<sigmex::simd::Neon>;
#endif
