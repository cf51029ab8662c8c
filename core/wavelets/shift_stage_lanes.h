// The shift stage's vector loop (shift_stage.h), written once for every vector width S.
// Included only by the files that instantiate it, inside their target region.
#ifndef SIGMEX_CORE_WAVELETS_SHIFT_STAGE_LANES_H
#define SIGMEX_CORE_WAVELETS_SHIFT_STAGE_LANES_H

#include "../simd/lanes.h"
#include "shift_stage.h"

namespace sigmex::detail {

// B vectors of positions from i: u and v of each, then their even and odd positions stored.
template <class S, int B>
inline void stage_block(const double* z, const double* g, const double* h, int L,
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

// Blocks of four vectors, eight independent sums in flight to hide the latency of the
// additions each sum makes one after another; then one block of two where it fits.
template <class S>
int ShiftStage<S>::sums(const double* z, int m, const double* g, const double* h, int L,
                        const StageOutputs& out, int begin) {
  constexpr int n = S::lanes;
  const int reach = L > 2 ? L - 2 : 0;  // u reads up to z[i + L - 2]
  int i = begin;
  for (; i + 4 * n + reach <= m; i += 4 * n) stage_block<S, 4>(z, g, h, L, out, i);
  if (i + 2 * n + reach <= m) {
    stage_block<S, 2>(z, g, h, L, out, i);
    i += 2 * n;
  }
  return i;
}

}  // namespace sigmex::detail

#endif
