// The filter bank's interior loops at Avx512's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_X86
SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX512)
#include "interior_lanes.h"
template struct sigmex::detail::FilterLoops<sigmex::simd::Avx512>;
SIGMEX_END_TARGET
#endif
