// The convolution's interior at Avx2's width.
#include <cstdint>

#include "../simd/lanes.h"
#if SIGMEX_SIMD_X86
SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX2)
#include "convolve_lanes.h"
template struct sigmex::detail::CwtLoops<sigmex::simd::Avx2>;
SIGMEX_END_TARGET
#endif
