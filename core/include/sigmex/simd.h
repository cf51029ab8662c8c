// Which instruction set the kernels use. By default the widest the processor offers; tests
// force each path in turn, since every path must give the same bits.
#ifndef SIGMEX_SIMD_H
#define SIGMEX_SIMD_H

namespace sigmex {

// Avx512 runs the kernels that have an AVX-512 form with it and the others with AVX2. Neon is
// the aarch64 path. A build without vector code (SIGMEX_SIMD=OFF) offers only Scalar.
enum class SimdPath { Automatic, Scalar, Avx2, Avx512, Neon };

// True when the processor can run `path` (Automatic and Scalar always can).
bool simd_path_available(SimdPath path);

// Selects the path for every later kernel call (not thread-safe; meant for tests and
// benchmarks). Requesting an unavailable path selects Scalar.
void force_simd_path(SimdPath path);

// The path kernels use now.
SimdPath active_simd_path();

}  // namespace sigmex

#endif
