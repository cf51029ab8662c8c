// dwt_synthesis's interior at Neon's width.
#include <cstdint>

#include "../simd/lanes.h"
#if SIGMEX_SIMD_NEON
#include "synthesis_interior_lanes.h"
template struct sigmex::detail::DwtSynthesisLoops<sigmex::simd::Neon>;
#endif
