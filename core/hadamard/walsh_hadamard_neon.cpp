// The Walsh-Hadamard transform at Neon's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_NEON
#include "walsh_hadamard_lanes.h"
template struct sigmex::detail::HadamardLoops<sigmex::simd::Neon>;
#endif
