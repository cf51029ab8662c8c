// The filter bank's interior loops at Neon's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_NEON
#include "interior_lanes.h"
template struct sigmex::detail::FilterLoops<sigmex::simd::Neon>;
#endif
