// Periodic two-channel filter bank: analysis (filter and keep every second value) and its
// exact transpose (upsample and filter). Sums start from 0 and add taps in ascending order.
// Lengths: n is the signal length (a power of two in every module), taps >= 0 the length of
// the filter, which may exceed n (indices wrap as often as needed). Nothing is validated or
// allocated.
#ifndef SIGMEX_FILTERS_H
#define SIGMEX_FILTERS_H

namespace sigmex {

// g[k] = (-1)^k h[k], k = 0..taps-1.
void mirror_filter(const double* h, double* g, int taps);

// y[i] = sum_k h[k] x[(2i + k) mod n], i < n/2: y holds n/2 values. x and y must not overlap.
void decimate_coarse(const double* x, double* y, int n, const double* h, int taps);

// y[i] = sum_k g[k] x[(2i + 1 - k) mod n], i < n/2. Pass the mirror filter as g.
void decimate_detail(const double* x, double* y, int n, const double* g, int taps);

// decimate_coarse(x, c, n, h, taps) and decimate_detail(x, d, n, g, taps) in one pass over x. From
// 2^16 outputs on, d is written past the caches (for callers whose details are final).
void decimate_pair(const double* x, double* c, double* d, int n, const double* h, const double* g,
                   int taps);

// Transpose of decimate_coarse: writes all 2n values of y from the n values of x.
void expand_coarse(const double* x, double* y, int n, const double* h, int taps);

// Transpose of decimate_detail: writes all 2n values of y from the n values of x.
void expand_detail(const double* x, double* y, int n, const double* g, int taps);

// y[j] = expand_detail(d)[j] + expand_coarse(c)[j], j < 2n, each of the two sums formed exactly
// as those kernels form it: one level of synthesis in a single pass. y must not overlap c or d.
void expand_join(const double* c, const double* d, double* y, int n, const double* h,
                 const double* g, int taps);

}  // namespace sigmex

#endif
