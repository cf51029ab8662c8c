// The stationary transform's interiors at Avx512's width, double and float lines.
#include <cstdint>

#include "../dwt/float_lanes.h"
#include "../simd/lanes.h"
#if SIGMEX_SIMD_X86
SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX512)
#include "loops_lanes.h"
template struct sigmex::detail::SwtLoops<sigmex::simd::Avx512, double>;
template struct sigmex::detail::SwtLoops<sigmex::simd::Avx512Float, float>;
SIGMEX_END_TARGET
#endif
