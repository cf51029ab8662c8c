// Synthesis side of the folding: the transposed rotations.
#include <algorithm>

#include "sigmex/cosine_packets.h"

namespace sigmex {

// Only the last b values of xl and the first b of xr are written; the middle g - 2b values of y
// pass through unchanged.
void unfold_block(const double* y, double* xc, double* xl, double* xr, int g, int b,
                  const double* bp, const double* bm) {
  std::copy(y, y + g, xc);
  for (int k = 0; k < b; ++k) {
    xl[g - 1 - k] = bm[k] * y[k];
    xr[k] = bm[k] * (-1) * y[g - 1 - k];
    xc[k] = y[k] * bp[k];
    xc[g - 1 - k] = bp[k] * y[g - 1 - k];
  }
}

void unfold_edge(double* p, int g, int b, int mode, const double* bp) {
  if (mode == 1) {
    // Equals p[k] / bp[k], which undoes the taper from unfold_block: with bp 0.8, a 5 became 4 and
    // returns to 5.
    for (int k = 0; k < b; ++k) p[k] = (1 - bp[k]) * p[k] / bp[k] + p[k];
  } else if (mode == 2) {
    for (int k = 0; k < b; ++k) p[g - 1 - k] = (1 - bp[k]) * p[g - 1 - k] / bp[k] + p[g - 1 - k];
  }
}

}  // namespace sigmex
