// The stationary transform's interiors at Neon's width, double and float lines.
#include <cstdint>

#include "../dwt/float_lanes.h"
#include "../simd/lanes.h"
#if SIGMEX_SIMD_NEON
#include "loops_lanes.h"
template struct sigmex::detail::SwtLoops<sigmex::simd::Neon, double>;
template struct sigmex::detail::SwtLoops<sigmex::simd::NeonFloat, float>;
#endif
