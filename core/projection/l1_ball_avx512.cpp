// Compress instructions pick the elements a comparison selects and keep their order; the
// comparisons are the scalar ones (ordered, so a NaN is never greater nor not greater).
#include "../simd/target.h"
#if SIGMEX_SIMD_X86
#include <immintrin.h>

#include "../simd/lanes.h"
#include "l1_ball_avx512.h"

namespace sigmex::detail {
namespace {
// Valid for k from 0 to 8: the shift is done in 32 bits, so k = 8 gives 0x100 - 1 = 0xFF, and k =
// 3 gives 0b111.
SIGMEX_AVX512 inline __mmask8 first(int k) { return static_cast<__mmask8>((1u << k) - 1u); }
SIGMEX_AVX512 inline int bits(unsigned m) { return __builtin_popcount(m); }
SIGMEX_AVX512 inline __m512d reversed(__m512d v) { return simd::Avx512::reverse({v}).v; }
// Lane j of the load at q holds w[-q - j]; in a short last block the lanes past the end are
// masked off, so nothing before w[1 - len] is read.
SIGMEX_AVX512 inline __m512d load_down(const double* w, int q, int left, __mmask8* live) {
  if (left >= 8) {
    *live = static_cast<__mmask8>(0xFF);
    return reversed(_mm512_loadu_pd(w - q - 7));
  }
  *live = first(left);
  // The live values sit at the top of the ascending load, since the block ends at w[-q]. With left
  // = 3 the shift gives 0x1FE0, narrowed to 0xE0, so only w[-q - 2] to w[-q] are read; the
  // reversal then moves them to lanes 0 to 2, matching first(3).
  const auto high = static_cast<__mmask8>(0xFF00u >> left);
  return reversed(_mm512_maskz_loadu_pd(high, w - q - 7));
}
}  // namespace

SIGMEX_AVX512 int L1Compress<simd::Avx512>::values_above(const double* w, int len, double t,
                                                         double* out) {
  const __m512d tv = _mm512_set1_pd(t);
  int n = 0, q = 0;
  for (; q + 8 <= len; q += 8) {
    const __m512d x = _mm512_loadu_pd(w + q);
    const __mmask8 m = _mm512_cmp_pd_mask(x, tv, _CMP_GT_OQ);
    // Stores all eight lanes, selected values first and zeros after; the next store starts at the
    // new n and overwrites those zeros. As n never exceeds q, the overshoot stays within the extra
    // room of out.
    _mm512_storeu_pd(out + n, _mm512_maskz_compress_pd(m, x));
    n += bits(m);
  }
  if (q < len) {
    const __mmask8 live = first(len - q);
    const __m512d x = _mm512_maskz_loadu_pd(live, w + q);
    // The compare is masked too, because the lanes the load left out hold 0 and would count as
    // above a negative t.
    const __mmask8 m = _mm512_mask_cmp_pd_mask(live, x, tv, _CMP_GT_OQ);
    _mm512_storeu_pd(out + n, _mm512_maskz_compress_pd(m, x));
    n += bits(m);
  }
  return n;
}

SIGMEX_AVX512 int L1Compress<simd::Avx512>::split_down(const double* w, int len, double t,
                                                       double* up, double* down) {
  const __m512d tv = _mm512_set1_pd(t);
  int n_up = 0, n_down = 0;
  for (int q = 0; q < len; q += 8) {
    __mmask8 live;
    const __m512d x = load_down(w, q, len - q, &live);
    const __mmask8 m = _mm512_mask_cmp_pd_mask(live, x, tv, _CMP_GT_OQ);
    // Taken as the complement of m within the live lanes, not by a second compare, so a NaN goes
    // to down and the two outputs together hold exactly len values.
    const auto rest = static_cast<__mmask8>(live & ~m);
    _mm512_storeu_pd(up + n_up, _mm512_maskz_compress_pd(m, x));
    _mm512_storeu_pd(down + n_down, _mm512_maskz_compress_pd(rest, x));
    n_up += bits(m);
    n_down += bits(rest);
  }
  return n_up;
}

SIGMEX_AVX512 int L1Compress<simd::Avx512>::places_above(const double* w, int p, int len, double t,
                                                         int* out) {
  const __m512d tv = _mm512_set1_pd(t);
  const __m512i step = _mm512_set_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  int n = 0;
  for (int q = 0; q < len; q += 16) {
    const int left = len - q;
    const auto lo_live = static_cast<__mmask8>(left >= 8 ? 0xFF : (1u << left) - 1u);
    // The middle case keeps the shift count from going negative. With left = 11, lo_live is 0xFF
    // and hi_live is 0b111.
    const auto hi_live = static_cast<__mmask8>(left >= 16  ? 0xFF
                                               : left <= 8 ? 0
                                                           : (1u << (left - 8)) - 1u);
    const __m512d lo = _mm512_maskz_loadu_pd(lo_live, w + p + q);
    const __m512d hi = _mm512_maskz_loadu_pd(hi_live, w + p + q + 8);
    // Joins the two 8-bit results so that bit j stands for place p + q + j, matching lane j of
    // places.
    const unsigned m =
        _mm512_mask_cmp_pd_mask(lo_live, lo, tv, _CMP_GT_OQ) |
        (static_cast<unsigned>(_mm512_mask_cmp_pd_mask(hi_live, hi, tv, _CMP_GT_OQ)) << 8);
    const __m512i places = _mm512_add_epi32(_mm512_set1_epi32(p + q), step);
    _mm512_storeu_si512(out + n, _mm512_maskz_compress_epi32(static_cast<__mmask16>(m), places));
    n += bits(m);
  }
  return n;
}

SIGMEX_AVX512 int L1Compress<simd::Avx512>::places_not_above_down(const double* w, int p, int len,
                                                                  double t, int* out) {
  const __m512d tv = _mm512_set1_pd(t);
  const __m512i step = _mm512_set_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  int n = 0;
  for (int q = 0; q < len; q += 16) {
    __mmask8 lo_live, hi_live = 0;
    const __m512d lo = load_down(w + p, q, len - q, &lo_live);
    __m512d hi = _mm512_setzero_pd();
    // Called only when more than eight elements remain, since load_down needs a non-negative
    // count. Otherwise hi_live stays 0, which keeps the zeros in hi from passing the compare when
    // t >= 0.
    if (len - q > 8) hi = load_down(w + p, q + 8, len - q - 8, &hi_live);
    const unsigned m =
        _mm512_mask_cmp_pd_mask(lo_live, lo, tv, _CMP_LE_OQ) |
        (static_cast<unsigned>(_mm512_mask_cmp_pd_mask(hi_live, hi, tv, _CMP_LE_OQ)) << 8);
    // Lane j is place p - q - j, the element load_down put there. With p = 20 and len = 10, lo
    // covers places 20 to 13 and hi covers 12 and 11.
    const __m512i places = _mm512_sub_epi32(_mm512_set1_epi32(p - q), step);
    _mm512_storeu_si512(out + n, _mm512_maskz_compress_epi32(static_cast<__mmask16>(m), places));
    n += bits(m);
  }
  return n;
}

}  // namespace sigmex::detail

#endif  // SIGMEX_SIMD_X86
