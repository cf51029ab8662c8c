// The Walsh-Hadamard transform at Avx2's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_X86
SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX2)
#include "walsh_hadamard_lanes.h"
template struct sigmex::detail::HadamardLoops<sigmex::simd::Avx2>;
SIGMEX_END_TARGET
#endif
