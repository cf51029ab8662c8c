// The interior loops of interior.h, written once for every vector width S. Included only by
// the files that instantiate them, inside their target region.
#ifndef SIGMEX_CORE_DWT_INTERIOR_LANES_H
#define SIGMEX_CORE_DWT_INTERIOR_LANES_H

#include <cstdint>
#include <type_traits>

#include "float_lanes.h"
#include "interior.h"

namespace sigmex::detail {
namespace dwt_lanes {

// The wrapper of half S's width, which takes the whole vectors of outputs S leaves (void: none):
// short lines, of a few vectors each, would otherwise leave up to a wide vector to the scalar
// loop.
template <class S>
struct half_width {
  using type = void;
};
#if SIGMEX_SIMD_X86
template <>
struct half_width<simd::Avx512> {
  using type = simd::Avx2;
};
template <>
struct half_width<simd::Avx512Float> {
  using type = simd::Avx2Float;
};
#endif

// Whether S stores past the caches (S::stream).
template <class S, class = void>
struct can_stream : std::false_type {};
template <class S>
struct can_stream<S, std::void_t<decltype(S::stream_fence())>> : std::true_type {};

// B vectors of outputs from i; taps j and j + 1 share one pair of stride-two loads,
// q = x + 2k + offset - j - 1: tap j + 1 meets q's even values, tap j its odd ones. The loads
// of the last tap of an odd count read one sample past the block's last.
// With Stream, cd is stored past the caches (cd + i on a 64-byte boundary).
template <class S, int B, bool Stream, class T>
SIGMEX_FORCE_INLINE void analysis_block(const T* x, const T* lo, const T* hi, int taps,
                                        std::int64_t offset, T* ca, T* cd, std::int64_t i) {
  using V = typename S::V;
  constexpr int n = S::lanes;
  const T* p = x + (2 * i + offset);
  V a[B], d[B];
  for (int b = 0; b < B; ++b) a[b] = S::set(T(0)), d[b] = S::set(T(0));
  int j = 0;
  for (; j + 2 <= taps; j += 2) {
    const V l0 = S::set(lo[j]), h0 = S::set(hi[j]), l1 = S::set(lo[j + 1]), h1 = S::set(hi[j + 1]);
    for (int b = 0; b < B; ++b) {
      const V even = S::load_even(p + 2 * n * b - j - 1), odd = S::load_odd(p + 2 * n * b - j - 1);
      a[b] = a[b] + l0 * odd;
      d[b] = d[b] + h0 * odd;
      a[b] = a[b] + l1 * even;
      d[b] = d[b] + h1 * even;
    }
  }
  if (j < taps) {
    const V l0 = S::set(lo[j]), h0 = S::set(hi[j]);
    for (int b = 0; b < B; ++b) {
      const V even = S::load_even(p + 2 * n * b - j);
      a[b] = a[b] + l0 * even;
      d[b] = d[b] + h0 * even;
    }
  }
  for (int b = 0; b < B; ++b) {
    S::store(ca + i + n * b, S::split_in_order(a[b]));
    if constexpr (Stream)
      S::stream(cd + i + n * b, S::split_in_order(d[b]));
    else
      S::store(cd + i + n * b, S::split_in_order(d[b]));
  }
}

// Blocks of two vectors while they fit (four sums in flight), then one, then one of half the
// width; each block leaves one output after it (see analysis_block).
template <class S, bool Stream, class T>
std::int64_t analysis_loop(const T* x, const T* lo, const T* hi, int taps, std::int64_t offset,
                           T* ca, T* cd, std::int64_t begin, std::int64_t end) {
  std::int64_t i = begin;
  for (; i + 2 * S::lanes < end; i += 2 * S::lanes)
    analysis_block<S, 2, Stream>(x, lo, hi, taps, offset, ca, cd, i);
  for (; i + S::lanes < end; i += S::lanes)
    analysis_block<S, 1, Stream>(x, lo, hi, taps, offset, ca, cd, i);
  if constexpr (Stream) S::stream_fence();
  using H = typename half_width<S>::type;
  if constexpr (!std::is_void_v<H>)
    for (; i + H::lanes < end; i += H::lanes)
      analysis_block<H, 1, false>(x, lo, hi, taps, offset, ca, cd, i);
  return i;
}

// One channel's even and odd sums for the vector of pairs from i.
template <class S, class T>
SIGMEX_FORCE_INLINE void channel_sums(const T* c, const T* f, int taps, std::int64_t i,
                                      typename S::V& even, typename S::V& odd) {
  const int evens = (taps + 1) / 2, odds = taps / 2;
  even = S::set(T(0));
  odd = S::set(T(0));
  for (int j = 0; j < evens; ++j) even = even + S::set(f[2 * j]) * S::load(c + i - j);
  for (int j = 0; j < odds; ++j) odd = odd + S::set(f[2 * j + 1]) * S::load(c + i - j);
}

// The same for two vectors of pairs, from i and from i + lanes.
template <class S, class T>
SIGMEX_FORCE_INLINE void channel_sums2(const T* c, const T* f, int taps, std::int64_t i,
                                       typename S::V& even, typename S::V& odd,
                                       typename S::V& even2, typename S::V& odd2) {
  const int evens = (taps + 1) / 2, odds = taps / 2;
  even = S::set(T(0));
  odd = S::set(T(0));
  even2 = S::set(T(0));
  odd2 = S::set(T(0));
  for (int j = 0; j < evens; ++j) {
    const typename S::V t = S::set(f[2 * j]);
    even = even + t * S::load(c + i - j);
    even2 = even2 + t * S::load(c + i + S::lanes - j);
  }
  for (int j = 0; j < odds; ++j) {
    const typename S::V t = S::set(f[2 * j + 1]);
    odd = odd + t * S::load(c + i - j);
    odd2 = odd2 + t * S::load(c + i + S::lanes - j);
  }
}

// Which channels are given: 1 the approximation, 2 the detail, 3 both.
template <class S, class T, int C>
std::int64_t pair_loop(const T* ca, const T* cd, const T* lo, const T* hi, int taps,
                       std::int64_t offset, T* y, std::int64_t begin, std::int64_t end) {
  using V = typename S::V;
  std::int64_t i = begin;
  for (; i + 2 * S::lanes <= end; i += 2 * S::lanes) {
    V ae, ao, de, dd, be, bo, ee, ed;
    if constexpr ((C & 1) != 0) channel_sums2<S>(ca, lo, taps, i, ae, ao, be, bo);
    if constexpr ((C & 2) != 0) channel_sums2<S>(cd, hi, taps, i, de, dd, ee, ed);
    T* out = y + (2 * i - offset);
    if constexpr (C == 3) {
      S::store_interleaved(out, ae + de, ao + dd);
      S::store_interleaved(out + 2 * S::lanes, be + ee, bo + ed);
    } else if constexpr (C == 1) {
      S::store_interleaved(out, ae, ao);
      S::store_interleaved(out + 2 * S::lanes, be, bo);
    } else {
      S::store_interleaved(out, de, dd);
      S::store_interleaved(out + 2 * S::lanes, ee, ed);
    }
  }
  for (; i + S::lanes <= end; i += S::lanes) {
    V ae, ao, de, dd;
    if constexpr ((C & 1) != 0) channel_sums<S>(ca, lo, taps, i, ae, ao);
    if constexpr ((C & 2) != 0) channel_sums<S>(cd, hi, taps, i, de, dd);
    T* out = y + (2 * i - offset);
    if constexpr (C == 3)
      S::store_interleaved(out, ae + de, ao + dd);
    else if constexpr (C == 1)
      S::store_interleaved(out, ae, ao);
    else
      S::store_interleaved(out, de, dd);
  }
  return i;
}
}  // namespace dwt_lanes

template <class S, class T>
std::int64_t DwtLoops<S, T>::analysis(const T* x, const T* lo, const T* hi, int taps,
                                      std::int64_t offset, T* ca, T* cd, std::int64_t begin,
                                      std::int64_t end, bool stream_cd) {
  using dwt_lanes::analysis_loop;
  if constexpr (dwt_lanes::can_stream<S>::value)
    if (stream_cd) return analysis_loop<S, true>(x, lo, hi, taps, offset, ca, cd, begin, end);
  return analysis_loop<S, false>(x, lo, hi, taps, offset, ca, cd, begin, end);
}

template <class S, class T>
std::int64_t DwtLoops<S, T>::pairs(const T* ca, const T* cd, const T* lo, const T* hi, int taps,
                                   std::int64_t offset, T* y, std::int64_t begin,
                                   std::int64_t end) {
  using dwt_lanes::pair_loop;
  if (ca != nullptr && cd != nullptr)
    return pair_loop<S, T, 3>(ca, cd, lo, hi, taps, offset, y, begin, end);
  if (ca != nullptr) return pair_loop<S, T, 1>(ca, cd, lo, hi, taps, offset, y, begin, end);
  return pair_loop<S, T, 2>(ca, cd, lo, hi, taps, offset, y, begin, end);
}

}  // namespace sigmex::detail

#endif
