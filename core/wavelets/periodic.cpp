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
    decimate_pair(s, q, q + m / 2, m, h, g, Lh);
    m /= 2;
  }
}

void periodic_analysis_from(const double* x, double* w, int n, int J, int L, const double* h,
                            const double* g, int Lh, double* s) {
  const int coarse = std::max(L, 0);
  if (J <= coarse) {
    std::copy(x, x + n, w);
    return;
  }
  // Details go straight to their place in w; the coarse values of each level alternate
  // between the two halves of s, so nothing is copied but the last level's coarse values.
  const double* in = x;
  int m = n;
  for (int level = J; level > coarse; --level) {
    double* out = (in == s) ? s + n / 2 : s;
    decimate_pair(in, out, w + m / 2, m, h, g, Lh);
    in = out;
    m /= 2;
  }
  std::copy(in, in + m, w);
}

void periodic_synthesis(const double* w, double* x, int J, int L, const double* h, const double* g,
                        int Lh, double* a) {
  int f = 1 << L;
  if (L >= J) {
    std::copy(w, w + f, x);
    return;
  }
  // Each level reads the previous one's output and writes the other of x and a, the parity
  // chosen so that the last level writes x.
  const double* in = w;
  for (int level = L; level < J; ++level) {
    double* out = (J - 1 - level) % 2 == 0 ? x : a;
    expand_join(in, w + f, out, f, h, g, Lh);
    in = out;
    f *= 2;
  }
}

}  // namespace sigmex
