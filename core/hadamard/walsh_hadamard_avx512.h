// Internal to the core: the AVX-512 path of walsh_hadamard.
#ifndef SIGMEX_CORE_HADAMARD_AVX512_H
#define SIGMEX_CORE_HADAMARD_AVX512_H

namespace sigmex::detail {
// For n a power of two, n >= 128.
void walsh_hadamard_avx512(double* y, const double* x, int n);
}  // namespace sigmex::detail

#endif
