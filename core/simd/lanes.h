// Internal to the core: thin vector wrappers, one per instruction set, so that each vector
// loop is written once, as a template over the wrapper S:
//   S::lanes           doubles per vector
//   S::V               the vector; + - * / on it are the packed IEEE operations
//   S::load(p), S::store(p, v), S::set(x), S::sqrt(v)
//   S::zero_where_ge(a, b, x)   x, with +0 in the lanes where a >= b (false for NaN)
//   S::store_interleaved(y, e, o)   y = e0, o0, e1, o1, ...
//   S::load_even(p), S::load_odd(p) p[0], p[2], ... and p[1], p[3], ... of 2 lanes values,
//                                   in a lane order of the set's choosing, which
//   S::split_in_order(v)            puts back in ascending order
//   S::deinterleave(a, b, e, o)     e, o: the even and the odd positions of a then b, in order
//   S::reverse(v)                   the lanes in reverse order
//   S::pick_gt(a, b, yes, no)       yes in the lanes where a > b, no elsewhere (and for NaN);
//   S::pick_lt(a, b, yes, no)       likewise for a < b
//   S::count_le(a, b)               how many lanes have a <= b (not counting NaN)
// and, for lanes holding complex numbers as (re, im) pairs:
//   S::swap_pairs(v)                (v1, v0, v3, v2, ...)
//   S::dup_even(v), S::dup_odd(v)   (v0, v0, v2, v2, ...) and (v1, v1, v3, v3, ...)
//   S::sub_add(a, b)                a - b in the even lanes, a + b in the odd ones
// and, for butterflies inside a vector:
//   S::sum_diff_lanes<a>(v)         for a < lanes, each lane pair (i, i + a), bit a of i clear,
//                                   becomes (t + u, t - u) with t = v_i, u = v_(i + a)
// and, for AVX2 and AVX-512:
//   S::shift_in<k>(a, b)            (a_k, ..., b_(k-1)), 0 < k < lanes: the vector loaded k
//                                   values past a's, from a and the vector after it
// and, for AVX-512:
//   S::stream(p, v)                 stores v past the caches, p on a 64-byte boundary;
//   S::stream_fence()               orders those stores before every later one
// Only plain operations, each rounded once: no fused multiply-add and nothing reassociated,
// so every lane gives the bits of the scalar loop that does the same operations in the same
// order. A file instantiates a loop for S inside SIGMEX_BEGIN_TARGET(SIGMEX_ISA_...) (see
// target.h), and the kernel picks the instantiation once per call through `select` or
// `widest` below. A schedule that only one width has (no loop written for every S) is a
// member of a template over S defined for that width alone (HartleyLoops<Avx512>,
// L1Compress<Avx512>), reached through the same one `select`.
#ifndef SIGMEX_CORE_SIMD_LANES_H
#define SIGMEX_CORE_SIMD_LANES_H

#include <type_traits>

#include "simd_internal.h"

#if SIGMEX_SIMD_X86
#include <immintrin.h>
#endif
#if SIGMEX_SIMD_NEON
#include <arm_neon.h>
#endif

