// The complex FFT's butterfly runs at Avx2's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_X86
#include <cstdint>

SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX2)
#include "complex_fft_lanes.h"
template struct sigmex::trig_detail::ComplexRuns<sigmex::simd::Avx2>;
SIGMEX_END_TARGET
#endif
