// The side-by-side interiors at Neon's width, double and float lines.
#include <cstdint>

#include "../simd/lanes.h"
#include "float_lanes.h"
#if SIGMEX_SIMD_NEON
#include "side_by_side_lanes.h"
template struct sigmex::detail::DwtSideBySide<sigmex::simd::Neon, double>;
template struct sigmex::detail::DwtSideBySide<sigmex::simd::NeonFloat, float>;
#endif