namespace sigmex::simd {

// The wrappers' names exist everywhere, so a dispatch can name them; their bodies only
// where their instruction set can be compiled. Scalar names the path without vectors.
struct Avx2;
struct Avx512;
struct Neon;
struct Scalar;

template <class S>
inline constexpr bool is_vector = !std::is_same_v<S, Scalar>;

template <class S>
struct Use {
  using type = S;
};

// The one dispatch point of a kernel: calls body(Use<S>{}) for the path selected now, S one of
// the wrappers or Scalar, and returns its result. Kernels with no AVX-512 form (wide512
// false) take AVX2 there. A body instantiated for an instruction set this build lacks is
// discarded unseen, so it may name that set's loops.
template <bool wide512 = true, class Body>
decltype(auto) select(Body body) {
  if constexpr (detail::x86_simd) {
    if constexpr (wide512)  // not instantiated otherwise: such a kernel has no AVX-512 loops
      if (detail::use_avx512()) return body(Use<Avx512>{});
    if (detail::use_avx2()) return body(Use<Avx2>{});
  }
  if constexpr (detail::neon_simd) {
    if (detail::use_neon()) return body(Use<Neon>{});
  }
  return body(Use<Scalar>{});
}

// The same for a vector loop that leaves the rest to scalar code: its result on a vector
// path, `none` on the scalar one.
template <bool wide512 = true, class R, class Body>
R widest(R none, Body body) {
  return select<wide512>([&](auto use) -> R {
    if constexpr (is_vector<typename decltype(use)::type>)
      return body(use);
    else
      return none;
  });
}

#if SIGMEX_SIMD_X86
SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX2)
struct Avx2V {
  __m256d v;
};
inline Avx2V operator+(Avx2V a, Avx2V b) { return {_mm256_add_pd(a.v, b.v)}; }
inline Avx2V operator-(Avx2V a, Avx2V b) { return {_mm256_sub_pd(a.v, b.v)}; }
inline Avx2V operator*(Avx2V a, Avx2V b) { return {_mm256_mul_pd(a.v, b.v)}; }
inline Avx2V operator/(Avx2V a, Avx2V b) { return {_mm256_div_pd(a.v, b.v)}; }
struct Avx2 {
  static constexpr int lanes = 4;
  using V = Avx2V;
  static V load(const double* p) { return {_mm256_loadu_pd(p)}; }
  static void store(double* p, V a) { _mm256_storeu_pd(p, a.v); }
  static V set(double x) { return {_mm256_set1_pd(x)}; }
  static V sqrt(V a) { return {_mm256_sqrt_pd(a.v)}; }
  static V zero_where_ge(V a, V b, V x) {
    return {_mm256_andnot_pd(_mm256_cmp_pd(a.v, b.v, _CMP_GE_OQ), x.v)};
  }
  template <int k>
  static V shift_in(V a, V b) {
    static_assert(0 < k && k < 4);
    const __m256d middle = _mm256_permute2f128_pd(a.v, b.v, 0x21);  // a2 a3 b0 b1
    if constexpr (k == 1) return {_mm256_shuffle_pd(a.v, middle, 0x5)};
    if constexpr (k == 2) return {middle};
    return {_mm256_shuffle_pd(middle, b.v, 0x5)};
  }
  static void store_interleaved(double* y, V e, V o) {
    const __m256d lo = _mm256_unpacklo_pd(e.v, o.v), hi = _mm256_unpackhi_pd(e.v, o.v);
    _mm256_storeu_pd(y, _mm256_permute2f128_pd(lo, hi, 0x20));
    _mm256_storeu_pd(y + 4, _mm256_permute2f128_pd(lo, hi, 0x31));
  }
  // (p[0], p[4], p[2], p[6]) and (p[1], p[5], p[3], p[7]): in-lane shuffles only.
  static V load_even(const double* p) {
    return {_mm256_unpacklo_pd(_mm256_loadu_pd(p), _mm256_loadu_pd(p + 4))};
  }
  static V load_odd(const double* p) {
    return {_mm256_unpackhi_pd(_mm256_loadu_pd(p), _mm256_loadu_pd(p + 4))};
  }
  static V split_in_order(V a) { return {_mm256_permute4x64_pd(a.v, 0xD8)}; }
  // The even and the odd positions of the values of a, then b, each in order.
  static void deinterleave(V a, V b, V& even, V& odd) {
    even = split_in_order({_mm256_unpacklo_pd(a.v, b.v)});
    odd = split_in_order({_mm256_unpackhi_pd(a.v, b.v)});
  }
  static V reverse(V a) { return {_mm256_permute4x64_pd(a.v, 0x1B)}; }
  static V pick_gt(V a, V b, V yes, V no) {
    return {_mm256_blendv_pd(no.v, yes.v, _mm256_cmp_pd(a.v, b.v, _CMP_GT_OQ))};
  }
  static V pick_lt(V a, V b, V yes, V no) {
    return {_mm256_blendv_pd(no.v, yes.v, _mm256_cmp_pd(a.v, b.v, _CMP_LT_OQ))};
  }
  static int count_le(V a, V b) {
    return __builtin_popcount(
        static_cast<unsigned>(_mm256_movemask_pd(_mm256_cmp_pd(a.v, b.v, _CMP_LE_OQ))));
  }
  static V swap_pairs(V a) { return {_mm256_permute_pd(a.v, 0x5)}; }
  static V dup_even(V a) { return {_mm256_movedup_pd(a.v)}; }
  static V dup_odd(V a) { return {_mm256_permute_pd(a.v, 0xF)}; }
  static V sub_add(V a, V b) { return {_mm256_addsub_pd(a.v, b.v)}; }
  // w is v with each pair swapped, so the upper lanes take w - v = t - u.
  template <int a>
  static V sum_diff_lanes(V v) {
    static_assert(a == 1 || a == 2);
    if constexpr (a == 1) {
      const __m256d w = _mm256_permute_pd(v.v, 0x5);
      return {_mm256_blend_pd(_mm256_add_pd(v.v, w), _mm256_sub_pd(w, v.v), 0xA)};
    } else {
      const __m256d w = _mm256_permute2f128_pd(v.v, v.v, 0x01);
      return {_mm256_blend_pd(_mm256_add_pd(v.v, w), _mm256_sub_pd(w, v.v), 0xC)};
    }
  }
};
SIGMEX_END_TARGET

SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX512)
struct Avx512V {
  __m512d v;
};
inline Avx512V operator+(Avx512V a, Avx512V b) { return {_mm512_add_pd(a.v, b.v)}; }
inline Avx512V operator-(Avx512V a, Avx512V b) { return {_mm512_sub_pd(a.v, b.v)}; }
inline Avx512V operator*(Avx512V a, Avx512V b) { return {_mm512_mul_pd(a.v, b.v)}; }
inline Avx512V operator/(Avx512V a, Avx512V b) { return {_mm512_div_pd(a.v, b.v)}; }
struct Avx512 {
  static constexpr int lanes = 8;
  using V = Avx512V;
  static V load(const double* p) { return {_mm512_loadu_pd(p)}; }
  static void store(double* p, V a) { _mm512_storeu_pd(p, a.v); }
  static void stream(double* p, V a) { _mm512_stream_pd(p, a.v); }
  static void stream_fence() { _mm_sfence(); }
  static V set(double x) { return {_mm512_set1_pd(x)}; }
  static V sqrt(V a) { return {_mm512_sqrt_pd(a.v)}; }
  static V zero_where_ge(V a, V b, V x) {
    return {_mm512_mask_mov_pd(x.v, _mm512_cmp_pd_mask(a.v, b.v, _CMP_GE_OQ), _mm512_setzero_pd())};
  }
  static void store_interleaved(double* y, V e, V o) {
    const __m512i lo = _mm512_set_epi64(11, 3, 10, 2, 9, 1, 8, 0);
    const __m512i hi = _mm512_set_epi64(15, 7, 14, 6, 13, 5, 12, 4);
    _mm512_storeu_pd(y, _mm512_permutex2var_pd(e.v, lo, o.v));
    _mm512_storeu_pd(y + 8, _mm512_permutex2var_pd(e.v, hi, o.v));
  }
  static V load_even(const double* p) {
    return {_mm512_permutex2var_pd(_mm512_loadu_pd(p), _mm512_set_epi64(14, 12, 10, 8, 6, 4, 2, 0),
                                   _mm512_loadu_pd(p + 8))};
  }
  static V load_odd(const double* p) {
    return {_mm512_permutex2var_pd(_mm512_loadu_pd(p), _mm512_set_epi64(15, 13, 11, 9, 7, 5, 3, 1),
                                   _mm512_loadu_pd(p + 8))};
  }
  static V split_in_order(V a) { return a; }
  static void deinterleave(V a, V b, V& even, V& odd) {
    even = {_mm512_permutex2var_pd(a.v, _mm512_set_epi64(14, 12, 10, 8, 6, 4, 2, 0), b.v)};
    odd = {_mm512_permutex2var_pd(a.v, _mm512_set_epi64(15, 13, 11, 9, 7, 5, 3, 1), b.v)};
  }
  static V pick_gt(V a, V b, V yes, V no) {
    return {_mm512_mask_blend_pd(_mm512_cmp_pd_mask(a.v, b.v, _CMP_GT_OQ), no.v, yes.v)};
  }
  static V pick_lt(V a, V b, V yes, V no) {
    return {_mm512_mask_blend_pd(_mm512_cmp_pd_mask(a.v, b.v, _CMP_LT_OQ), no.v, yes.v)};
  }
  static int count_le(V a, V b) {
    return __builtin_popcount(static_cast<unsigned>(_mm512_cmp_pd_mask(a.v, b.v, _CMP_LE_OQ)));
  }
  // Permutes here are the masked forms with every lane selected: the plain ones draw a false
  // uninitialised warning.
  static V reverse(V a) {
    return {_mm512_mask_permutexvar_pd(a.v, 0xFF, _mm512_set_epi64(0, 1, 2, 3, 4, 5, 6, 7), a.v)};
  }
  static V swap_pairs(V a) { return {_mm512_mask_permute_pd(a.v, 0xFF, a.v, 0x55)}; }
  static V dup_even(V a) { return {_mm512_mask_permute_pd(a.v, 0xFF, a.v, 0x00)}; }
  static V dup_odd(V a) { return {_mm512_mask_permute_pd(a.v, 0xFF, a.v, 0xFF)}; }
  static V sub_add(V a, V b) {
    return {_mm512_mask_add_pd(_mm512_sub_pd(a.v, b.v), 0xAA, a.v, b.v)};
  }
  template <int k>
  static V shift_in(V a, V b) {
    static_assert(0 < k && k < 8);
    const __m512i low = _mm512_castpd_si512(a.v), high = _mm512_castpd_si512(b.v);
    return {_mm512_castsi512_pd(_mm512_mask_alignr_epi64(low, 0xFF, high, low, k))};
  }
  template <int a>
  static V sum_diff_lanes(V v) {
    static_assert(a == 1 || a == 2 || a == 4);
    __m512d w;
    if constexpr (a == 1)
      w = _mm512_mask_permute_pd(v.v, 0xFF, v.v, 0x55);
    else if constexpr (a == 2)
      w = _mm512_mask_permutex_pd(v.v, 0xFF, v.v, 0x4E);
    else
      w = _mm512_mask_shuffle_f64x2(v.v, 0xFF, v.v, v.v, 0x4E);
    constexpr __mmask8 upper = a == 1 ? 0xAA : a == 2 ? 0xCC : 0xF0;
    return {_mm512_mask_sub_pd(_mm512_add_pd(v.v, w), upper, w, v.v)};
  }
};
SIGMEX_END_TARGET
#endif

