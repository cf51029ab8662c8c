// Internal to the filter bank: the wrap-free interior loops at the width of the vector
// wrapper S (see simd/lanes.h). Each handles whole blocks from `begin` and returns where it
// stopped; the scalar loop finishes the rest. Every output is the same sum, in the same order,
// on every path: each lane is one output, its taps added one at a time in ascending order.
// interior_lanes.h holds the one definition; each instruction set instantiates it in its file.
#ifndef SIGMEX_CORE_FILTERS_INTERIOR_H
#define SIGMEX_CORE_FILTERS_INTERIOR_H

#include "../simd/target.h"

namespace sigmex::detail {

template <class S>
struct FilterLoops {
  // y[i] = sum_k h[k] x[2i + k] for i in [begin, end).
  SIGMEX_LOOP_ALIGN SIGMEX_RELOAD_LOADS static int decimate_coarse(const double* x, const double* h,
                                                                   int L, double* y, int begin,
                                                                   int end);
  // y[i] = sum_k g[k] x[2i + 1 - k] for i in [begin, end).
  SIGMEX_LOOP_ALIGN SIGMEX_RELOAD_LOADS static int decimate_detail(const double* x, const double* g,
                                                                   int L, double* y, int begin,
                                                                   int end);
  // decimate_coarse's c[i] and decimate_detail's d[i] together, from one pass over x (2 half
  // values), for i from begin to at most end (wrap-free outputs of both); returns where it
  // stopped. Only at AVX-512's width, from begin >= 16, for the even filter lengths up to 20
  // it has forms for; returns begin for the others. stream_detail: d + begin lies on a 64-byte
  // boundary, and d is written past the caches.
  SIGMEX_LOOP_ALIGN static int decimate_pair(const double* x, int half, const double* h,
                                             const double* g, int L, double* c, double* d,
                                             int begin, int end, bool stream_detail);
  // y[2i], y[2i + 1] of expand_coarse for i in [begin, end).
  SIGMEX_LOOP_ALIGN static int expand_coarse(const double* x, const double* h, int L, double* y,
                                             int begin, int end);
  // y[2i], y[2i + 1] of expand_detail for i in [begin, end).
  SIGMEX_LOOP_ALIGN static int expand_detail(const double* x, const double* g, int L, double* y,
                                             int begin, int end);
  // y[2i], y[2i + 1] of expand_join for i in [begin, end). At AVX-512's width only the filter
  // lengths it keeps in registers; returns begin for the others.
  SIGMEX_LOOP_ALIGN static int expand_join(const double* c, const double* d, const double* h,
                                           const double* g, int L, double* y, int begin, int end);
};

}  // namespace sigmex::detail

#endif
