// The shift stage's loop at Neon's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_NEON
#include "shift_stage_lanes.h"
template struct sigmex::detail::ShiftStage<sigmex::simd::Neon>;
#endif
