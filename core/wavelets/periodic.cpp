#include <algorithm>

#include "sigmex/filters.h"
#include "sigmex/wavelets.h"

namespace sigmex {

void periodic_analysis(double* q, int n, int J, int L, const double* h, const double* g, int Lh,
                       double* s) {
  // Levels below 0 would only split blocks of one value, which changes nothing.
  const int coarse = std::max(L, 0);
  int m = n;
  for (int level = J; level > coarse; --level) {
    std::copy(q, q + m, s);
    decimate_coarse(s, m, h, Lh, q);
    decimate_detail(s, m, g, Lh, q + m / 2);
    m /= 2;
  }
}

void periodic_synthesis(const double* w, double* x, int J, int L, const double* h,
                        const double* g, int Lh, double* a, double* b) {
  int f = 1 << L;
  std::copy(w, w + f, x);
  for (int level = L; level < J; ++level) {
    expand_coarse(x, f, h, Lh, a);
    expand_detail(w + f, f, g, Lh, b);
    for (int k = 0; k < 2 * f; ++k) x[k] = b[k] + a[k];
    f *= 2;
  }
}

}  // namespace sigmex
