// Weighted row sums at Avx2's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_X86
SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX2)
#include "row_sums_lanes.h"
template struct sigmex::detail::RowSums<sigmex::simd::Avx2>;
SIGMEX_END_TARGET
#endif
