/*
 * Adds up the signals rebuilt from each usable level of T into x, without averaging them. Each
 * block's coefficients go through the DCT-IV into y, then unfold_block splits y into the block's
 * own share and two spills, which acc collects across the block borders. At the two ends of the
 * signal, where no neighbour exists, unfold_edge rescales the samples instead.
 */
#include <algorithm>
#include <cstdint>

#include "../contracts.h"
#include "sigmex/cosine_packets.h"
#include "sigmex/dct4.h"

namespace sigmex {

void local_cos_synthesis(const double* T, double* x, int n, int D, double* scratch) {
  std::fill(x, x + n, 0.0);
  if (D < 0) return;
  assert(contracts::power_of_two(n));
  assert(contracts::disjoint(scratch, local_cos_synthesis_scratch_size(n, D), x, n));
  const int b = local_cos_bell_size(n, D);
  double* work = scratch;
  double* y = work + dct4_scratch_size(n);
  double* acc = y + n;
  double* bm = acc + n;
  double* bp = bm + b;
  sine_bell(bp, bm, b);
  for (int d = D; d >= 0; --d) {
    if (d > 30 || (std::int64_t{1} << d) > n) continue;
    const int f = 1 << d;
    const int g = n / f;
    // Once a block's DCT-IV is done, its work holds the block's unfolded share and spills.
    double* own = work;
    double* left = work + g;
    double* right = work + 2 * std::int64_t{g};
    const double* column = T + static_cast<std::int64_t>(d) * n;
    std::fill(acc, acc + n, 0.0);
    for (int i = 0; i < f; ++i) {
      const std::int64_t s = static_cast<std::int64_t>(i) * g;
      dct4_transform(column + s, y, g, work);
      unfold_block(y, own, left, right, g, b, bp, bm);
      for (int j = 0; j < g; ++j) acc[s + j] = own[j] + acc[s + j];
      if (i == 0)
        unfold_edge(acc + s, g, b, 1, bp);
      else
        for (int k = 0; k < b; ++k) acc[s - 1 - k] = left[g - 1 - k] + acc[s - 1 - k];
      // The block's own share must already be in acc here; the previous block's spill stays clear
      // of these samples because b is at most half of g.
      if (i == f - 1)
        unfold_edge(acc + s, g, b, 2, bp);
      else
        for (int k = 0; k < b; ++k) acc[s + g + k] = right[k] + acc[s + g + k];
    }
    for (int j = 0; j < n; ++j) x[j] = acc[j] + x[j];
  }
}

}  // namespace sigmex
