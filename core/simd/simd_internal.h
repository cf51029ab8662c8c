// Internal to the core: the kernels' view of the selected path.
#ifndef SIGMEX_CORE_SIMD_INTERNAL_H
#define SIGMEX_CORE_SIMD_INTERNAL_H

#include "target.h"

namespace sigmex::detail {
// Calls into the x86 files sit under `if constexpr (x86_simd)`: where those files compile to
// nothing, the calls leave no reference behind.
inline constexpr bool x86_simd = SIGMEX_SIMD_X86 == 1;
inline constexpr bool neon_simd = SIGMEX_SIMD_NEON == 1;

bool use_avx2();  // also true on the AVX-512 path
bool use_avx512();
bool use_neon();
}  // namespace sigmex::detail

#endif
