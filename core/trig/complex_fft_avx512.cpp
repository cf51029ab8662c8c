// Four complex butterflies per AVX-512 step, (re, im) in adjacent lanes as they lie in memory:
// with v = d[j], v' its pairs swapped and wr, wi each twiddle's parts repeated,
//   (tr, ti) = (wr v - wi v', wr v + wi v')  lanes (even, odd),
// which is tr = wr d[j] - wi d[j+1] and ti = wr d[j+1] + wi d[j], as in the scalar butterfly.
#include "../simd/target.h"
#if SIGMEX_SIMD_X86
#include <immintrin.h>

#include "complex_fft_avx512.h"

namespace sigmex::trig_detail {
namespace {
// Lanes picked within each pair. The masked form with every lane selected: the plain one draws
// a false uninitialised warning.
template <int Pick>
SIGMEX_AVX512 inline __m512d pick(__m512d v) {
  return _mm512_mask_permute_pd(v, 0xFF, v, Pick);
}
}  // namespace

SIGMEX_AVX512 std::int64_t butterfly_run_avx512(double* d, std::int64_t span,
                                                                     const double* tw,
                                                                     std::int64_t count) {
  std::int64_t t = 0;
  for (; t + 3 < count; t += 4) {
    double* a = d + 2 * t;
    double* b = a + span;
    const __m512d w = _mm512_loadu_pd(tw + 2 * t);
    const __m512d wr = pick<0x00>(w), wi = pick<0xFF>(w);
    const __m512d v = _mm512_loadu_pd(b);
    const __m512d swapped = pick<0x55>(v);
    const __m512d p = _mm512_mul_pd(wr, v), q = _mm512_mul_pd(wi, swapped);
    const __m512d tri = _mm512_mask_add_pd(_mm512_sub_pd(p, q), 0xAA, p, q);
    const __m512d u = _mm512_loadu_pd(a);
    _mm512_storeu_pd(b, _mm512_sub_pd(u, tri));
    _mm512_storeu_pd(a, _mm512_add_pd(u, tri));
  }
  return t;
}

}  // namespace sigmex::trig_detail

#endif  // SIGMEX_SIMD_X86
