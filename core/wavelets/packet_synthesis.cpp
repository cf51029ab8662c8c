#include <algorithm>
#include <cstddef>

#include "sigmex/filters.h"
#include "sigmex/packets.h"

namespace sigmex {

void packet_synthesis(const double* T, double* y, int n, int D, const double* h, const double* g,
                      int Lh, double* s) {
  std::copy_n(T + static_cast<std::ptrdiff_t>(D) * n, n, y);
  double* coarse = s;
  double* detail = s + n;
  for (int d = D - 1; d >= 0; --d) {
    const double* column = T + static_cast<std::ptrdiff_t>(d) * n;
    const int blocks = 1 << d;
    const int m = n >> d;
    const int q = m / 2;
    for (int i = 0; i < blocks; ++i) {
      const int t = i & 1;  // the coarse child of an odd packet is its second child
      double* rows = y + static_cast<std::ptrdiff_t>(i) * m;
      // Both children are expanded before their rows are overwritten by the parent.
      expand_coarse(y + static_cast<std::ptrdiff_t>(2 * i + t) * q, coarse, q, h, Lh);
      expand_detail(y + static_cast<std::ptrdiff_t>(2 * i + 1 - t) * q, detail, q, g, Lh);
      const double* own = column + static_cast<std::ptrdiff_t>(i) * m;
      for (int k = 0; k < m; ++k) rows[k] = detail[k] + (coarse[k] + own[k]);
    }
  }
}

}  // namespace sigmex
