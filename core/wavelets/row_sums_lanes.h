// The loop of row_sums.h, written once for every vector width S. Included only by the files
// that instantiate it, inside their target region.
#ifndef SIGMEX_CORE_WAVELETS_ROW_SUMS_LANES_H
#define SIGMEX_CORE_WAVELETS_ROW_SUMS_LANES_H

#include "../simd/lanes.h"
#include "row_sums.h"

namespace sigmex::detail {

// Each lane is one signal and adds its products in tap order, as the one-signal loops do.
template <class S>
int RowSums<S>::weighted(double* out, int width, const double* const* rows, const double* w,
                         int taps) {
  using V = typename S::V;
  constexpr int L = S::lanes;
  int t = 0;
  for (; t + 4 * L <= width; t += 4 * L) {
    V a0 = S::set(0.0), a1 = a0, a2 = a0, a3 = a0;
    for (int k = 0; k < taps; ++k) {
      const V c = S::set(w[k]);
      const double* r = rows[k] + t;
      a0 = a0 + c * S::load(r);
      a1 = a1 + c * S::load(r + L);
      a2 = a2 + c * S::load(r + 2 * L);
      a3 = a3 + c * S::load(r + 3 * L);
    }
    S::store(out + t, a0);
    S::store(out + t + L, a1);
    S::store(out + t + 2 * L, a2);
    S::store(out + t + 3 * L, a3);
  }
  for (; t + L <= width; t += L) {
    V a = S::set(0.0);
    for (int k = 0; k < taps; ++k) a = a + S::set(w[k]) * S::load(rows[k] + t);
    S::store(out + t, a);
  }
  return t;
}

}  // namespace sigmex::detail

#endif
