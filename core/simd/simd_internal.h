// Internal to the core: the kernels' view of the selected path.
#ifndef SIGMEX_CORE_SIMD_INTERNAL_H
#define SIGMEX_CORE_SIMD_INTERNAL_H

namespace sigmex::detail {
bool use_avx2();
}

#endif
