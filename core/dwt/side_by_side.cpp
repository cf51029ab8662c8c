// The filter bank on lines side by side: the edge regions line by line through the mode's
// extension, the interiors a vector of lines at a time, the lines a vector leaves scalar.
// Each line gets the one-line kernel's operations in its order, so the same bits.
#include <algorithm>
#include <cassert>
#include <cstdint>

#include "extension.h"
#include "float_lanes.h"
#include "side_by_side.h"
#include "sigmex/dwt_axis.h"

namespace sigmex {
namespace {

// Lines whose edge sums are kept at once.
constexpr std::int64_t kEdgeLines = 64;

using boundary::extended_across;

// The edge outputs [from, to) of every line, a vector of lines at a time where the compiler
// makes one: each line's sums take its taps in the one-line kernel's order.
template <dwt_mode M, class T>
void analysis_edges(const T* x, std::int64_t n, std::int64_t along, std::int64_t lines, const T* lo,
                    const T* hi, int taps, std::int64_t offset, std::int64_t from, std::int64_t to,
                    T* ca, std::int64_t ca_along, T* cd, std::int64_t cd_along) {
  // One tap's samples and the two running sums for a group of lines. Their fixed size is why lines
  // go in groups: 150 lines make groups of 64, 64 and 22.
  T v[kEdgeLines], a[kEdgeLines], d[kEdgeLines];
  for (std::int64_t first = 0; first < lines; first += kEdgeLines) {
    const std::int64_t count = std::min(kEdgeLines, lines - first);
    for (std::int64_t k = from; k < to; ++k) {
      // Tap j meets sample top - j, which here may be negative or n and above, so it is read
      // through extended_across and not straight from x.
      const std::int64_t top = 2 * k + offset;
      for (std::int64_t b = 0; b < count; ++b) a[b] = T(0), d[b] = T(0);
      for (int j = 0; j < taps; ++j) {
        extended_across<M>(x + first, n, along, top - j, count, v);
        const T l = lo[j], h = hi[j];
        for (std::int64_t b = 0; b < count; ++b) {
          a[b] += l * v[b];
          d[b] += h * v[b];
        }
      }
      T* to_a = ca + k * ca_along + first;
      T* to_d = cd + k * cd_along + first;
      for (std::int64_t b = 0; b < count; ++b) to_a[b] = a[b], to_d[b] = d[b];
    }
  }
}

// Finishes the lines the vector kernel leaves, [first, lines). Samples are read with no extension,
// so each k must keep 2k + offset - (taps - 1) >= 0 and 2k + offset <= n - 1; analysis() picks
// begin and end for that.
template <class T>
void analysis_interior(const T* x, std::int64_t along, std::int64_t first, std::int64_t lines,
                       const T* lo, const T* hi, int taps, std::int64_t offset, std::int64_t from,
                       std::int64_t to, T* ca, std::int64_t ca_along, T* cd,
                       std::int64_t cd_along) {
  for (std::int64_t b = first; b < lines; ++b)
    for (std::int64_t k = from; k < to; ++k) {
      const T* p = x + (2 * k + offset) * along + b;
      T a = T(0), d = T(0);
      for (int j = 0; j < taps; ++j) {
        const T v = p[-j * along];
        a += lo[j] * v;
        d += hi[j] * v;
      }
      ca[k * ca_along + b] = a;
      cd[k * cd_along + b] = d;
    }
}

template <class T>
void analysis(const T* x, std::int64_t n, std::int64_t along, std::int64_t lines, const T* lo,
              const T* hi, int taps, dwt_mode mode, T* ca, std::int64_t ca_along, T* cd,
              std::int64_t cd_along) {
  assert(n >= 1 && taps >= 1 && lines >= 0);
  const std::int64_t count = dwt_analysis_length(n, taps, mode);
  const std::int64_t offset = mode == dwt_mode::periodization ? taps / 2 : 1;
  // The first k whose last tap stays at or above sample 0. With taps = 8 and offset = 1 it is
  // ceil(6 / 2) = 3: output 3 reads samples 7 down to 0, output 2 would reach -2.
  const std::int64_t begin =
      dwt_detail::clamp(dwt_detail::ceil_div(taps - 1 - offset, 2), 0, count);
  // One past the last k whose first tap stays at or below n - 1: n = 20 and offset = 1 give 10, as
  // output 9 starts at sample 19. On a line too short for any interior the clamp lifts end to
  // begin, so the two edge ranges still meet without gap or overlap.
  const std::int64_t end =
      dwt_detail::clamp(dwt_detail::floor_div(n - 1 - offset, 2) + 1, begin, count);
  dwt_detail::with_mode(mode, [&](auto m) {
    analysis_edges<decltype(m)::value>(x, n, along, lines, lo, hi, taps, offset, 0, begin, ca,
                                       ca_along, cd, cd_along);
    analysis_edges<decltype(m)::value>(x, n, along, lines, lo, hi, taps, offset, end, count, ca,
                                       ca_along, cd, cd_along);
  });
  std::int64_t done = 0;
  // An empty interior skips the dispatch; done then stays 0 and the scalar call below has no
  // outputs to form.
  if (end > begin)
    done = simd::widest(done, [&](auto use) {
      using S = typename simd::lanes_of<T, typename decltype(use)::type>::type;
      return detail::DwtSideBySide<S, T>::analysis(x, along, lo, hi, taps, offset, ca, ca_along, cd,
                                                   cd_along, begin, end, lines);
    });
  analysis_interior(x, along, done, lines, lo, hi, taps, offset, begin, end, ca, ca_along, cd,
                    cd_along);
}

// Outputs t in [from, to) of lines [first, lines); `wrap` takes upsampled indices modulo 2m.
template <bool Wrap, class T>
void synthesis_scalar(const T* ca, const T* cd, std::int64_t m, std::int64_t along,
                      std::int64_t first, std::int64_t lines, const T* lo, const T* hi, int taps,
                      std::int64_t offset, std::int64_t from, std::int64_t to, T* y,
                      std::int64_t y_along) {
  for (std::int64_t b = first; b < lines; ++b)
    for (std::int64_t t = from; t < to; ++t) {
      const std::int64_t top = t + offset;
      T a = T(0), d = T(0);
      // Coefficients sit at even upsampled positions, so just the taps of top's parity count: top
      // = 5 takes k = 1, 3, 5 and coefficients 2, 1, 0. The mask gives 1 for top = -1 too, where %
      // would give -1 and index before the filter.
      for (int k = static_cast<int>(top & 1); k < taps; k += 2) {
        // With taps = 8, m = 4 and t = 0, top is 3: positions 2, 0, -2, -4 wrap to 2, 0, 6, 4,
        // which are coefficients 1, 0, 3, 2. As 2m is even, the halving stays exact.
        const std::int64_t c =
            (Wrap ? dwt_detail::floor_mod(top - k, 2 * m) / 2 : (top - k) / 2) * along + b;
        if (ca != nullptr) a += lo[k] * ca[c];
        if (cd != nullptr) d += hi[k] * cd[c];
      }
      y[t * y_along + b] = ca != nullptr && cd != nullptr ? a + d : ca != nullptr ? a : d;
    }
}

template <class T>
void synthesis(const T* ca, const T* cd, std::int64_t m, std::int64_t along, std::int64_t lines,
               const T* lo, const T* hi, int taps, dwt_mode mode, T* y, std::int64_t y_along) {
  assert(m >= 1 && taps >= 1 && lines >= 0);
  const std::int64_t count = dwt_synthesis_length(m, taps, mode);
  assert(count >= 1);
  // This has to return before the vector kernel, which takes cd as present whenever ca is null.
  if (ca == nullptr && cd == nullptr) {
    for (std::int64_t t = 0; t < count; ++t)
      for (std::int64_t b = 0; b < lines; ++b) y[t * y_along + b] = T(0);
    return;
  }
  // Outside periodization the last tap used at t = 0 lands on position 0, so no output wraps at
  // the left and the whole line goes through the interior.
  std::int64_t offset = taps - 2, begin = 0, end = count;
  if (mode == dwt_mode::periodization) {
    offset = taps / 2 - 1;
    // taps = 8 gives offset 3 and begin 4: output 4 has top = 7, and its last tap lands on
    // position 0.
    begin = dwt_detail::clamp(taps - 1 - offset, 0, count);
    // From t = 2m - offset on, top reaches 2m, past the last coefficient: with m = 10 and offset 3
    // the outputs from 17 on wrap.
    end = dwt_detail::clamp(2 * m - offset, begin, count);
    synthesis_scalar<true>(ca, cd, m, along, 0, lines, lo, hi, taps, offset, 0, begin, y, y_along);
    synthesis_scalar<true>(ca, cd, m, along, 0, lines, lo, hi, taps, offset, end, count, y,
                           y_along);
  }
  std::int64_t done = 0;
  if (end > begin)
    done = simd::widest(done, [&](auto use) {
      using S = typename simd::lanes_of<T, typename decltype(use)::type>::type;
      return detail::DwtSideBySide<S, T>::synthesis(ca, cd, along, lo, hi, taps, offset, y, y_along,
                                                    begin, end, lines);
    });
  synthesis_scalar<false>(ca, cd, m, along, done, lines, lo, hi, taps, offset, begin, end, y,
                          y_along);
}

}  // namespace

void dwt_analysis_side_by_side(const double* x, std::int64_t n, std::int64_t along,
                               std::int64_t lines, const double* lo, const double* hi, int taps,
                               dwt_mode mode, double* ca, std::int64_t ca_along, double* cd,
                               std::int64_t cd_along) {
  analysis(x, n, along, lines, lo, hi, taps, mode, ca, ca_along, cd, cd_along);
}
void dwt_analysis_side_by_side(const float* x, std::int64_t n, std::int64_t along,
                               std::int64_t lines, const float* lo, const float* hi, int taps,
                               dwt_mode mode, float* ca, std::int64_t ca_along, float* cd,
                               std::int64_t cd_along) {
  analysis(x, n, along, lines, lo, hi, taps, mode, ca, ca_along, cd, cd_along);
}
// Either channel may be null and its sum is then left out; with both null y is filled with zeros.
void dwt_synthesis_side_by_side(const double* ca, const double* cd, std::int64_t m,
                                std::int64_t along, std::int64_t lines, const double* lo,
                                const double* hi, int taps, dwt_mode mode, double* y,
                                std::int64_t y_along) {
  synthesis(ca, cd, m, along, lines, lo, hi, taps, mode, y, y_along);
}
void dwt_synthesis_side_by_side(const float* ca, const float* cd, std::int64_t m,
                                std::int64_t along, std::int64_t lines, const float* lo,
                                const float* hi, int taps, dwt_mode mode, float* y,
                                std::int64_t y_along) {
  synthesis(ca, cd, m, along, lines, lo, hi, taps, mode, y, y_along);
}

}  // namespace sigmex
