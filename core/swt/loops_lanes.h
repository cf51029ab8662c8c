// The interior loops of loops.h, written once for every vector width S. Included only by the
// files that instantiate them, inside their target region.
#ifndef SIGMEX_CORE_SWT_LOOPS_LANES_H
#define SIGMEX_CORE_SWT_LOOPS_LANES_H

#include <cstdint>
#include <type_traits>

#include "../dwt/float_lanes.h"
#include "../dwt/in_register.h"
#include "loops.h"

namespace sigmex::detail {
namespace swt_lanes {

// Whether S stores past the caches (S::stream).
template <class S, class = void>
struct can_stream : std::false_type {};
// Chosen when S::stream_fence() is a valid expression. Only the fence is probed, so a wrapper that
// has it must have S::stream as well.
template <class S>
struct can_stream<S, std::void_t<decltype(S::stream_fence())>> : std::true_type {};

// B vectors of outputs from p: each tap's samples are one load per vector, shared by the two
// filters; with Stream, cd is stored past the caches (cd + p on a 64-byte boundary).
template <class S, int B, bool Stream, class T>
SIGMEX_FORCE_INLINE void analysis_block(const T* x, const T* lo, const T* hi, int taps,
                                        std::int64_t offset, std::int64_t step, T* ca, T* cd,
                                        std::int64_t p) {
  using V = typename S::V;
  constexpr int n = S::lanes;
  V a[B], d[B];
  for (int b = 0; b < B; ++b) a[b] = S::set(T(0)), d[b] = S::set(T(0));
  // Tap 0's sample for output p; later taps step back. With 4 taps, step 2 and offset 4, output 10
  // reads x[14], x[12], x[10] and x[8]. Lane j of vector b reads n * b + j values further on.
  const T* q = x + (p + offset);
  for (int k = 0; k < taps; ++k, q -= step) {
    const V l = S::set(lo[k]), h = S::set(hi[k]);
    for (int b = 0; b < B; ++b) {
      const V v = in_register(S::load(q + n * b));
      // Products are added one by one in ascending k. Another grouping could round differently
      // from the scalar loop that computes the rest of the line.
      a[b] = a[b] + l * v;
      d[b] = d[b] + h * v;
    }
  }
  for (int b = 0; b < B; ++b) {
    S::store(ca + p + n * b, a[b]);
    if constexpr (Stream)
      S::stream(cd + p + n * b, d[b]);
    else
      S::store(cd + p + n * b, d[b]);
  }
}

// Four vectors in flight (eight sums) while they fit, then one.
template <class S, bool Stream, class T>
std::int64_t analysis_loop(const T* x, const T* lo, const T* hi, int taps, std::int64_t offset,
                           std::int64_t step, T* ca, T* cd, std::int64_t begin, std::int64_t end) {
  std::int64_t p = begin;
  // With 4 lanes, begin 3 and end 30, one block of 16 moves p to 19 and two single vectors move it
  // to 27, which is returned: outputs 27 to 29 are left to the caller. A range shorter than one
  // vector returns begin unchanged.
  for (; p + 4 * S::lanes <= end; p += 4 * S::lanes)
    analysis_block<S, 4, Stream>(x, lo, hi, taps, offset, step, ca, cd, p);
  for (; p + S::lanes <= end; p += S::lanes)
    analysis_block<S, 1, Stream>(x, lo, hi, taps, offset, step, ca, cd, p);
  // Streamed stores are weakly ordered on x86, so they are fenced before returning; one fence
  // covers both loops.
  if constexpr (Stream) S::stream_fence();
  return p;
}

// One channel's sums over the taps of one parity, for B vectors from p.
template <class S, int B, class T>
SIGMEX_FORCE_INLINE void parity_sums(const T* c, const T* f, int taps, int first,
                                     std::int64_t offset, std::int64_t step, std::int64_t p,
                                     typename S::V* sum) {
  constexpr int n = S::lanes;
  for (int b = 0; b < B; ++b) sum[b] = S::set(T(0));
  // first is 0 for the even taps and 1 for the odd ones. With a single tap the odd pass runs no
  // iteration and leaves the zeros set above.
  for (int k = first; k < taps; k += 2) {
    const typename S::V t = S::set(f[k]);
    const T* q = c + (p + offset - k * step);
    for (int b = 0; b < B; ++b) sum[b] = sum[b] + t * S::load(q + n * b);
  }
}

// Which channels are given: 1 the approximation, 2 the detail, 3 both.
template <class S, int B, int C, class T>
SIGMEX_FORCE_INLINE void synthesis_block(const T* ca, const T* cd, const T* lo, const T* hi,
                                         int taps, std::int64_t offset, std::int64_t step, T* y,
                                         std::int64_t p) {
  using V = typename S::V;
  constexpr int n = S::lanes;
  V e[B], o[B];
  // Even and odd taps read positions an odd multiple of step apart, so for a given output each
  // parity draws on its own interleaved set of coefficients; the final line averages the two
  // results.
  for (int parity = 0; parity < 2; ++parity) {
    V* out = parity == 0 ? e : o;
    // The channels are summed apart and then added, as the scalar loop does; running both through
    // one accumulator could change the rounding.
    if constexpr (C == 3) {
      V a[B], d[B];
      parity_sums<S, B>(ca, lo, taps, parity, offset, step, p, a);
      parity_sums<S, B>(cd, hi, taps, parity, offset, step, p, d);
      for (int b = 0; b < B; ++b) out[b] = a[b] + d[b];
    } else if constexpr (C == 1) {
      parity_sums<S, B>(ca, lo, taps, parity, offset, step, p, out);
    } else {
      parity_sums<S, B>(cd, hi, taps, parity, offset, step, p, out);
    }
  }
  const V half = S::set(T(0.5));
  for (int b = 0; b < B; ++b) S::store(y + p + n * b, (e[b] + o[b]) * half);
}

template <class S, int C, class T>
std::int64_t synthesis_loop(const T* ca, const T* cd, const T* lo, const T* hi, int taps,
                            std::int64_t offset, std::int64_t step, T* y, std::int64_t begin,
                            std::int64_t end) {
  std::int64_t p = begin;
  for (; p + 2 * S::lanes <= end; p += 2 * S::lanes)
    synthesis_block<S, 2, C>(ca, cd, lo, hi, taps, offset, step, y, p);
  for (; p + S::lanes <= end; p += S::lanes)
    synthesis_block<S, 1, C>(ca, cd, lo, hi, taps, offset, step, y, p);
  return p;
}

}  // namespace swt_lanes

template <class S, class T>
std::int64_t SwtLoops<S, T>::analysis(const T* x, const T* lo, const T* hi, int taps,
                                      std::int64_t offset, std::int64_t step, T* ca, T* cd,
                                      std::int64_t begin, std::int64_t end, bool stream_cd) {
  using swt_lanes::analysis_loop;
  // For an S without streaming the flag is ignored and cd gets ordinary stores of the same values.
  // Testing at compile time keeps S::stream from being instantiated there.
  if constexpr (swt_lanes::can_stream<S>::value)
    if (stream_cd) return analysis_loop<S, true>(x, lo, hi, taps, offset, step, ca, cd, begin, end);
  return analysis_loop<S, false>(x, lo, hi, taps, offset, step, ca, cd, begin, end);
}

template <class S, class T>
std::int64_t SwtLoops<S, T>::synthesis(const T* ca, const T* cd, const T* lo, const T* hi, int taps,
                                       std::int64_t offset, std::int64_t step, T* y,
                                       std::int64_t begin, std::int64_t end) {
  using swt_lanes::synthesis_loop;
  if (ca != nullptr && cd != nullptr)
    return synthesis_loop<S, 3>(ca, cd, lo, hi, taps, offset, step, y, begin, end);
  if (ca != nullptr) return synthesis_loop<S, 1>(ca, cd, lo, hi, taps, offset, step, y, begin, end);
  // Reached with ca null, so cd must be given: the caller fills y with zeros itself when both are
  // null.
  return synthesis_loop<S, 2>(ca, cd, lo, hi, taps, offset, step, y, begin, end);
}

}  // namespace sigmex::detail

#endif
