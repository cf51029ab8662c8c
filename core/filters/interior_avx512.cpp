// AVX-512 interior of expand_join: eight coefficients, sixteen outputs per block. As in the
// AVX2 loops each lane is one output, its taps added one at a time in ascending order.
#include <immintrin.h>

#include "interior.h"

#define SIGMEX_AVX512 __attribute__((target("avx512f")))

namespace sigmex::detail {
namespace {
// Stores (e0, o0, e1, o1, ..., e7, o7) at y.
SIGMEX_AVX512 inline void store_interleaved(double* y, __m512d e, __m512d o) {
  const __m512i lo = _mm512_set_epi64(11, 3, 10, 2, 9, 1, 8, 0);
  const __m512i hi = _mm512_set_epi64(15, 7, 14, 6, 13, 5, 12, 4);
  _mm512_storeu_pd(y, _mm512_permutex2var_pd(e, lo, o));
  _mm512_storeu_pd(y + 8, _mm512_permutex2var_pd(e, hi, o));
}

// The filter length known at compile time: taps in registers, one load per sample serving
// the even and the odd outputs.
template <int L>
SIGMEX_AVX512 int join_fixed(const double* c, const double* d, const double* h, const double* g,
                             double* y, int begin, int end) {
  constexpr int even = (L + 1) / 2, odd = L / 2;
  __m512d he[even], ho[odd + 1], ge[even], go[odd + 1];
  for (int k = 0; k < even; ++k) he[k] = _mm512_set1_pd(h[2 * k]), ge[k] = _mm512_set1_pd(g[2 * k]);
  for (int k = 0; k < odd; ++k) ho[k] = _mm512_set1_pd(h[2 * k + 1]), go[k] = _mm512_set1_pd(g[2 * k + 1]);
  int i = begin;
  for (; i + 8 <= end; i += 8) {
    __m512d cv[even], dv[even];
    for (int k = 0; k < even; ++k) cv[k] = _mm512_loadu_pd(c + i - k), dv[k] = _mm512_loadu_pd(d + i + k);
    __m512d ce = _mm512_setzero_pd(), co = _mm512_setzero_pd();
    __m512d de = _mm512_setzero_pd(), dd = _mm512_setzero_pd();
    for (int k = 0; k < even; ++k) ce = _mm512_add_pd(ce, _mm512_mul_pd(he[k], cv[k]));
    for (int k = 0; k < odd; ++k) co = _mm512_add_pd(co, _mm512_mul_pd(ho[k], cv[k]));
    for (int k = 0; k < odd; ++k) de = _mm512_add_pd(de, _mm512_mul_pd(go[k], dv[k]));
    for (int k = 0; k < even; ++k) dd = _mm512_add_pd(dd, _mm512_mul_pd(ge[k], dv[k]));
    store_interleaved(y + 2 * i, _mm512_add_pd(de, ce), _mm512_add_pd(dd, co));
  }
  return i;
}
}  // namespace

SIGMEX_AVX512 int expand_join_avx512(const double* c, const double* d, const double* h,
                                     const double* g, int L, double* y, int begin, int end) {
  switch (L) {
    case 2: return join_fixed<2>(c, d, h, g, y, begin, end);
    case 4: return join_fixed<4>(c, d, h, g, y, begin, end);
    case 6: return join_fixed<6>(c, d, h, g, y, begin, end);
    case 8: return join_fixed<8>(c, d, h, g, y, begin, end);
    case 10: return join_fixed<10>(c, d, h, g, y, begin, end);
    case 12: return join_fixed<12>(c, d, h, g, y, begin, end);
    case 16: return join_fixed<16>(c, d, h, g, y, begin, end);
    case 20: return join_fixed<20>(c, d, h, g, y, begin, end);
    default: return begin;  // the AVX2 loop takes the other lengths
  }
}

}  // namespace sigmex::detail