#if SIGMEX_SIMD_NEON
struct NeonV {
  float64x2_t v;
};
inline NeonV operator+(NeonV a, NeonV b) { return {vaddq_f64(a.v, b.v)}; }
inline NeonV operator-(NeonV a, NeonV b) { return {vsubq_f64(a.v, b.v)}; }
inline NeonV operator*(NeonV a, NeonV b) { return {vmulq_f64(a.v, b.v)}; }
inline NeonV operator/(NeonV a, NeonV b) { return {vdivq_f64(a.v, b.v)}; }
struct Neon {
  static constexpr int lanes = 2;
  using V = NeonV;
  static V load(const double* p) { return {vld1q_f64(p)}; }
  static void store(double* p, V a) { vst1q_f64(p, a.v); }
  static V set(double x) { return {vdupq_n_f64(x)}; }
  static V sqrt(V a) { return {vsqrtq_f64(a.v)}; }
  static V zero_where_ge(V a, V b, V x) {
    return {vreinterpretq_f64_u64(vbicq_u64(vreinterpretq_u64_f64(x.v), vcgeq_f64(a.v, b.v)))};
  }
  static void store_interleaved(double* y, V e, V o) { vst2q_f64(y, (float64x2x2_t{{e.v, o.v}})); }
  static V load_even(const double* p) { return {vuzp1q_f64(vld1q_f64(p), vld1q_f64(p + 2))}; }
  static V load_odd(const double* p) { return {vuzp2q_f64(vld1q_f64(p), vld1q_f64(p + 2))}; }
  static V split_in_order(V a) { return a; }
  static void deinterleave(V a, V b, V& even, V& odd) {
    even = {vuzp1q_f64(a.v, b.v)};
    odd = {vuzp2q_f64(a.v, b.v)};
  }
  static V reverse(V a) { return {vextq_f64(a.v, a.v, 1)}; }
  static V pick_gt(V a, V b, V yes, V no) { return {vbslq_f64(vcgtq_f64(a.v, b.v), yes.v, no.v)}; }
  static V pick_lt(V a, V b, V yes, V no) { return {vbslq_f64(vcltq_f64(a.v, b.v), yes.v, no.v)}; }
  static int count_le(V a, V b) {
    return static_cast<int>(vaddvq_u64(vshrq_n_u64(vcleq_f64(a.v, b.v), 63)));
  }
  static V swap_pairs(V a) { return {vextq_f64(a.v, a.v, 1)}; }
  static V dup_even(V a) { return {vdupq_laneq_f64(a.v, 0)}; }
  static V dup_odd(V a) { return {vdupq_laneq_f64(a.v, 1)}; }
  static V sub_add(V a, V b) {
    return {vcopyq_laneq_f64(vsubq_f64(a.v, b.v), 1, vaddq_f64(a.v, b.v), 1)};
  }
  template <int a>
  static V sum_diff_lanes(V v) {
    static_assert(a == 1);
    const float64x2_t w = vextq_f64(v.v, v.v, 1);
    return {vcopyq_laneq_f64(vaddq_f64(v.v, w), 1, vsubq_f64(w, v.v), 1)};
  }
};
#endif

}  // namespace sigmex::simd

#endif
