// Internal to the filter bank of dwt.h: the line as the kernels read it, each mode's value of
// the extended line, and the integer steps the edge regions share.
#ifndef SIGMEX_CORE_DWT_EXTENSION_H
#define SIGMEX_CORE_DWT_EXTENSION_H

#include <cstdint>

#include "../simd/target.h"
#include "sigmex/dwt.h"

namespace sigmex::dwt_detail {

// Rounded towards minus infinity, p > 0.
inline std::int64_t floor_div(std::int64_t a, std::int64_t p) {
  const std::int64_t q = a / p;
  return (a % p != 0 && a < 0) ? q - 1 : q;
}
// The edges ask mostly for indices within a period of the line: those skip the division.
inline std::int64_t floor_mod(std::int64_t a, std::int64_t p) {
  if (a >= 0 && a < p) return a;
  if (a < 0 && a >= -p) return a + p;
  return a - floor_div(a, p) * p;
}
inline std::int64_t ceil_div(std::int64_t a, std::int64_t p) { return -floor_div(-a, p); }

inline std::int64_t clamp(std::int64_t v, std::int64_t low, std::int64_t high) {
  return v < low ? low : v > high ? high : v;
}

template <class T>
struct Line {
  const T* x;
  std::int64_t n;
  std::int64_t stride;
  T at(std::int64_t i) const { return x[i * stride]; }
};

// x~[i] for any i, as dwt.h defines it for mode M. Inline: called out of line, per sample, it
// was a tenth of a short line's time.
template <dwt_mode M, class T>
SIGMEX_FORCE_INLINE T extended(const Line<T>& line, std::int64_t i) {
  const std::int64_t n = line.n;
  if (i >= 0 && i < n) return line.at(i);
  if constexpr (M == dwt_mode::zero) {
    return T(0);
  } else if constexpr (M == dwt_mode::constant) {
    return i < 0 ? line.at(0) : line.at(n - 1);
  } else if constexpr (M == dwt_mode::smooth) {
    if (n == 1) return line.at(0);
    if (i < 0) return line.at(0) + static_cast<T>(-i) * (line.at(0) - line.at(1));
    return line.at(n - 1) + static_cast<T>(i - n + 1) * (line.at(n - 1) - line.at(n - 2));
  } else if constexpr (M == dwt_mode::periodic) {
    return line.at(floor_mod(i, n));
  } else if constexpr (M == dwt_mode::symmetric || M == dwt_mode::antisymmetric) {
    const std::int64_t p = floor_mod(i, 2 * n);
    if (p < n) return line.at(p);
    return M == dwt_mode::symmetric ? line.at(2 * n - 1 - p) : -line.at(2 * n - 1 - p);
  } else if constexpr (M == dwt_mode::reflect) {
    const std::int64_t period = 2 * n - 2, p = floor_mod(i, period);
    return p < n ? line.at(p) : line.at(period - p);
  } else if constexpr (M == dwt_mode::antireflect) {
    const std::int64_t period = 2 * n - 2, q = floor_div(i, period), r = i - q * period;
    const T b = r < n ? line.at(r) : T(2) * line.at(n - 1) - line.at(period - r);
    return b + static_cast<T>(2 * q) * (line.at(n - 1) - line.at(0));
  } else {  // periodization: the odd line's appended copy of its last sample, then the period
    const std::int64_t p = floor_mod(i, n + n % 2);
    return p < n ? line.at(p) : line.at(n - 1);
  }
}

// Calls body(Mode<M>{}) for the mode given, so the edge loops learn the mode once per call
// rather than testing it at every sample.
template <dwt_mode M>
struct Mode {
  static constexpr dwt_mode value = M;
};

template <class Body>
void with_mode(dwt_mode mode, Body body) {
  switch (mode) {
    case dwt_mode::zero: body(Mode<dwt_mode::zero>{}); break;
    case dwt_mode::constant: body(Mode<dwt_mode::constant>{}); break;
    case dwt_mode::symmetric: body(Mode<dwt_mode::symmetric>{}); break;
    case dwt_mode::reflect: body(Mode<dwt_mode::reflect>{}); break;
    case dwt_mode::periodic: body(Mode<dwt_mode::periodic>{}); break;
    case dwt_mode::smooth: body(Mode<dwt_mode::smooth>{}); break;
    case dwt_mode::antisymmetric: body(Mode<dwt_mode::antisymmetric>{}); break;
    case dwt_mode::antireflect: body(Mode<dwt_mode::antireflect>{}); break;
    case dwt_mode::periodization: body(Mode<dwt_mode::periodization>{}); break;
  }
}

// Debug checks: [a, a + na) and [b, b + nb) share no value.
template <class T>
bool disjoint(const T* a, std::int64_t na, const T* b, std::int64_t nb) {
  const auto pa = reinterpret_cast<std::uintptr_t>(a);
  const auto pb = reinterpret_cast<std::uintptr_t>(b);
  const auto bytes = [](std::int64_t count) {
    return static_cast<std::uintptr_t>(count) * sizeof(T);
  };
  return pa + bytes(na) <= pb || pb + bytes(nb) <= pa;
}

}  // namespace sigmex::dwt_detail

#endif
