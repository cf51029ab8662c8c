// Internal to the core: AVX2 column loops of the periodic differences. Each returns the first
// row it left to the scalar loop.
#ifndef SIGMEX_CORE_TV_DIFFERENCES_AVX2_H
#define SIGMEX_CORE_TV_DIFFERENCES_AVX2_H

namespace sigmex::detail {
// c1[i] = next[i] - col[i] and c2[i] = col[i + 1] - col[i] for rows i from 0 while i + 1 < m.
int gradient_column_avx2(const double* col, const double* next, int m, double* c1, double* c2);
// The divergence of rows 1.. of one column; q1, q3 are the left neighbours' columns.
int divergence_column_avx2(const double* q1, const double* q3, const double* p1, const double* p2,
                           const double* p3, const double* p4, int m, double s, double* out);
}  // namespace sigmex::detail

#endif
