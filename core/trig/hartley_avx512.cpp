// AVX-512 loops of the Hartley engine that have no other width: the butterflies with masked
// last lanes, the batched leaves, the permutations and the mirrored rotations (the butterfly
// itself is hartley_butterfly.h's); and the instantiation of hartley_lanes.h at this width. A
// packed division takes half the time per lane of the AVX2 one here, and the engine's
// divisions dominate its time.
#include "../simd/target.h"
#if SIGMEX_SIMD_X86
#include <immintrin.h>

#include <cstdint>
#include <initializer_list>

#include "../simd/lanes.h"
#include "hartley_constants.h"
#include "hartley_loops.h"

SIGMEX_BEGIN_TARGET(SIGMEX_ISA_AVX512)
#include "hartley_butterfly.h"
#include "hartley_lanes.h"
template struct sigmex::trig_detail::HartleyRuns<sigmex::simd::Avx512>;
SIGMEX_END_TARGET

namespace sigmex::trig_detail {
namespace {

SIGMEX_AVX512 inline __m512d reversed(__m512d v) { return simd::Avx512::reverse({v}).v; }

// The eight lanes x[p], x[p - 1], ..., x[p - 7].
SIGMEX_AVX512 inline __m512d load_down(const double* x, std::size_t p) {
  return reversed(_mm512_loadu_pd(x + p - 7));
}
SIGMEX_AVX512 inline void store_down(double* x, std::size_t p, __m512d v) {
  _mm512_storeu_pd(x + p - 7, reversed(v));
}

SIGMEX_AVX512 inline __m512d twiddles(const double* run, std::size_t k, std::size_t stride) {
  if (stride == 1) return _mm512_loadu_pd(run + k);
  return _mm512_set_pd(run[k + 7 * stride], run[k + 6 * stride], run[k + 5 * stride],
                       run[k + 4 * stride], run[k + 3 * stride], run[k + 2 * stride],
                       run[k + stride], run[k]);
}

// x + p - 7, which in the last butterflies of a short block may lie before x: only the masked
// lanes, inside the signal, are read or written there, so the address is formed as an integer.
SIGMEX_AVX512 inline double* seven_before(double* x, std::size_t p) {
  return reinterpret_cast<double*>(reinterpret_cast<std::uintptr_t>(x + p) - 7 * sizeof(double));
}

// The butterflies j .. j + 7 whose lanes `lanes` selects (the first ones), twiddles given. The
// mirrored operands of lane l sit at p - l, so their memory mask is `lanes` reversed; lanes left
// out are neither read nor written.
template <bool Fused>
SIGMEX_AVX512 inline void eight_butterflies(double* x, std::size_t i, std::size_t q, std::size_t j,
                                            __m512d c1, __m512d s1, __m512d c3, __m512d s3,
                                            __mmask8 lanes, __mmask8 down) {
  const std::size_t p1 = i + j, p2 = i + q + j, p3 = i + 2 * q + j, p4 = i + 3 * q + j;
  double* const p5 = seven_before(x, i + q - j);
  double* const p6 = seven_before(x, i + 2 * q - j);
  double* const p7 = seven_before(x, i + 3 * q - j);
  double* const p8 = seven_before(x, i + 4 * q - j);
  __m512d x1 = _mm512_maskz_loadu_pd(lanes, x + p1), x2 = _mm512_maskz_loadu_pd(lanes, x + p2);
  __m512d x3 = _mm512_maskz_loadu_pd(lanes, x + p3), x4 = _mm512_maskz_loadu_pd(lanes, x + p4);
  __m512d x5 = reversed(_mm512_maskz_loadu_pd(down, p5));
  __m512d x6 = reversed(_mm512_maskz_loadu_pd(down, p6));
  __m512d x7 = reversed(_mm512_maskz_loadu_pd(down, p7));
  __m512d x8 = reversed(_mm512_maskz_loadu_pd(down, p8));
  hartley_butterfly<Fused>(x1, x2, x3, x4, x5, x6, x7, x8, c1, s1, c3, s3, _mm512_set1_pd(kR2));
  _mm512_mask_storeu_pd(x + p1, lanes, x1);
  _mm512_mask_storeu_pd(x + p2, lanes, x2);
  _mm512_mask_storeu_pd(p5, down, reversed(x5));
  _mm512_mask_storeu_pd(p6, down, reversed(x6));
  _mm512_mask_storeu_pd(x + p3, lanes, x3);
  _mm512_mask_storeu_pd(p7, down, reversed(x7));
  _mm512_mask_storeu_pd(x + p4, lanes, x4);
  _mm512_mask_storeu_pd(p8, down, reversed(x8));
}

// Eight butterflies at a time, and the last few with masked lanes: this form finishes the block.
template <bool Fused>
SIGMEX_AVX512 std::size_t butterflies(double* x, std::size_t i, std::size_t q, std::size_t stride,
                                      const double* table, std::size_t f, std::size_t from) {
  const std::size_t t = q / 2;
  std::size_t j = from;
  for (; j + 7 < t; j += 8) {
    const std::size_t k = j * stride;
    eight_butterflies<Fused>(x, i, q, j, twiddles(table, k, stride), twiddles(table + f, k, stride),
                             twiddles(table + 2 * f, k, stride), twiddles(table + 3 * f, k, stride),
                             0xFF, 0xFF);
  }
  if (j < t) {
    const std::size_t left = t - j;
    alignas(64) double tw[4][8] = {};
    for (std::size_t l = 0; l < left; ++l)
      for (std::size_t r = 0; r < 4; ++r) tw[r][l] = table[r * f + (j + l) * stride];
    const auto lanes = static_cast<__mmask8>((1u << left) - 1);
    const auto down = static_cast<__mmask8>(lanes << (8 - left));
    eight_butterflies<Fused>(x, i, q, j, _mm512_load_pd(tw[0]), _mm512_load_pd(tw[1]),
                             _mm512_load_pd(tw[2]), _mm512_load_pd(tw[3]), lanes, down);
    j = t;
  }
  return j;
}

// Transposes eight rows of eight doubles in place: lane l of row r goes to lane r of row l.
// Masked forms with every lane selected here and below: the plain ones draw the same false
// uninitialised warning.
SIGMEX_AVX512 inline __m512d unpacklo(__m512d a, __m512d b) {
  return _mm512_mask_unpacklo_pd(a, 0xFF, a, b);
}
SIGMEX_AVX512 inline __m512d unpackhi(__m512d a, __m512d b) {
  return _mm512_mask_unpackhi_pd(a, 0xFF, a, b);
}
template <int Imm>
SIGMEX_AVX512 inline __m512d shuffle_lanes(__m512d a, __m512d b) {
  return _mm512_mask_shuffle_f64x2(a, 0xFF, a, b, Imm);
}
SIGMEX_AVX512 inline __m512d select2(__m512d a, __m512i idx, __m512d b) {
  return _mm512_mask_permutex2var_pd(a, 0xFF, idx, b);
}

SIGMEX_AVX512 inline void transpose8(__m512d* r) {
  __m512d t[8], u[8];
  for (int i = 0; i < 4; ++i) {
    t[2 * i] = unpacklo(r[2 * i], r[2 * i + 1]);
    t[2 * i + 1] = unpackhi(r[2 * i], r[2 * i + 1]);
  }
  for (int h = 0; h < 2; ++h) {
    u[4 * h] = shuffle_lanes<0x88>(t[4 * h], t[4 * h + 2]);
    u[4 * h + 1] = shuffle_lanes<0x88>(t[4 * h + 1], t[4 * h + 3]);
    u[4 * h + 2] = shuffle_lanes<0xDD>(t[4 * h], t[4 * h + 2]);
    u[4 * h + 3] = shuffle_lanes<0xDD>(t[4 * h + 1], t[4 * h + 3]);
  }
  for (int i = 0; i < 4; ++i) {
    r[i] = shuffle_lanes<0x88>(u[i], u[i + 4]);
    r[i + 4] = shuffle_lanes<0xDD>(u[i], u[i + 4]);
  }
}

// The plain block butterflies on entries held one per vector, a lane per leaf: the first
// butterfly at i, and for q > 1 the middle one; no general ones (a leaf of 16 has one, written
// out where it runs).
SIGMEX_AVX512 inline void lane_block(__m512d* v, int i, int q) {
  const __m512d a0 = v[i], a1 = v[i + q], a2 = v[i + 2 * q], a3 = v[i + 3 * q];
  const __m512d d02 = _mm512_sub_pd(a0, a2), d13 = _mm512_sub_pd(a1, a3);
  v[i] = _mm512_add_pd(a0, a2);
  v[i + q] = _mm512_add_pd(a1, a3);
  v[i + 2 * q] = _mm512_add_pd(d02, d13);
  v[i + 3 * q] = _mm512_sub_pd(d02, d13);
  if (q <= 1) return;
  const int p = i + q / 2;
  const __m512d r2 = _mm512_set1_pd(kR2);
  const __m512d b0 = v[p], b1 = v[p + q], b2 = v[p + 2 * q], b3 = v[p + 3 * q];
  v[p] = _mm512_add_pd(b0, b2);
  v[p + q] = _mm512_add_pd(b1, b3);
  v[p + 2 * q] = _mm512_mul_pd(_mm512_sub_pd(b0, b2), r2);
  v[p + 3 * q] = _mm512_mul_pd(_mm512_sub_pd(b1, b3), r2);
}

template <int Len>
SIGMEX_AVX512 inline void lane_divide(__m512d* v) {
  const __m512d r2 = _mm512_set1_pd(kR2);
  for (int i = 0; i < Len; ++i) v[i] = _mm512_div_pd(v[i], r2);
}

SIGMEX_AVX512 inline void lane_pair(__m512d* v, int i) {
  const __m512d a = v[i], b = v[i + 1];
  v[i] = _mm512_add_pd(a, b);
  v[i + 1] = _mm512_sub_pd(a, b);
}

// Every pass of a leaf of 16 (the plain schedule of a transform of length 16), twiddles of j = 1.
SIGMEX_AVX512 inline void leaf16(__m512d* v, __m512d c1, __m512d s1, __m512d c3, __m512d s3) {
  lane_block(v, 0, 4);
  // The one general butterfly, j = 1, of the first pass.
  hartley_butterfly<false>(v[1], v[5], v[9], v[13], v[3], v[7], v[11], v[15], c1, s1, c3, s3,
                           _mm512_set1_pd(kR2));
  lane_divide<16>(v);
  lane_block(v, 0, 2);
  lane_divide<16>(v);
  lane_block(v, 0, 1);
  lane_block(v, 8, 1);
  lane_block(v, 12, 1);
  lane_divide<16>(v);
  for (int i : {0, 4, 8, 12, 6}) lane_pair(v, i);
  lane_divide<16>(v);
}

// Every pass of a leaf of 8.
SIGMEX_AVX512 inline void leaf8(__m512d* v) {
  lane_block(v, 0, 2);
  lane_divide<8>(v);
  lane_block(v, 0, 1);
  lane_divide<8>(v);
  for (int i : {0, 4, 6}) lane_pair(v, i);
  lane_divide<8>(v);
}

constexpr int kReversed3[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// With k = (a, b, c), a and c three digits each, r(k) = (r(c), r(b), r(a)): for one b the eight
// runs src[(r(c), r(b), .)] are read whole and transposed, so that v[r(a)] holds the run
// src[r(k)] for k = (a, b, 0 .. 7). rb is r(b).
SIGMEX_AVX512 inline void reversed_runs(const double* src, std::size_t row, std::size_t rb,
                                        __m512d* v) {
  for (int c = 0; c < 8; ++c) v[c] = _mm512_loadu_pd(src + kReversed3[c] * row + rb * 8);
  transpose8(v);
}

// -v in the lanes whose sign bit `sign` sets: the sign flipped, as a negation does.
SIGMEX_AVX512 inline __m512d flip_signs(__m512d v, __m512i sign) {
  return _mm512_castsi512_pd(_mm512_xor_si512(_mm512_castpd_si512(v), sign));
}

// r(b) for b + 1, from r(b) in the given number of digits (blocks = 2^digits > 1).
inline std::size_t reversed_increment(std::size_t rb, std::size_t blocks) {
  std::size_t bit = blocks / 2;
  while (rb & bit) {
    rb ^= bit;
    bit /= 2;
  }
  return rb | bit;
}

}  // namespace

SIGMEX_AVX512 void HartleyLoops<simd::Avx512>::special_butterflies_fused(double* x, std::size_t i,
                                                                         std::size_t q) {
  const std::size_t p = i + q / 2;
  const double a0 = x[i], a1 = x[i + q], a2 = x[i + 2 * q], a3 = x[i + 3 * q];
  const double b0 = x[p], b1 = x[p + q], b2 = x[p + 2 * q], b3 = x[p + 3 * q];
  alignas(64) double o[8] = {a0 + a2, a1 + a3, (a0 - a2) + (a1 - a3), (a0 - a2) - (a1 - a3),
                             b0 + b2, b1 + b3, (b0 - b2) * kR2,       (b1 - b3) * kR2};
  const __m512d r2 = _mm512_set1_pd(kR2);
  const __m512d once = _mm512_div_pd(_mm512_load_pd(o), r2);
  _mm512_store_pd(o, _mm512_mask_div_pd(once, 0xCC, once, r2));  // the quarters twice
  x[i] = o[0];
  x[i + q] = o[1];
  x[i + 2 * q] = o[2];
  x[i + 3 * q] = o[3];
  x[p] = o[4];
  x[p + q] = o[5];
  x[p + 2 * q] = o[6];
  x[p + 3 * q] = o[7];
}

SIGMEX_AVX512 void HartleyLoops<simd::Avx512>::bit_reverse_copy(const double* src, double* dst,
                                                                std::uint32_t m, bool mirrored) {
  const std::size_t n = std::size_t{1} << m;
  const std::size_t row = n / 8;
  const std::size_t blocks = row / 8;
  std::size_t rb = 0;
  for (std::size_t b = 0; b < blocks; ++b) {
    __m512d v[8];
    reversed_runs(src, row, rb, v);
    for (int a = 0; a < 8; ++a) {
      const std::size_t k = a * row + b * 8;
      if (mirrored)
        _mm512_storeu_pd(dst + n - 8 - k, reversed(v[kReversed3[a]]));
      else
        _mm512_storeu_pd(dst + k, v[kReversed3[a]]);
    }
    if (b + 1 < blocks) rb = reversed_increment(rb, blocks);
  }
}

// dst[2k] = V[k] and dst[2k + 1] = V[n - 1 - k], V = src bit-reversed. V[n - 1 - k] for
// k = (a, b, c) is V at (7 - a, blocks - 1 - b, 7 - c), so the runs of b and of its mirror are
// read together and interleaved.
SIGMEX_AVX512 void HartleyLoops<simd::Avx512>::bit_reverse_unfold(const double* src, double* dst,
                                                                  std::uint32_t m,
                                                                  bool negate_odd) {
  const std::size_t row = (std::size_t{1} << m) / 8;
  const std::size_t blocks = row / 8;
  const __m512i low = _mm512_set_epi64(11, 3, 10, 2, 9, 1, 8, 0);
  const __m512i high = _mm512_set_epi64(15, 7, 14, 6, 13, 5, 12, 4);
  const __m512i sign = _mm512_set1_epi64(negate_odd ? INT64_MIN : 0);
  auto interleave = [&](double* out, __m512d even, __m512d odd) SIGMEX_AVX512 {
    odd = flip_signs(odd, sign);
    _mm512_storeu_pd(out, select2(even, low, odd));
    _mm512_storeu_pd(out + 8, select2(even, high, odd));
  };
  std::size_t rb = 0;
  for (std::size_t b = 0; 2 * b < blocks; ++b) {
    const std::size_t mb = blocks - 1 - b;  // the mirror; equal to b only when blocks = 1
    __m512d u[8], w[8];
    reversed_runs(src, row, rb, u);
    reversed_runs(src, row, blocks - 1 - rb, w);
    for (int a = 0; a < 4; ++a) {  // k < n/2
      interleave(dst + 2 * (a * row + 8 * b), u[kReversed3[a]], reversed(w[kReversed3[7 - a]]));
      if (mb != b)
        interleave(dst + 2 * (a * row + 8 * mb), w[kReversed3[a]], reversed(u[kReversed3[7 - a]]));
    }
    if (2 * (b + 1) < blocks) rb = reversed_increment(rb, blocks);
  }
}

SIGMEX_AVX512 void HartleyLoops<simd::Avx512>::leaves(double* const* leaves, std::size_t len,
                                                      const double* table, std::size_t f,
                                                      std::size_t stride) {
  __m512d v[16];
  for (std::size_t h = 0; h < len / 8; ++h) {
    for (int l = 0; l < 8; ++l) v[8 * h + l] = _mm512_loadu_pd(leaves[l] + 8 * h);
    transpose8(v + 8 * h);
  }
  if (len == 16)
    leaf16(v, _mm512_set1_pd(table[stride]), _mm512_set1_pd(table[f + stride]),
           _mm512_set1_pd(table[2 * f + stride]), _mm512_set1_pd(table[3 * f + stride]));
  else
    leaf8(v);
  for (std::size_t h = 0; h < len / 8; ++h) {
    transpose8(v + 8 * h);
    for (int l = 0; l < 8; ++l) _mm512_storeu_pd(leaves[l] + 8 * h, v[8 * h + l]);
  }
}

SIGMEX_AVX512 std::size_t HartleyLoops<simd::Avx512>::general_butterflies(
    double* x, std::size_t i, std::size_t q, std::size_t stride, const double* table, std::size_t f,
    bool fused, std::size_t from) {
  return fused ? butterflies<true>(x, i, q, stride, table, f, from)
               : butterflies<false>(x, i, q, stride, table, f, from);
}

SIGMEX_AVX512 void HartleyLoops<simd::Avx512>::fold(const double* x, double* work, std::size_t n,
                                                    bool negate_odd) {
  const std::size_t half = n / 2;
  const __m512i evens = _mm512_set_epi64(14, 12, 10, 8, 6, 4, 2, 0);
  const __m512i odds = _mm512_set_epi64(15, 13, 11, 9, 7, 5, 3, 1);
  const __m512i sign = _mm512_set1_epi64(negate_odd ? INT64_MIN : 0);
  for (std::size_t k = 0; k < half; k += 8) {
    const __m512d lo = _mm512_loadu_pd(x + 2 * k), hi = _mm512_loadu_pd(x + 2 * k + 8);
    _mm512_storeu_pd(work + k, select2(lo, evens, hi));
    // x[2j + 1] = x[n - 1 - 2 (half - 1 - j)] goes to work[n - 1 - j].
    store_down(work, n - 1 - k, flip_signs(select2(lo, odds, hi), sign));
  }
}

SIGMEX_AVX512 void HartleyLoops<simd::Avx512>::rotate_pairs_mirrored(const double* in, double* out,
                                                                     std::size_t n,
                                                                     const double* table,
                                                                     bool mirrored_out) {
  const std::size_t half = n / 2;
  const double* r = table + half;
  const double* s = table + n;
  // Entry j of the unmirrored array sits at n - 1 - j; in[n - k] at k - 1.
  const std::size_t first = mirrored_out ? half - 1 : half;
  out[mirrored_out ? n - 1 : 0] = in[n - 1];
  out[first] = in[half - 1];
  std::size_t k = 1;
  if (mirrored_out) {
    for (; k + 7 < half; k += 8) {
      const __m512d a = load_down(in, n - 1 - k), b = _mm512_loadu_pd(in + k - 1);
      const __m512d rk = _mm512_loadu_pd(r + k), sk = _mm512_loadu_pd(s + k);
      store_down(out, n - 1 - k, _mm512_add_pd(_mm512_mul_pd(a, rk), _mm512_mul_pd(b, sk)));
      _mm512_storeu_pd(out + k - 1, _mm512_sub_pd(_mm512_mul_pd(a, sk), _mm512_mul_pd(b, rk)));
    }
    for (; k < half; ++k) {
      const double a = in[n - 1 - k], b = in[k - 1];
      out[n - 1 - k] = a * r[k] + b * s[k];
      out[k - 1] = a * s[k] - b * r[k];
    }
  } else {
    for (; k + 7 < half; k += 8) {
      const __m512d a = load_down(in, n - 1 - k), b = _mm512_loadu_pd(in + k - 1);
      const __m512d rk = _mm512_loadu_pd(r + k), sk = _mm512_loadu_pd(s + k);
      _mm512_storeu_pd(out + k, _mm512_add_pd(_mm512_mul_pd(a, rk), _mm512_mul_pd(b, sk)));
      store_down(out, n - k, _mm512_sub_pd(_mm512_mul_pd(a, sk), _mm512_mul_pd(b, rk)));
    }
    for (; k < half; ++k) {
      const double a = in[n - 1 - k], b = in[k - 1];
      out[k] = a * r[k] + b * s[k];
      out[n - k] = a * s[k] - b * r[k];
    }
  }
}

}  // namespace sigmex::trig_detail

#endif  // SIGMEX_SIMD_X86
