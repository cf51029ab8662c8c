// The vector loops of walsh_hadamard_loops.h, written once for every vector width S. Included
// only by the files that instantiate them, inside their target region and before anything else
// there includes walsh_hadamard_loops.h: the target attaches where a function is first
// declared. A path may replace HadamardRows<S> (how rows of vectors are loaded and stored) with
// its own specialisation before it instantiates HadamardLoops<S>.
#ifndef SIGMEX_CORE_HADAMARD_LANES_H
#define SIGMEX_CORE_HADAMARD_LANES_H

#include "../simd/lanes.h"
#include "walsh_hadamard_loops.h"

namespace sigmex::detail {
namespace hadamard_lanes {

template <class V>
inline void butterfly(V& t, V& u) {
  const V sum = t + u, difference = t - u;
  t = sum;
  u = difference;
}

// The stages 1, 2, ..., R/2 between the R vectors v: v[k] with v[k + h], bit h of k clear.
template <int R, class V>
inline void across(V (&v)[R]) {
#pragma GCC unroll 4
  for (int h = 1; h < R; h *= 2) {
#pragma GCC unroll 16
    for (int k = 0; k < R; ++k)
      if ((k & h) == 0) butterfly(v[k], v[k + h]);
  }
}

// The stages inside a vector, lowest first.
template <class S>
inline typename S::V within(typename S::V v) {
  if constexpr (S::lanes >= 2) v = S::template sum_diff_lanes<1>(v);
  if constexpr (S::lanes >= 4) v = S::template sum_diff_lanes<2>(v);
  if constexpr (S::lanes >= 8) v = S::template sum_diff_lanes<4>(v);
  return v;
}

// The lowest log2(first) stages on the `first` values from x, into v.
template <class S, int F>
inline void first_stages(typename S::V (&v)[F], const double* x) {
#pragma GCC unroll 16
  for (int k = 0; k < F; ++k) v[k] = within<S>(S::load(x + k * S::lanes));
  across(v);
}

// K stages a, 2a, ..., 2^(K-1) a over the 2^K vectors src[k * stride], into v.
template <class S, int K>
inline void group(typename S::V (&v)[1 << K], const double* src, long stride) {
#pragma GCC unroll 16
  for (int k = 0; k < (1 << K); ++k) v[k] = S::load(src + k * stride);
  across(v);
}

// The first stages over blocks of HadamardFirst<S> values from x[begin..end), into y.
template <class S>
inline void first_blocks(double* y, const double* x, long begin, long end) {
  constexpr int F = static_cast<int>(HadamardFirst<S> / S::lanes);
  for (long b = begin; b < end; b += HadamardFirst<S>) {
    typename S::V v[F];
    first_stages<S>(v, x + b);
#pragma GCC unroll 16
    for (int k = 0; k < F; ++k) S::store(y + b + k * S::lanes, v[k]);
  }
}

// K stages on the rows p[k * a + i], in place, for whole vectors from i = from below i = to.
template <class S, int K>
inline void group_rows(double* p, long a, long from, long to) {
  for (long i = from; i + S::lanes <= to; i += S::lanes) {
    typename S::V v[1 << K];
    group<S, K>(v, p + i, a);
#pragma GCC unroll 16
    for (int k = 0; k < (1 << K); ++k) S::store(p + i + k * a, v[k]);
  }
}

}  // namespace hadamard_lanes

// Rows of vectors: the lowest stages from x into y, and K stages on rows of a values in place.
template <class S>
struct HadamardRows {
  SIGMEX_LOOP_ALIGN static void first(double* y, const double* x, long begin, long end,
                                      bool /*join*/) {
    hadamard_lanes::first_blocks<S>(y, x, begin, end);
  }

  // K stages a, 2a, ..., 2^(K-1) a in place over y[begin..end), a >= HadamardFirst<S>.
  template <int K>
  SIGMEX_LOOP_ALIGN static void stage_group(double* y, long a, long begin, long end) {
    for (long b = begin; b < end; b += (1L << K) * a)
      hadamard_lanes::group_rows<S, K>(y + b, a, 0, a);
  }
};

namespace hadamard_lanes {

// Sixteen rows a page (512 values) or more apart would share one set of the first-level cache
// and evict each other before they are stored, so sweeps over such rows take three stages,
// eight rows, instead of four. Measured as the blocks were (walsh_hadamard_loops.h): 256 and
// 1024 gave the same times as 512 within noise.
constexpr long kFourStagesBelow = 512;

// Stages a = from, 2 from, ... below `to` over y[begin..end), as few sweeps as the registers
// allow.
template <class S>
void stages(double* y, long from, long to, long begin, long end) {
  using Rows = HadamardRows<S>;
  int left = 0;
  for (long a = from; a < to; a *= 2) ++left;
  long a = from;
  while (left > 0) {
    const int widest = a < kFourStagesBelow ? 4 : 3;
    const int k = left < widest ? left : widest;
    switch (k) {
      case 1: Rows::template stage_group<1>(y, a, begin, end); break;
      case 2: Rows::template stage_group<2>(y, a, begin, end); break;
      case 3: Rows::template stage_group<3>(y, a, begin, end); break;
      default: Rows::template stage_group<4>(y, a, begin, end); break;
    }
    a <<= k;
    left -= k;
  }
}

}  // namespace hadamard_lanes

template <class S>
void HadamardLoops<S>::transform(double* y, const double* x, long n) {
  using hadamard_lanes::stages;
  const long middle = n < kHadamardMiddle ? n : kHadamardMiddle;
  const long inner = middle < kHadamardInner ? middle : kHadamardInner;
  const long outer = n / 8 > middle ? n / 8 : n;
  for (long o = 0; o < n; o += outer) {
    for (long m = o; m < o + outer; m += middle) {
      for (long b = m; b < m + middle; b += inner) {
        HadamardRows<S>::first(y, x, b, b + inner, n > kHadamardMiddle);
        stages<S>(y, HadamardFirst<S>, inner, b, b + inner);
      }
      stages<S>(y, inner, middle, m, m + middle);
    }
    stages<S>(y, middle, outer, o, o + outer);
  }
  stages<S>(y, outer, n, 0, n);
}

}  // namespace sigmex::detail

#endif
