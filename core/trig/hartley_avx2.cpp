// The AVX2 loop of the Hartley butterflies (the butterfly itself is hartley_butterfly.h's), and
// the instantiation of hartley_lanes.h at this width. Lanes run across independent butterflies;
// the mirrored operands are loaded as a run and reversed, so every lane computes exactly the
// scalar expression.
#include "../simd/target.h"
#if SIGMEX_SIMD_X86
#include <immintrin.h>

#include "../simd/lanes.h"
#include "hartley_constants.h"
#include "hartley_loops.h"

// Applies the general butterflies of one block four at a time, in place, at AVX2 width. The public
// entry picks the fused or plain instantiation once per call; its loop gathers twiddles, loads
// eight operand runs, calls the shared butterfly and writes the runs back. It returns the first j
// it did not process, so the caller has to finish the block from there.
SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX2)
#include "hartley_butterfly.h"
#include "hartley_lanes.h"
template struct sigmex::trig_detail::HartleyRuns<sigmex::simd::Avx2>;
SIGMEX_END_TARGET

namespace sigmex::trig_detail {
namespace {

SIGMEX_AVX2 inline __m256d reversed(__m256d v) { return simd::Avx2::reverse({v}).v; }

// The four lanes x[p], x[p - 1], x[p - 2], x[p - 3].
SIGMEX_AVX2 inline __m256d load_down(const double* x, std::size_t p) {
  return reversed(_mm256_loadu_pd(x + p - 3));
}
SIGMEX_AVX2 inline void store_down(double* x, std::size_t p, __m256d v) {
  _mm256_storeu_pd(x + p - 3, reversed(v));
}

SIGMEX_AVX2 inline __m256d twiddles(const double* run, std::size_t k, std::size_t stride) {
  if (stride == 1) return _mm256_loadu_pd(run + k);
  // _mm256_set_pd takes the highest lane first, so run[k] lands in lane 0: k = 8 with stride 2
  // gives entries 8, 10, 12, 14.
  return _mm256_set_pd(run[k + 3 * stride], run[k + 2 * stride], run[k + stride], run[k]);
}

template <bool Fused>
SIGMEX_AVX2 std::size_t butterflies(double* x, std::size_t i, std::size_t q, std::size_t stride,
                                    const double* table, std::size_t f, std::size_t from) {
  const std::size_t t = q / 2;
  std::size_t j = from;
  // All four lanes must stay below t: q = 16 and from = 1 run j = 1 to 4 and return 5, leaving 5,
  // 6 and 7.
  for (; j + 3 < t; j += 4) {
    const std::size_t k = j * stride;
    const __m256d c1 = twiddles(table, k, stride), s1 = twiddles(table + f, k, stride);
    const __m256d c3 = twiddles(table + 2 * f, k, stride), s3 = twiddles(table + 3 * f, k, stride);
    const std::size_t p1 = i + j, p2 = i + q + j, p3 = i + 2 * q + j, p4 = i + 3 * q + j;
    // j must be at least 1: at j = 0, p5 would equal p2 and p8 would lie past the block. For 1 <=
    // j and j + 3 < t the eight runs are disjoint, so the stores cannot overwrite one another.
    const std::size_t p5 = i + q - j, p6 = i + 2 * q - j, p7 = i + 3 * q - j, p8 = i + 4 * q - j;
    __m256d x1 = _mm256_loadu_pd(x + p1), x2 = _mm256_loadu_pd(x + p2);
    __m256d x3 = _mm256_loadu_pd(x + p3), x4 = _mm256_loadu_pd(x + p4);
    __m256d x5 = load_down(x, p5), x6 = load_down(x, p6), x7 = load_down(x, p7),
            x8 = load_down(x, p8);
    hartley_butterfly<Fused>(x1, x2, x3, x4, x5, x6, x7, x8, c1, s1, c3, s3, _mm256_set1_pd(kR2));
    _mm256_storeu_pd(x + p1, x1);
    _mm256_storeu_pd(x + p2, x2);
    store_down(x, p5, x5);
    store_down(x, p6, x6);
    _mm256_storeu_pd(x + p3, x3);
    store_down(x, p7, x7);
    _mm256_storeu_pd(x + p4, x4);
    store_down(x, p8, x8);
  }
  return j;
}

}  // namespace

SIGMEX_AVX2 std::size_t HartleyLoops<simd::Avx2>::general_butterflies(
    double* x, std::size_t i, std::size_t q, std::size_t stride, const double* table, std::size_t f,
    bool fused, std::size_t from) {
  return fused ? butterflies<true>(x, i, q, stride, table, f, from)
               : butterflies<false>(x, i, q, stride, table, f, from);
}

}  // namespace sigmex::trig_detail

#endif  // SIGMEX_SIMD_X86
