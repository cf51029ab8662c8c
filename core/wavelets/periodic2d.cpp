#include <algorithm>
#include <cstddef>

#include "sigmex/filters.h"
#include "sigmex/wavelets.h"

namespace sigmex {

namespace {
using Index = std::ptrdiff_t;

// Row i of the top-left block, `count` values from column `from`, to and from contiguous memory.
void gather_row(const double* a, Index n, Index i, Index from, Index count, double* out) {
  const double* p = a + i + from * n;
  for (Index k = 0; k < count; ++k) out[k] = p[k * n];
}

void scatter_row(const double* in, Index count, double* a, Index n, Index i, Index from) {
  double* p = a + i + from * n;
  for (Index k = 0; k < count; ++k) p[k * n] = in[k];
}
}  // namespace

void periodic_analysis_2d(double* w, int n, int J, int L, const double* h, const double* g,
                          int Lh, double* s) {
  double* row = s;
  double* coarse = s + n;
  double* detail = s + 2 * Index{n};
  // Levels below 0 would only split blocks of side 1, which changes nothing.
  const int stop = std::max(L, 0);
  int m = n;
  for (int level = J; level > stop; --level) {
    const int half = m / 2;
    for (Index j = 0; j < m; ++j) {
      double* column = w + j * n;
      std::copy(column, column + m, row);
      decimate_coarse(row, m, h, Lh, column);
      decimate_detail(row, m, g, Lh, column + half);
    }
    for (Index i = 0; i < m; ++i) {
      gather_row(w, n, i, 0, m, row);
      decimate_coarse(row, m, h, Lh, coarse);
      decimate_detail(row, m, g, Lh, detail);
      scatter_row(coarse, half, w, n, i, 0);
      scatter_row(detail, half, w, n, i, half);
    }
    m = half;
  }
}

void periodic_synthesis_2d(double* x, int n, int J, int L, const double* h, const double* g,
                           int Lh, double* s) {
  double* s0 = s;
  double* s1 = s + n;
  double* s2 = s + 2 * Index{n};
  double* s3 = s + 3 * Index{n};
  int e = 1 << L;
  for (int level = L; level < J; ++level) {
    const Index twice = 2 * Index{e};
    for (Index i = 0; i < twice; ++i) {
      gather_row(x, n, i, 0, e, s1);
      gather_row(x, n, i, e, e, s2);
      expand_coarse(s1, e, h, Lh, s0);
      expand_detail(s2, e, g, Lh, s3);
      for (Index k = 0; k < twice; ++k) s0[k] = s3[k] + s0[k];
      scatter_row(s0, twice, x, n, i, 0);
    }
    for (Index j = 0; j < twice; ++j) {
      double* column = x + j * n;
      expand_coarse(column, e, h, Lh, s1);
      expand_detail(column + e, e, g, Lh, s2);
      for (Index k = 0; k < twice; ++k) column[k] = s2[k] + s1[k];
    }
    e *= 2;
  }
}

}  // namespace sigmex
