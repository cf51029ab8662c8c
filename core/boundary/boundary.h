// Internal to the core: every boundary rule, written once. A kernel whose outputs near a
// line's ends read past them asks here for the samples it reads there: the index of a
// periodically wrapped sample, the value of the extended line x~[i] for each of dwt.h's modes
// (one line or several side by side), and a line's edges extended into a small buffer of the
// kernel's own. The kernels' interiors read their lines in place and see no rule.
#ifndef SIGMEX_CORE_BOUNDARY_BOUNDARY_H
#define SIGMEX_CORE_BOUNDARY_BOUNDARY_H

#include <cstdint>

#include "../simd/target.h"
#include "sigmex/dwt.h"

namespace sigmex::boundary {

// Rounded towards minus infinity, p > 0.
inline std::int64_t floor_div(std::int64_t a, std::int64_t p) {
  const std::int64_t q = a / p;
  return (a % p != 0 && a < 0) ? q - 1 : q;
}
// a mod p in [0, p) for any a: the index of sample a of a line of period p. Two forms of the
// one rule, for two kinds of caller: an edge asks mostly for indices within a period of
// either end, which floor_mod gives without a division; a kernel that wraps each output's
// first tap has it mostly inside the line, and periodic_index tests only that (the second test
// cost the dual filters' 5/3 analysis 4-6%). I: the index type of the caller's lengths.
template <class I>
inline I periodic_index(std::int64_t a, I p) {
  if (a >= 0 && a < p) return static_cast<I>(a);
  const std::int64_t r = a % p;
  return static_cast<I>(r < 0 ? r + p : r);
}
inline std::int64_t floor_mod(std::int64_t a, std::int64_t p) {
  if (a >= 0 && a < p) return a;
  if (a < 0 && a >= -p) return a + p;
  return periodic_index(a, p);
}
inline std::int64_t ceil_div(std::int64_t a, std::int64_t p) { return -floor_div(-a, p); }

// Periodic wrapping, one tap at a time: `idx` walks a line of period n in steps of Dir
// (+1 or -1) and has left [0, n) by at most one period on that side; brought back in place,
// as the walk's loops test it.
template <int Dir, class I>
SIGMEX_FORCE_INLINE void wrap_step(I& idx, I n) {
  static_assert(Dir == 1 || Dir == -1, "a walk of one sample at a time");
  if (Dir > 0 && idx >= n) idx -= n;
  if (Dir < 0 && idx < 0) idx += n;
}

template <class T>
struct Line {
  const T* x;
  std::int64_t n;
  std::int64_t stride;
  T at(std::int64_t i) const { return x[i * stride]; }
};

// v[b] = x~[i] for b < count lines side by side outside the line (i < 0 or i >= n), as
// dwt.h defines it for mode M: row(p) points at sample p of the first line, the others
// following it. The index arithmetic once for all lines, then the same operations on each
// line's values, so one line (count 1) and many agree bit for bit.
template <dwt_mode M, class T, class Row>
SIGMEX_FORCE_INLINE void extended_outside(Row row, std::int64_t n, std::int64_t i,
                                          std::int64_t count, T* v) {
  const auto copy = [&](std::int64_t p) {
    const T* r = row(p);
    for (std::int64_t b = 0; b < count; ++b) v[b] = r[b];
  };
  if constexpr (M == dwt_mode::zero) {
    for (std::int64_t b = 0; b < count; ++b) v[b] = T(0);
  } else if constexpr (M == dwt_mode::constant) {
    copy(i < 0 ? 0 : n - 1);
  } else if constexpr (M == dwt_mode::smooth) {
    if (n == 1) {
      copy(0);
      return;
    }
    const T* e = i < 0 ? row(0) : row(n - 1);
    const T* f = i < 0 ? row(1) : row(n - 2);
    const T s = i < 0 ? static_cast<T>(-i) : static_cast<T>(i - n + 1);
    for (std::int64_t b = 0; b < count; ++b) v[b] = e[b] + s * (e[b] - f[b]);
  } else if constexpr (M == dwt_mode::periodic) {
    copy(floor_mod(i, n));
  } else if constexpr (M == dwt_mode::symmetric || M == dwt_mode::antisymmetric) {
    const std::int64_t p = floor_mod(i, 2 * n);
    if (p < n) {
      copy(p);
    } else if constexpr (M == dwt_mode::symmetric) {
      copy(2 * n - 1 - p);
    } else {
      const T* r = row(2 * n - 1 - p);
      for (std::int64_t b = 0; b < count; ++b) v[b] = -r[b];
    }
  } else if constexpr (M == dwt_mode::reflect) {
    const std::int64_t period = 2 * n - 2, p = floor_mod(i, period);
    copy(p < n ? p : period - p);
  } else if constexpr (M == dwt_mode::antireflect) {
    const std::int64_t period = 2 * n - 2, q = floor_div(i, period), r = i - q * period;
    const T* first = row(0);
    const T* last = row(n - 1);
    const T* at = row(r < n ? r : period - r);
    const T k = static_cast<T>(2 * q);
    if (r < n)
      for (std::int64_t b = 0; b < count; ++b) v[b] = at[b] + k * (last[b] - first[b]);
    else
      for (std::int64_t b = 0; b < count; ++b)
        v[b] = (T(2) * last[b] - at[b]) + k * (last[b] - first[b]);
  } else {  // periodization: the odd line's appended copy of its last sample, then the period
    const std::int64_t p = floor_mod(i, n + n % 2);
    copy(p < n ? p : n - 1);
  }
}

// x~[i] for any i, one line. Inline: called out of line, per sample, it was a tenth of a
// short line's time.
template <dwt_mode M, class T>
SIGMEX_FORCE_INLINE T extended(const Line<T>& line, std::int64_t i) {
  if (i >= 0 && i < line.n) return line.at(i);
  T v;
  extended_outside<M>([&](std::int64_t p) { return line.x + p * line.stride; }, line.n, i, 1, &v);
  return v;
}

// The same for `count` lines side by side, sample p of line b at x[p * along + b].
template <dwt_mode M, class T>
SIGMEX_FORCE_INLINE void extended_across(const T* x, std::int64_t n, std::int64_t along,
                                         std::int64_t i, std::int64_t count, T* v) {
  const auto row = [&](std::int64_t p) { return x + p * along; };
  if (i >= 0 && i < n) {
    const T* r = row(i);
    for (std::int64_t b = 0; b < count; ++b) v[b] = r[b];
    return;
  }
  extended_outside<M>(row, n, i, count, v);
}

// A line's edges extended into a buffer of the kernel's own: copy[j] = x~[low + j] for
// j < count, the samples inside the line copied as they are.
template <dwt_mode M, class T>
SIGMEX_FORCE_INLINE void extend(const Line<T>& line, std::int64_t low, std::int64_t count,
                                T* copy) {
  const std::int64_t end = low + count;
  std::int64_t i = low;
  for (; i < end && i < 0; ++i) copy[i - low] = extended<M>(line, i);
  for (; i < end && i < line.n; ++i) copy[i - low] = line.at(i);
  for (; i < end; ++i) copy[i - low] = extended<M>(line, i);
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

}  // namespace sigmex::boundary

#endif
