// One level of the stationary transform: outputs whose taps all read inside the line (the
// interior: vector loops, then a plain loop) and the rest, near either end, whose reads wrap
// around the period.
#include <cassert>
#include <cstdint>

#include "../boundary/boundary.h"
#include "../dwt/extension.h"
#include "../dwt/float_lanes.h"
#include "loops.h"
#include "sigmex/swt.h"

namespace sigmex {
namespace {
using boundary::floor_mod;

// A level's details are written past the caches on lines of this many bytes and more: nothing
// of the transform reads them again, and stored through the caches every line of them is
// first read in and pushes out the approximation the next level reads (swt of 2^19 values
// to 11 levels, AMD EPYC: 0.85 of the time; its approximations streamed too, 1.3).
constexpr std::int64_t kStreamBytes = std::int64_t{1} << 19;

// How many values of T from v reach a 64-byte boundary (0 for a v not aligned to T).
template <class T>
std::int64_t values_to_boundary(const T* v) {
  const auto at = reinterpret_cast<std::uintptr_t>(v);
  if (at % sizeof(T) != 0) return 0;
  return static_cast<std::int64_t>((64 - at % 64) % 64 / sizeof(T));
}

template <class T>
bool on_boundary(const T* v) {
  return reinterpret_cast<std::uintptr_t>(v) % 64 == 0;
}

// The outputs p whose reads p + offset - k step, k < taps, all lie in [0, n): [begin, end).
struct Interior {
  std::int64_t begin, end;
};

Interior interior_of(std::int64_t n, int taps, std::int64_t offset, std::int64_t step) {
  const std::int64_t reach = static_cast<std::int64_t>(taps - 1) * step;
  const std::int64_t begin = dwt_detail::clamp(reach - offset, 0, n);
  const std::int64_t end = dwt_detail::clamp(n - offset, begin, n);
  return {begin, end};
}

// Each output reads x[(p + offset - k step) mod n]; Wrap says whether the index needs the mod.
template <bool Wrap, class T>
void analysis_outputs(const T* x, std::int64_t n, const T* lo, const T* hi, int taps,
                      std::int64_t offset, std::int64_t step, std::int64_t from, std::int64_t to,
                      T* ca, T* cd) {
  for (std::int64_t p = from; p < to; ++p) {
    T a = T(0), d = T(0);
    for (int k = 0; k < taps; ++k) {
      const std::int64_t i = p + offset - k * step;
      const T v = x[Wrap ? floor_mod(i, n) : i];
      a += lo[k] * v;
      d += hi[k] * v;
    }
    ca[p] = a;
    cd[p] = d;
  }
}

template <class T>
void analysis(const T* x, std::int64_t n, const T* lo, const T* hi, int taps, int level, T* ca,
              T* cd) {
  assert(n >= 1 && taps >= 1 && level >= 1 && level <= 62);
  assert(dwt_detail::disjoint(ca, n, cd, n) && dwt_detail::disjoint(x, n, ca, n) &&
         dwt_detail::disjoint(x, n, cd, n));
  const std::int64_t step = std::int64_t{1} << (level - 1);
  const std::int64_t offset = floor_mod(taps * step / 2, n);
  const Interior in = interior_of(n, taps, offset, step);
  analysis_outputs<true>(x, n, lo, hi, taps, offset, step, 0, in.begin, ca, cd);
  std::int64_t p = in.begin;
  if (in.end - in.begin >= 32) {
    // The vector loop starts where ca lies on a 64-byte boundary: from level 4 on its reads
    // then do too (where x is aligned as ca is, as in one block of levels).
    const std::int64_t lead = values_to_boundary(ca + p);
    analysis_outputs<false>(x, n, lo, hi, taps, offset, step, p, p + lead, ca, cd);
    p += lead;
    const bool stream = n * std::int64_t{sizeof(T)} >= kStreamBytes && on_boundary(cd + p);
    p = simd::widest(p, [&](auto use) {
      using S = typename simd::lanes_of<T, typename decltype(use)::type>::type;
      return detail::SwtLoops<S, T>::analysis(x, lo, hi, taps, offset, step, ca, cd, p, in.end,
                                              stream);
    });
  }
  analysis_outputs<false>(x, n, lo, hi, taps, offset, step, p, in.end, ca, cd);
  analysis_outputs<true>(x, n, lo, hi, taps, offset, step, in.end, n, ca, cd);
}

// One channel's sum over the taps of one parity.
template <bool Wrap, class T>
T parity_sum(const T* c, std::int64_t n, const T* f, int taps, int first, std::int64_t top,
             std::int64_t step) {
  T s = T(0);
  for (int k = first; k < taps; k += 2) {
    const std::int64_t i = top - k * step;
    s += f[k] * c[Wrap ? floor_mod(i, n) : i];
  }
  return s;
}

// Which channels are given: each present channel's sum is formed, the rec_lo sum first.
template <int C, bool Wrap, class T>
void synthesis_outputs(const T* ca, const T* cd, std::int64_t n, const T* lo, const T* hi, int taps,
                       std::int64_t offset, std::int64_t step, std::int64_t from, std::int64_t to,
                       T* y) {
  for (std::int64_t p = from; p < to; ++p) {
    const std::int64_t top = p + offset;
    T half[2];
    for (int parity = 0; parity < 2; ++parity) {
      if constexpr (C == 3)
        half[parity] = parity_sum<Wrap>(ca, n, lo, taps, parity, top, step) +
                       parity_sum<Wrap>(cd, n, hi, taps, parity, top, step);
      else if constexpr (C == 1)
        half[parity] = parity_sum<Wrap>(ca, n, lo, taps, parity, top, step);
      else
        half[parity] = parity_sum<Wrap>(cd, n, hi, taps, parity, top, step);
    }
    y[p] = (half[0] + half[1]) * T(0.5);
  }
}

template <int C, class T>
void synthesis_channels(const T* ca, const T* cd, std::int64_t n, const T* lo, const T* hi,
                        int taps, std::int64_t offset, std::int64_t step, T* y) {
  const Interior in = interior_of(n, taps, offset, step);
  synthesis_outputs<C, true>(ca, cd, n, lo, hi, taps, offset, step, 0, in.begin, y);
  std::int64_t p = in.begin;
  if (in.end - in.begin >= 32)
    p = simd::widest(p, [&](auto use) {
      using S = typename simd::lanes_of<T, typename decltype(use)::type>::type;
      return detail::SwtLoops<S, T>::synthesis(ca, cd, lo, hi, taps, offset, step, y, in.begin,
                                               in.end);
    });
  synthesis_outputs<C, false>(ca, cd, n, lo, hi, taps, offset, step, p, in.end, y);
  synthesis_outputs<C, true>(ca, cd, n, lo, hi, taps, offset, step, in.end, n, y);
}

template <class T>
void synthesis(const T* ca, const T* cd, std::int64_t n, const T* lo, const T* hi, int taps,
               int level, T* y) {
  assert(n >= 1 && taps >= 1 && level >= 1 && level <= 62);
  assert(n % (std::int64_t{1} << level) == 0);
  assert(ca == nullptr || dwt_detail::disjoint(ca, n, y, n));
  assert(cd == nullptr || dwt_detail::disjoint(cd, n, y, n));
  const std::int64_t step = std::int64_t{1} << (level - 1);
  const std::int64_t offset = floor_mod(step * (taps / 2 - 1), n);
  if (ca != nullptr && cd != nullptr)
    synthesis_channels<3>(ca, cd, n, lo, hi, taps, offset, step, y);
  else if (ca != nullptr)
    synthesis_channels<1>(ca, cd, n, lo, hi, taps, offset, step, y);
  else if (cd != nullptr)
    synthesis_channels<2>(ca, cd, n, lo, hi, taps, offset, step, y);
  else
    for (std::int64_t p = 0; p < n; ++p) y[p] = T(0);
}

}  // namespace

void swt_analysis(const double* x, std::int64_t n, const double* lo, const double* hi, int taps,
                  int level, double* ca, double* cd) {
  analysis(x, n, lo, hi, taps, level, ca, cd);
}

void swt_analysis(const float* x, std::int64_t n, const float* lo, const float* hi, int taps,
                  int level, float* ca, float* cd) {
  analysis(x, n, lo, hi, taps, level, ca, cd);
}

void swt_synthesis(const double* ca, const double* cd, std::int64_t n, const double* lo,
                   const double* hi, int taps, int level, double* y) {
  synthesis(ca, cd, n, lo, hi, taps, level, y);
}

void swt_synthesis(const float* ca, const float* cd, std::int64_t n, const float* lo,
                   const float* hi, int taps, int level, float* y) {
  synthesis(ca, cd, n, lo, hi, taps, level, y);
}

}  // namespace sigmex
