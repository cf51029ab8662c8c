#include <cstdint>

#include "sigmex/cosine_packets.h"
#include "sigmex/dct4.h"

namespace sigmex {

void local_cos_analysis(const double* x, double* T, double* work, double* bm, double* bp,
                        double* edge, double* y, int D, int n) {
  if (D < 0) return;
  // One bell, half the finest block, serves every level.
  const int b = D < 31 ? (n >> D) / 2 : 0;
  sine_bell(b, bp, bm);
  for (int d = D; d >= 0; --d) {
    if (d > 30 || (std::int64_t{1} << d) > n) continue;  // no blocks that short
    const int f = 1 << d;
    const int g = n / f;
    double* column = T + static_cast<std::int64_t>(d) * n;
    for (int i = 0; i < f; ++i) {
      const double* xc = x + static_cast<std::int64_t>(i) * g;
      const double* xl = edge;
      const double* xr = edge;
      // Neighbours always come from the unfolded signal.
      if (i == 0)
        fold_edge(1, xc, edge, g, b, bp, bm);
      else
        xl = xc - g;
      if (i == f - 1)
        fold_edge(2, xc, edge, g, b, bp, bm);
      else
        xr = xc + g;
      fold_block(xc, xl, xr, bp, bm, b, g, y);
      dct4_kernel(y, column + static_cast<std::int64_t>(i) * g, work, g);
    }
  }
}

}  // namespace sigmex
