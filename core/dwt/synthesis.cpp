// One level of synthesis. Without periodization every output reads coefficients inside the
// two channels (the middle of the full convolution), so the whole line is interior; with it, a
// left and a right edge region wrap around the 2m upsampled values.
#include <cassert>
#include <cstdint>

#include "extension.h"
#include "float_lanes.h"
#include "interior.h"
#include "sigmex/dwt.h"

namespace sigmex {
namespace {

// Which channels are given: each present channel's sum is formed, the rec_lo sum first.
enum Channels { approximation = 1, detail = 2, both = 3 };

template <int C, class T>
T join(T a, T d) {
  if constexpr (C == both)
    return a + d;
  else if constexpr (C == approximation)
    return a;
  else
    return d;
}

// y[t] for t in [from, to), all of whose even upsampled indices top - k = t + offset - k lie
// in [0, 2m - 2]: the taps k of top's parity meet coefficient (top - k) / 2 (top & 1 is that
// parity for top = -1 too, which one tap gives at t = 0).
template <int C, class T>
void interior_outputs(const T* ca, const T* cd, const T* lo, const T* hi, int taps,
                      std::int64_t offset, std::int64_t from, std::int64_t to, T* y) {
  for (std::int64_t t = from; t < to; ++t) {
    const std::int64_t top = t + offset;
    T a = T(0), d = T(0);
    for (int k = static_cast<int>(top & 1); k < taps; k += 2) {
      const std::int64_t c = (top - k) / 2;
      if constexpr ((C & approximation) != 0) a += lo[k] * ca[c];
      if constexpr ((C & detail) != 0) d += hi[k] * cd[c];
    }
    y[t] = join<C>(a, d);
  }
}

// The interior: whole vectors of output pairs (upsampled positions 2i, 2i + 1) through the
// vector loop, the output before the first pair and those after the last vector scalar. Runs
// too short for two vectors of pairs skip the dispatch.
template <int C, class T>
void interior(const T* ca, const T* cd, const T* lo, const T* hi, int taps, std::int64_t offset,
              std::int64_t from, std::int64_t to, T* y) {
  const std::int64_t first = dwt_detail::ceil_div(from + offset, 2);
  const std::int64_t last = dwt_detail::floor_div(to + offset, 2);
  if (last - first < 16) {
    interior_outputs<C>(ca, cd, lo, hi, taps, offset, from, to, y);
    return;
  }
  interior_outputs<C>(ca, cd, lo, hi, taps, offset, from, 2 * first - offset, y);
  const std::int64_t stop = simd::widest(first, [&](auto use) {
    using S = typename simd::lanes_of<T, typename decltype(use)::type>::type;
    return detail::DwtLoops<S, T>::pairs(ca, cd, lo, hi, taps, offset, y, first, last);
  });
  interior_outputs<C>(ca, cd, lo, hi, taps, offset, 2 * stop - offset, to, y);
}

// Periodization's outputs whose indices wrap: top - k taken modulo 2m, the same taps in the
// same order as the interior (2m is even, so the parity survives the wrap).
template <int C, class T>
void wrapped_outputs(const T* ca, const T* cd, std::int64_t m, const T* lo, const T* hi, int taps,
                     std::int64_t offset, std::int64_t from, std::int64_t to, T* y) {
  for (std::int64_t t = from; t < to; ++t) {
    const std::int64_t top = t + offset;
    T a = T(0), d = T(0);
    for (int k = static_cast<int>(top & 1); k < taps; k += 2) {
      const std::int64_t c = dwt_detail::floor_mod(top - k, 2 * m) / 2;
      if constexpr ((C & approximation) != 0) a += lo[k] * ca[c];
      if constexpr ((C & detail) != 0) d += hi[k] * cd[c];
    }
    y[t] = join<C>(a, d);
  }
}

template <int C, class T>
void synthesis_with(const T* ca, const T* cd, std::int64_t m, const T* lo, const T* hi, int taps,
                    dwt_mode mode, T* y) {
  const std::int64_t count = dwt_synthesis_length(m, taps, mode);
  if (mode != dwt_mode::periodization) {
    interior<C>(ca, cd, lo, hi, taps, std::int64_t{taps} - 2, 0, count, y);
    return;
  }
  const std::int64_t offset = taps / 2 - 1;
  // Output t reads upsampled indices t + offset - taps + 1 to t + offset.
  const std::int64_t begin = dwt_detail::clamp(taps - 1 - offset, 0, count);
  const std::int64_t end = dwt_detail::clamp(2 * m - offset, begin, count);
  wrapped_outputs<C>(ca, cd, m, lo, hi, taps, offset, 0, begin, y);
  interior<C>(ca, cd, lo, hi, taps, offset, begin, end, y);
  wrapped_outputs<C>(ca, cd, m, lo, hi, taps, offset, end, count, y);
}

template <class T>
void synthesis(const T* ca, const T* cd, std::int64_t m, const T* lo, const T* hi, int taps,
               dwt_mode mode, T* y) {
  assert(m >= 1 && taps >= 1);
  const std::int64_t count = dwt_synthesis_length(m, taps, mode);
  assert(count >= 1);
  assert(ca == nullptr || dwt_detail::disjoint(ca, m, y, count));
  assert(cd == nullptr || dwt_detail::disjoint(cd, m, y, count));
  if (ca != nullptr && cd != nullptr)
    synthesis_with<both>(ca, cd, m, lo, hi, taps, mode, y);
  else if (ca != nullptr)
    synthesis_with<approximation>(ca, cd, m, lo, hi, taps, mode, y);
  else if (cd != nullptr)
    synthesis_with<detail>(ca, cd, m, lo, hi, taps, mode, y);
  else
    for (std::int64_t t = 0; t < count; ++t) y[t] = T(0);
}
}  // namespace

void dwt_synthesis(const double* ca, const double* cd, std::int64_t m, const double* lo,
                   const double* hi, int taps, dwt_mode mode, double* y) {
  synthesis(ca, cd, m, lo, hi, taps, mode, y);
}

void dwt_synthesis(const float* ca, const float* cd, std::int64_t m, const float* lo,
                   const float* hi, int taps, dwt_mode mode, float* y) {
  synthesis(ca, cd, m, lo, hi, taps, mode, y);
}

}  // namespace sigmex
