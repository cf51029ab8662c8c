// Internal to the core: one stage of the shift table, the one vector loop of shift_analysis, at
// the width of the vector wrapper S (see simd/lanes.h). A stage decimates a block z and z
// delayed by one with both filters; together those are the undecimated sums
//   u[i] = sum_k h[k] z[i + k - 1],  v[i] = sum_k g[k] z[i - k]   (indices mod m),
// u at odd i the coarse values of z, at even i those of the delayed z; v likewise the details.
// Computed that way every tap is a plain load shared by a whole vector of outputs, each sum still
// from +0 in ascending k as decimate_coarse and decimate_detail form it. shift_stage_lanes.h
// holds the one definition, instantiated for AVX2, AVX-512 and NEON.
#ifndef SIGMEX_CORE_WAVELETS_SHIFT_STAGE_H
#define SIGMEX_CORE_WAVELETS_SHIFT_STAGE_H

namespace sigmex::detail {

// Where a stage's four outputs go: u[2j + 1] to coarse[j], u[2j] to coarse_delayed[j], v[2j + 1]
// to detail[j], v[2j] to detail_delayed[j].
struct StageOutputs {
  double* coarse;
  double* coarse_delayed;
  double* detail;
  double* detail_delayed;
  // The details may be written past the caches by the AVX-512 loop, whose window blocks store
  // them from 64-byte boundaries (detail + begin / 2 on one, detail_delayed as far past it as
  // a whole number of vectors).
  bool stream_details = false;
};

template <class S>
struct ShiftStage {
  // u and v for i from `begin` (even, at least lo + 1 and lo + L - 1) to `end` in whole blocks that
  // read only z[lo] (lo <= 0) to z[m - 1], so that none wraps. Returns where it stopped.
  static int sums(const double* z, int lo, int m, const double* g, const double* h, int L,
                  const StageOutputs& out, int begin, int end);
};

}  // namespace sigmex::detail

#endif
