// Internal to the core: the AVX2 path of walsh_hadamard.
#ifndef SIGMEX_CORE_HADAMARD_AVX2_H
#define SIGMEX_CORE_HADAMARD_AVX2_H

namespace sigmex::detail {
// For n a power of two, n >= 32.
void walsh_hadamard_avx2(double* y, const double* x, int n);
}  // namespace sigmex::detail

#endif
