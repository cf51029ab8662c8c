/*
 * Splits and rejoins c signals of n values, stored one after another, with filters h and g whose
 * lengths may differ. Analysis leaves each signal as its coarse values followed by details from
 * coarsest to finest; synthesis reads that layout and doubles the coarse part level by level.
 */
#include <algorithm>
#include <cstddef>

#include "sigmex/dual_filters.h"

namespace sigmex {

void dual_analysis(const double* x, double* w, int c, int n, int J, int L, const double* h,
                   const double* g, int Lh, int Lg, double* s) {
  std::copy_n(x, static_cast<std::ptrdiff_t>(n) * c, w);
  if (L > J - 1) return;
  // Levels below 0 would only split blocks of one value, which changes nothing.
  const int coarse = std::max(L, 0);
  for (int j = 0; j < c; ++j) {
    double* q = w + static_cast<std::ptrdiff_t>(j) * n;
    int m = n;
    for (int level = J; level > coarse; --level) {
      // The split overwrites its input, so it reads a copy.
      std::copy_n(q, m, s);
      decimate_coarse_centered(s, q, m, h, Lh);
      decimate_detail_centered(s, q + m / 2, m, g, Lg);
      m /= 2;
    }
  }
}

void dual_synthesis(const double* w, double* y, int c, int n, int J, int L, const double* h,
                    const double* g, int Lh, int Lg, double* s0, double* s1) {
  const int e = 1 << L;
  for (int j = 0; j < c; ++j) {
    const double* q = w + static_cast<std::ptrdiff_t>(j) * n;
    double* out = y + static_cast<std::ptrdiff_t>(j) * n;
    std::copy_n(q, e, out);
    int m = e;
    for (int level = L; level < J; ++level) {
      // Both expansions must finish before out, the coarse input, is overwritten.
      expand_coarse_centered(out, s0, m, h, Lh);
      expand_detail_centered(q + m, s1, m, g, Lg);
      m *= 2;
      for (int k = 0; k < m; ++k) out[k] = s1[k] + s0[k];
    }
  }
}

}  // namespace sigmex
