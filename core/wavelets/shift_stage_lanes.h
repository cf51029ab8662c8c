// The shift stage's vector loop (shift_stage.h), written once for every vector width S.
// Included only by the files that instantiate it, inside their target region.
#ifndef SIGMEX_CORE_WAVELETS_SHIFT_STAGE_LANES_H
#define SIGMEX_CORE_WAVELETS_SHIFT_STAGE_LANES_H

#include <utility>

#include "../simd/lanes.h"
#include "shift_stage.h"

namespace sigmex::detail {

// The AVX-512 loop hands the filter lengths it has no form for to AVX2's, compiled in its own
// file for its own instruction set.
#if SIGMEX_SIMD_X86
extern template struct ShiftStage<simd::Avx2>;
#endif

// B vectors of positions from i: u and v of each, then their even and odd positions stored.
template <class S, int B>
SIGMEX_FORCE_INLINE void stage_block(const double* z, const double* g, const double* h, int L,
                                     const StageOutputs& out, int i) {
  using V = typename S::V;
  constexpr int n = S::lanes;
  V u[B], v[B];
  for (int t = 0; t < B; ++t) u[t] = v[t] = S::set(0.0);
  const double* zu = z + i - 1;
  const double* zv = z + i;
  for (int k = 0; k < L; ++k) {
    const V hk = S::set(h[k]), gk = S::set(g[k]);
    for (int t = 0; t < B; ++t) u[t] = u[t] + hk * S::load(zu + k + t * n);
    for (int t = 0; t < B; ++t) v[t] = v[t] + gk * S::load(zv - k + t * n);
  }
  const int j = i / 2;
  for (int t = 0; t < B; t += 2) {
    V even, odd;
    S::deinterleave(u[t], u[t + 1], even, odd);
    S::store(out.coarse_delayed + j + t * n / 2, even);
    S::store(out.coarse + j + t * n / 2, odd);
    S::deinterleave(v[t], v[t + 1], even, odd);
    S::store(out.detail_delayed + j + t * n / 2, even);
    S::store(out.detail + j + t * n / 2, odd);
  }
}

namespace shift_lanes {
constexpr int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Tuning constant: vectors of positions a window block computes (even). shift_analysis at
// n = 2^19 with 11 stages and 8 taps (AMD EPYC) took 3.1-3.2 ms with 4, 3.2-3.4 with 2 and
// 3.35-3.5 with 6.
constexpr int kWindowVectors = 4;

// The whole vectors a window block loads for L taps: from z + i + first * n, count of them.
// The sums read z[i - (L - 1)] (v at i) to z[i + B n - 1 + L - 2] (u at i + B n - 1).
template <class S, int L>
struct WindowSpan {
  static constexpr int first = floor_div(-(L - 1), S::lanes);
  static constexpr int count = floor_div(kWindowVectors * S::lanes + L - 3, S::lanes) - first + 1;
};

// The vector z[i + O], z[i + O + 1], ... out of the whole vectors a[t] = z + i + (first + t) n.
template <class S, int first, int O>
SIGMEX_FORCE_INLINE typename S::V window(const typename S::V* a) {
  constexpr int q = floor_div(O, S::lanes), r = O - q * S::lanes;
  if constexpr (r == 0)
    return a[q - first];
  else
    return S::template shift_in<r>(a[q - first], a[q - first + 1]);
}

// Vectors T and T + 1 of a window block's positions: u and v of each, their even and odd
// positions stored from j (half the block's first position); with Stream the details past the
// caches.
template <class S, int L, bool Stream, int T, int... K>
SIGMEX_FORCE_INLINE void window_pair(const typename S::V* a, const typename S::V* hv,
                                     const typename S::V* gv, const StageOutputs& out, int j,
                                     std::integer_sequence<int, K...>) {
  using V = typename S::V;
  constexpr int n = S::lanes, first = WindowSpan<S, L>::first;
  V u0 = S::set(0.0), u1 = u0, v0 = u0, v1 = u0;
  ((u0 = u0 + hv[K] * window<S, first, T * n + K - 1>(a)), ...);
  ((u1 = u1 + hv[K] * window<S, first, (T + 1) * n + K - 1>(a)), ...);
  ((v0 = v0 + gv[K] * window<S, first, T * n - K>(a)), ...);
  ((v1 = v1 + gv[K] * window<S, first, (T + 1) * n - K>(a)), ...);
  const int at = j + T * n / 2;
  V even, odd;
  S::deinterleave(u0, u1, even, odd);
  S::store(out.coarse_delayed + at, even);
  S::store(out.coarse + at, odd);
  S::deinterleave(v0, v1, even, odd);
  if constexpr (Stream) {
    S::stream(out.detail_delayed + at, even);
    S::stream(out.detail + at, odd);
  } else {
    S::store(out.detail_delayed + at, even);
    S::store(out.detail + at, odd);
  }
}

// stage_block<S, B> for a filter length known at compile time: every tap's samples are lane
// shifts of a few whole vectors instead of a load each (an unaligned load of a whole AVX-512
// vector reads two cache lines). A stage with 8 taps over blocks in cache (AMD EPYC) took 0.48
// of the time of AVX2's loop this way, where AVX-512 with a load per tap took 0.82 and
// shift_analysis at n = 2^19 with 11 stages ran no faster; a Xeon ran that loop 5 to 15%
// slower than AVX2's.
template <class S, int L, bool Stream, int... T>
SIGMEX_FORCE_INLINE void window_block(const double* z, const typename S::V* hv,
                                      const typename S::V* gv, const StageOutputs& out, int i,
                                      std::integer_sequence<int, T...>) {
  using V = typename S::V;
  using Span = WindowSpan<S, L>;
  constexpr int n = S::lanes, first = Span::first;
  V a[Span::count];
  for (int t = 0; t < Span::count; ++t) a[t] = S::load(z + i + (first + t) * n);
  (window_pair<S, L, Stream, 2 * T>(a, hv, gv, out, i / 2, std::make_integer_sequence<int, L>{}),
   ...);
}

// Window blocks from i to `end` while the whole vectors end by z[m - 1]; returns where it
// stopped.
template <class S, int L>
int window_sums(const double* z, int m, const double* g, const double* h, const StageOutputs& out,
                int i, int end) {
  using V = typename S::V;
  using Span = WindowSpan<S, L>;
  constexpr int n = S::lanes, b = kWindowVectors;
  V hv[L], gv[L];
  for (int k = 0; k < L; ++k) hv[k] = S::set(h[k]), gv[k] = S::set(g[k]);
  const auto pairs = std::make_integer_sequence<int, b / 2>{};
  auto fits = [&](int at) {
    return at + b * n <= end && at + (Span::first + Span::count) * n <= m;
  };
  if (out.stream_details) {
    for (; fits(i); i += b * n) window_block<S, L, true>(z, hv, gv, out, i, pairs);
    S::stream_fence();
  } else {
    for (; fits(i); i += b * n) window_block<S, L, false>(z, hv, gv, out, i, pairs);
  }
  return i;
}
}  // namespace shift_lanes

// Blocks of four vectors, eight independent sums in flight to hide the latency of the
// additions each sum makes one after another; then one block of two where it fits. At
// AVX-512's width the window blocks above, for the filter lengths listed; the others take
// AVX2's loop.
template <class S>
int ShiftStage<S>::sums(const double* z, [[maybe_unused]] int lo, int m, const double* g,
                        const double* h, int L, const StageOutputs& out, int begin, int end) {
  constexpr int n = S::lanes;
  const int reach = L > 2 ? L - 2 : 0;  // u reads up to z[i + L - 2]
  // Whether a block of b vectors from i ends by `end` and reads nothing past z[m - 1].
  auto fits = [&](int i, int b) { return i + b * n <= end && i + b * n + reach <= m; };
  int i = begin;
#if SIGMEX_SIMD_X86
  if constexpr (n == 8) {
    // Short runs take AVX2's narrower blocks, which leave fewer positions to the scalar loop.
    if (end - begin < 8 * n)
      return ShiftStage<simd::Avx2>::sums(z, lo, m, g, h, L, out, begin, end);
    auto windows = [&](auto taps) {
      constexpr int T = decltype(taps)::value;
      // Blocks of loads up to the first whole vector's place, z + i - (L - 1) rounded down.
      const int from = lo - shift_lanes::WindowSpan<S, T>::first * n;
      for (; i < from && fits(i, 2); i += 2 * n) stage_block<S, 2>(z, g, h, L, out, i);
      if (i >= from) i = shift_lanes::window_sums<S, T>(z, m, g, h, out, i, end);
      for (; fits(i, 2); i += 2 * n) stage_block<S, 2>(z, g, h, L, out, i);
      return i;
    };
    switch (L) {
      case 2: return windows(std::integral_constant<int, 2>{});
      case 4: return windows(std::integral_constant<int, 4>{});
      case 6: return windows(std::integral_constant<int, 6>{});
      case 8: return windows(std::integral_constant<int, 8>{});
      case 10: return windows(std::integral_constant<int, 10>{});
      case 12: return windows(std::integral_constant<int, 12>{});
      case 16: return windows(std::integral_constant<int, 16>{});
      case 20: return windows(std::integral_constant<int, 20>{});
      default: return ShiftStage<simd::Avx2>::sums(z, lo, m, g, h, L, out, begin, end);
    }
  }
#endif
  for (; fits(i, 4); i += 4 * n) stage_block<S, 4>(z, g, h, L, out, i);
  if (fits(i, 2)) {
    stage_block<S, 2>(z, g, h, L, out, i);
    i += 2 * n;
  }
  return i;
}

}  // namespace sigmex::detail

#endif
