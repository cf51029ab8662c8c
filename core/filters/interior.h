// Internal to the filter bank: the wrap-free interior loops, one set per instruction set.
// Each SIMD loop handles whole blocks from `begin` and returns where it stopped; the scalar
// loop finishes the rest. Every output is the same sum, in the same order, on every path.
#ifndef SIGMEX_CORE_FILTERS_INTERIOR_H
#define SIGMEX_CORE_FILTERS_INTERIOR_H

namespace sigmex::detail {

// y[i] = sum_k h[k] x[2i + k] for i in [begin, end).
int decimate_coarse_avx2(const double* x, const double* h, int L, double* y, int begin, int end);
// y[i] = sum_k g[k] x[2i + 1 - k] for i in [begin, end).
int decimate_detail_avx2(const double* x, const double* g, int L, double* y, int begin, int end);
// y[2i], y[2i + 1] of expand_coarse for i in [begin, end).
int expand_coarse_avx2(const double* x, const double* h, int L, double* y, int begin, int end);
// y[2i], y[2i + 1] of expand_detail for i in [begin, end).
int expand_detail_avx2(const double* x, const double* g, int L, double* y, int begin, int end);
// y[2i], y[2i + 1] of expand_join for i in [begin, end).
int expand_join_avx2(const double* c, const double* d, const double* h, const double* g, int L,
                     double* y, int begin, int end);
// The same for the filter lengths it is specialised for; returns begin for the others.
int expand_join_avx512(const double* c, const double* d, const double* h, const double* g, int L,
                       double* y, int begin, int end);

}  // namespace sigmex::detail

#endif
