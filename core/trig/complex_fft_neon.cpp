// The complex FFT's butterfly runs at Neon's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_NEON
#include <cstdint>

#include "complex_fft_lanes.h"
template struct sigmex::trig_detail::ComplexRuns<sigmex::simd::Neon>;
#endif
