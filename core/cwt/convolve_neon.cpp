// The convolution's interior at Neon's width.
#include <cstdint>

#include "../simd/lanes.h"
#if SIGMEX_SIMD_NEON
#include "convolve_lanes.h"
template struct sigmex::detail::CwtLoops<sigmex::simd::Neon>;
#endif
