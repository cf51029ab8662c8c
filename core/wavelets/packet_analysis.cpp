#include <algorithm>
#include <cstddef>

#include "sigmex/filters.h"
#include "sigmex/packets.h"

namespace sigmex {

void packet_analysis(const double* x, double* T, int n, int D, const double* h, const double* g,
                     int Lh) {
  std::copy_n(x, n, T);
  // A column is never written once the next one is under way, so the packets are read
  // where they stand and their halves go straight to their rows of the next column.
  for (int d = 0; d < D; ++d) {
    const double* parent = T + static_cast<std::ptrdiff_t>(d) * n;
    double* child = T + static_cast<std::ptrdiff_t>(d + 1) * n;
    const int blocks = 1 << d;
    const int m = n >> d;
    const int q = m / 2;
    for (int j = 0; j < blocks; ++j) {
      const int t = j & 1;  // odd packets store their detail child first
      const double* packet = parent + static_cast<std::ptrdiff_t>(j) * m;
      decimate_coarse(packet, child + static_cast<std::ptrdiff_t>(2 * j + t) * q, m, h, Lh);
      decimate_detail(packet, child + static_cast<std::ptrdiff_t>(2 * j + 1 - t) * q, m, g, Lh);
    }
  }
}

}  // namespace sigmex
