// The filter bank's interiors at Neon's width, double and float lines.
#include <cstdint>

#include "../simd/lanes.h"
#include "float_lanes.h"
#if SIGMEX_SIMD_NEON
#include "interior_lanes.h"
template struct sigmex::detail::DwtLoops<sigmex::simd::Neon, double>;
template struct sigmex::detail::DwtLoops<sigmex::simd::NeonFloat, float>;
#endif
