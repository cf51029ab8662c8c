// Weighted row sums at Neon's width.
#include "../simd/lanes.h"
#if SIGMEX_SIMD_NEON
#include "row_sums_lanes.h"
template struct sigmex::detail::RowSums<sigmex::simd::Neon>;
#endif
