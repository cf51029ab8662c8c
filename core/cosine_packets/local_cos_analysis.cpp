#include <cstdint>

#include "../contracts.h"
#include "sigmex/cosine_packets.h"
#include "sigmex/dct4.h"

namespace sigmex {

void local_cos_analysis(const double* x, double* T, int n, int D, double* scratch) {
  if (D < 0) return;
  assert(contracts::power_of_two(n));
  assert(contracts::disjoint(scratch, local_cos_analysis_scratch_size(n, D), x, n));
  // One bell, half the finest block, serves every level.
  const int b = local_cos_bell_size(n, D);
  double* work = scratch;
  double* bm = work + dct4_scratch_size(n);
  double* bp = bm + b;
  sine_bell(bp, bm, b);
  // The edge extension is read only while its block is folded, before the DCT-IV needs work.
  double* edge = work;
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
        fold_edge(xc, edge, g, b, 1, bp, bm);
      else
        xl = xc - g;
      if (i == f - 1)
        fold_edge(xc, edge, g, b, 2, bp, bm);
      else
        xr = xc + g;
      // The folded block goes into its own rows and is transformed there.
      double* rows = column + static_cast<std::int64_t>(i) * g;
      fold_block(xc, xl, xr, rows, g, b, bp, bm);
      dct4_transform(rows, rows, g, work);
    }
  }
}

}  // namespace sigmex
