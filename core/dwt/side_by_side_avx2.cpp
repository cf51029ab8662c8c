// The side-by-side interiors at Avx2's width, double and float lines.
#include <cstdint>

#include "../simd/lanes.h"
#include "float_lanes.h"
#if SIGMEX_SIMD_X86
SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX2)
#include "side_by_side_lanes.h"
template struct sigmex::detail::DwtSideBySide<sigmex::simd::Avx2, double>;
template struct sigmex::detail::DwtSideBySide<sigmex::simd::Avx2Float, float>;
SIGMEX_END_TARGET
#endif
