// Analysis side of the folding: a rotation of the sample pairs mirrored about each
// inner block boundary.
#include <algorithm>

#include "sigmex/cosine_packets.h"

namespace sigmex {

void fold_block(const double* xc, const double* xl, const double* xr, double* y, int g, int b,
                const double* bp, const double* bm) {
  std::copy(xc, xc + g, y);
  for (int i = 0; i < b; ++i) {
    y[i] = xl[g - 1 - i] * bm[i] + bp[i] * xc[i];
    y[g - 1 - i] = bp[i] * xc[g - 1 - i] - xr[i] * bm[i];
  }
}

void fold_edge(const double* xc, double* e, int g, int b, int mode, const double* bp,
               const double* bm) {
  if (mode == 1) {
    for (int i = 0; i < b; ++i) e[g - 1 - i] = (1 - bp[i]) * xc[i] / bm[i];
  } else if (mode == 2) {
    for (int i = 0; i < b; ++i) e[i] = (1 - bp[i]) * (-xc[g - 1 - i]) / bm[i];
  }
}

}  // namespace sigmex
