// The shift stage's loop at Avx512's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_X86
SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX512)
#include "shift_stage_lanes.h"
template struct sigmex::detail::ShiftStage<sigmex::simd::Avx512>;
SIGMEX_END_TARGET
#endif
