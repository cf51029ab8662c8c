// The shift stage's loop at Avx2's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_X86
SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX2)
#include "shift_stage_lanes.h"
template struct sigmex::detail::ShiftStage<sigmex::simd::Avx2>;
SIGMEX_END_TARGET
#endif
