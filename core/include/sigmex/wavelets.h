// Wavelet transforms built on the periodic filter bank.
#ifndef SIGMEX_WAVELETS_H
#define SIGMEX_WAVELETS_H

namespace sigmex {

// Forward periodized transform of one signal of n = 2^J values, in place, down to coarse
// level L (L <= 0 acts as 0, L >= J leaves q unchanged). Layout: 2^L coarse values,
// then the details of levels L..J-1. s: n values of scratch. g = mirror_filter(h).
void periodic_analysis(double* q, int n, int J, int L, const double* h, const double* g, int Lh,
                       double* s);

// Inverse of periodic_analysis for 0 <= L <= J: rebuilds x from the coefficients w.
// a, b: 2^J values of scratch each. w and x must not overlap.
void periodic_synthesis(const double* w, double* x, int J, int L, const double* h,
                        const double* g, int Lh, double* a, double* b);

}  // namespace sigmex

#endif
