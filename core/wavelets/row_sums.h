// Internal to the core: weighted sums of whole rows, the one vector loop of the side-by-side
// wavelet transforms, at the width of the vector wrapper S (see simd/lanes.h). row_sums_lanes.h
// holds the one definition; each instruction set instantiates it in its own file.
#ifndef SIGMEX_CORE_WAVELETS_ROW_SUMS_H
#define SIGMEX_CORE_WAVELETS_ROW_SUMS_H

namespace sigmex::detail {
template <class S>
struct RowSums {
  // out[t] = (((0 + w[0] * rows[0][t]) + w[1] * rows[1][t]) + ...) over the `taps` rows, for
  // the leading t below `width` that fill whole vectors; returns how many it did.
  static int weighted(double* out, int width, const double* const* rows, const double* w, int taps);
};
}  // namespace sigmex::detail

#endif
