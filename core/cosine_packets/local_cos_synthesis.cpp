#include <algorithm>
#include <cstdint>

#include "sigmex/cosine_packets.h"
#include "sigmex/dct4.h"

namespace sigmex {

void local_cos_synthesis(const double* T, int n, int D, double* x, double* bm, double* bp,
                         double* y, double* left, double* right, double* acc, double* work) {
  std::fill(x, x + n, 0.0);
  if (D < 0) return;
  const int b = D < 31 ? (n >> D) / 2 : 0;
  sine_bell(b, bp, bm);
  double* own = work;  // the block's unfolded share reuses the DCT-IV work array
  for (int d = D; d >= 0; --d) {
    if (d > 30 || (std::int64_t{1} << d) > n) continue;
    const int f = 1 << d;
    const int g = n / f;
    const double* column = T + static_cast<std::int64_t>(d) * n;
    std::fill(acc, acc + n, 0.0);
    for (int i = 0; i < f; ++i) {
      const std::int64_t s = static_cast<std::int64_t>(i) * g;
      dct4_kernel(column + s, y, work, g);
      unfold_block(y, own, left, right, g, b, bp, bm);
      for (int j = 0; j < g; ++j) acc[s + j] = own[j] + acc[s + j];
      if (i == 0)
        unfold_edge(1, acc + s, g, b, bp);
      else
        for (int k = 0; k < b; ++k) acc[s - 1 - k] = left[g - 1 - k] + acc[s - 1 - k];
      if (i == f - 1)
        unfold_edge(2, acc + s, g, b, bp);
      else
        for (int k = 0; k < b; ++k) acc[s + g + k] = right[k] + acc[s + g + k];
    }
    for (int j = 0; j < n; ++j) x[j] = acc[j] + x[j];
  }
}

}  // namespace sigmex
