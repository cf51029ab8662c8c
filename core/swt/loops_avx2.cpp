// The stationary transform's interiors at Avx2's width, double and float lines.
#include <cstdint>

#include "../dwt/float_lanes.h"
#include "../simd/lanes.h"
#if SIGMEX_SIMD_X86
SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX2)
#include "loops_lanes.h"
template struct sigmex::detail::SwtLoops<sigmex::simd::Avx2, double>;
template struct sigmex::detail::SwtLoops<sigmex::simd::Avx2Float, float>;
SIGMEX_END_TARGET
#endif
