// The DCT-IV's split butterflies at Avx2's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_X86
#include <cstdint>

SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX2)
#include "dct4_runs_lanes.h"
template struct sigmex::trig_detail::SplitButterflies<sigmex::simd::Avx2>;
SIGMEX_END_TARGET
#endif
