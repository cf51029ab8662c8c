#include <algorithm>
#include <cstddef>

#include "sigmex/filters.h"
#include "sigmex/wavelets.h"

namespace sigmex {

namespace {
using Index = std::ptrdiff_t;
}  // namespace

void circular_delay(const double* z, double* zd, int m) {
  zd[0] = z[m - 1];
  for (int i = 1; i < m; ++i) zd[i] = z[i - 1];
}

void circular_advance(const double* v, double* va, int m) {
  for (int i = 0; i + 1 < m; ++i) va[i] = v[i + 1];
  va[m - 1] = v[0];
}

void shift_analysis(const double* x, int n, int D, const double* g, const double* h, int Lh,
                    double* T, double* s) {
  if (D == 0) {
    std::copy(x, x + n, T);
    return;
  }
  // z sits one place into the scratch with its last value copied in front of it, so the
  // circular delay of z is the same memory read from one place earlier.
  double* zd = s;
  double* z = s + 1;
  Index blocks = 1;
  int m = n;
  for (int k = 0; k < D; ++k) {
    const int half = m / 2;
    double* details = T + (k + 1) * Index{n};
    for (Index j = 0; j < blocks; ++j) {
      // Once the parent is copied out, its rows and those of its details take the children
      // straight from the kernels: undelayed first, then delayed. The first stage's parent
      // is x itself.
      double* parent = T + j * m;
      const double* from = k == 0 ? x : parent;
      std::copy(from, from + m, z);
      zd[0] = z[m - 1];
      decimate_detail(z, m, g, Lh, details + j * m);
      decimate_detail(zd, m, g, Lh, details + j * m + half);
      decimate_coarse(z, m, h, Lh, parent);
      decimate_coarse(zd, m, h, Lh, parent + half);
    }
    blocks *= 2;
    m = half;
  }
}

void shift_synthesis(double* y, int n, int D, const double* g, const double* h, int Lh,
                     const double* T, double* s) {
  double* sum = s;
  double* expanded = s + n;
  // sum[i] = expanded[(i + 1) mod m] + sum[i]: circular_advance's values added as it would
  // write them, without the copy.
  auto add_advanced = [&](int m) {
    for (int i = 0; i + 1 < m; ++i) sum[i] = expanded[i + 1] + sum[i];
    sum[m - 1] = expanded[0] + sum[m - 1];
  };
  std::copy(T, T + n, y);
  for (int k = D - 1; k >= 0; --k) {
    const Index blocks = Index{1} << k;
    const int m = n >> k;
    const int q = m / 2;
    const double* details = T + (k + 1) * Index{n};
    for (Index j = 0; j < blocks; ++j) {
      double* block = y + j * m;
      const double* d = details + j * m;
      // The children are read from y and T directly; y's rows change only at the end.
      expand_coarse(block, q, h, Lh, sum);
      expand_coarse(block + q, q, h, Lh, expanded);
      add_advanced(m);
      expand_detail(d, q, g, Lh, expanded);
      for (int i = 0; i < m; ++i) sum[i] = expanded[i] + sum[i];
      expand_detail(d + q, q, g, Lh, expanded);
      add_advanced(m);
      for (int i = 0; i < m; ++i) block[i] = 0.5 * sum[i];
    }
  }
}

}  // namespace sigmex
