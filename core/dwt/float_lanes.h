// Internal to the filter bank of dwt.h: vector wrappers for float lines, the counterparts of
// simd/lanes.h's double wrappers (whose interface they follow), with only what the filter
// bank's loops need:
//   S::lanes, S::V (+ and * the packed IEEE operations), S::load, S::store, S::set
//   S::store_interleaved(y, e, o)   y = e0, o0, e1, o1, ...
//   S::load_even(p), S::load_odd(p) p[0], p[2], ... and p[1], p[3], ... of 2 lanes values, in a
//                                   lane order of the set's choosing, which
//   S::split_in_order(v)            puts back in ascending order
// and, for AVX-512 as its double wrapper, S::stream(p, v) and S::stream_fence().
// lanes_of<T, S>::type is the wrapper of T values on the path of simd::select's S.
#ifndef SIGMEX_CORE_DWT_FLOAT_LANES_H
#define SIGMEX_CORE_DWT_FLOAT_LANES_H

#include "../simd/lanes.h"

namespace sigmex::simd {

struct Avx2Float;
struct Avx512Float;
struct NeonFloat;

template <class T, class S>
struct lanes_of {
  using type = S;  // double: simd/lanes.h's own wrapper
};
template <>
struct lanes_of<float, Avx2> {
  using type = Avx2Float;
};
template <>
struct lanes_of<float, Avx512> {
  using type = Avx512Float;
};
template <>
struct lanes_of<float, Neon> {
  using type = NeonFloat;
};

#if SIGMEX_SIMD_X86
SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX2)
struct Avx2FloatV {
  __m256 v;
};
inline Avx2FloatV operator+(Avx2FloatV a, Avx2FloatV b) { return {_mm256_add_ps(a.v, b.v)}; }
inline Avx2FloatV operator*(Avx2FloatV a, Avx2FloatV b) { return {_mm256_mul_ps(a.v, b.v)}; }
struct Avx2Float {
  static constexpr int lanes = 8;
  using V = Avx2FloatV;
  static V load(const float* p) { return {_mm256_loadu_ps(p)}; }
  static void store(float* p, V a) { _mm256_storeu_ps(p, a.v); }
  static V set(float x) { return {_mm256_set1_ps(x)}; }
  static void store_interleaved(float* y, V e, V o) {
    const __m256 lo = _mm256_unpacklo_ps(e.v, o.v), hi = _mm256_unpackhi_ps(e.v, o.v);
    _mm256_storeu_ps(y, _mm256_permute2f128_ps(lo, hi, 0x20));
    _mm256_storeu_ps(y + 8, _mm256_permute2f128_ps(lo, hi, 0x31));
  }
  // (p0, p2, p8, p10, p4, p6, p12, p14) and the odd ones alike: in-lane shuffles only.
  static V load_even(const float* p) {
    return {_mm256_shuffle_ps(_mm256_loadu_ps(p), _mm256_loadu_ps(p + 8), 0x88)};
  }
  static V load_odd(const float* p) {
    return {_mm256_shuffle_ps(_mm256_loadu_ps(p), _mm256_loadu_ps(p + 8), 0xDD)};
  }
  static V split_in_order(V a) {
    return {_mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(a.v), 0xD8))};
  }
};
SIGMEX_END_TARGET

SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX512)
struct Avx512FloatV {
  __m512 v;
};
inline Avx512FloatV operator+(Avx512FloatV a, Avx512FloatV b) { return {_mm512_add_ps(a.v, b.v)}; }
inline Avx512FloatV operator*(Avx512FloatV a, Avx512FloatV b) { return {_mm512_mul_ps(a.v, b.v)}; }
struct Avx512Float {
  static constexpr int lanes = 16;
  using V = Avx512FloatV;
  static V load(const float* p) { return {_mm512_loadu_ps(p)}; }
  static void store(float* p, V a) { _mm512_storeu_ps(p, a.v); }
  static void stream(float* p, V a) { _mm512_stream_ps(p, a.v); }
  static void stream_fence() { _mm_sfence(); }
  static V set(float x) { return {_mm512_set1_ps(x)}; }
  static void store_interleaved(float* y, V e, V o) {
    const __m512i lo = _mm512_set_epi32(23, 7, 22, 6, 21, 5, 20, 4, 19, 3, 18, 2, 17, 1, 16, 0);
    const __m512i hi =
        _mm512_set_epi32(31, 15, 30, 14, 29, 13, 28, 12, 27, 11, 26, 10, 25, 9, 24, 8);
    _mm512_storeu_ps(y, _mm512_permutex2var_ps(e.v, lo, o.v));
    _mm512_storeu_ps(y + 16, _mm512_permutex2var_ps(e.v, hi, o.v));
  }
  static V load_even(const float* p) {
    const __m512i even =
        _mm512_set_epi32(30, 28, 26, 24, 22, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 0);
    return {_mm512_permutex2var_ps(_mm512_loadu_ps(p), even, _mm512_loadu_ps(p + 16))};
  }
  static V load_odd(const float* p) {
    const __m512i odd = _mm512_set_epi32(31, 29, 27, 25, 23, 21, 19, 17, 15, 13, 11, 9, 7, 5, 3, 1);
    return {_mm512_permutex2var_ps(_mm512_loadu_ps(p), odd, _mm512_loadu_ps(p + 16))};
  }
  static V split_in_order(V a) { return a; }
};
SIGMEX_END_TARGET
#endif

#if SIGMEX_SIMD_NEON
struct NeonFloatV {
  float32x4_t v;
};
inline NeonFloatV operator+(NeonFloatV a, NeonFloatV b) { return {vaddq_f32(a.v, b.v)}; }
inline NeonFloatV operator*(NeonFloatV a, NeonFloatV b) { return {vmulq_f32(a.v, b.v)}; }
struct NeonFloat {
  static constexpr int lanes = 4;
  using V = NeonFloatV;
  static V load(const float* p) { return {vld1q_f32(p)}; }
  static void store(float* p, V a) { vst1q_f32(p, a.v); }
  static V set(float x) { return {vdupq_n_f32(x)}; }
  static void store_interleaved(float* y, V e, V o) { vst2q_f32(y, (float32x4x2_t{{e.v, o.v}})); }
  static V load_even(const float* p) { return {vuzp1q_f32(vld1q_f32(p), vld1q_f32(p + 4))}; }
  static V load_odd(const float* p) { return {vuzp2q_f32(vld1q_f32(p), vld1q_f32(p + 4))}; }
  static V split_in_order(V a) { return a; }
};
#endif

}  // namespace sigmex::simd

#endif
