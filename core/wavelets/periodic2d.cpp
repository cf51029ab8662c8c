/*
 * Splits and rejoins a square image in place, stored by columns n values apart. Each analysis
 * level filters the columns, then the rows, of the leading m by m block and goes on with its
 * coarse quarter; synthesis works from the smallest block up, rows before columns. Rows are not
 * contiguous, so they are gathered a group at a time into scratch, filtered there and scattered
 * back.
 */
#include <algorithm>
#include <cstddef>

#include "sigmex/filters.h"
#include "sigmex/wavelets.h"

namespace sigmex {

namespace {
using Index = std::ptrdiff_t;

// Rows first..first+rows-1 of the image, columns 0..count-1, into `rows` contiguous runs of
// `count` values (run r at out + r * count), and back.
void gather_rows(const double* a, Index n, Index first, Index rows, Index count, double* out) {
  for (Index k = 0; k < count; ++k) {
    const double* column = a + first + k * n;
    for (Index r = 0; r < rows; ++r) out[r * count + k] = column[r];
  }
}

void scatter_rows(const double* in, Index rows, Index count, double* a, Index n, Index first) {
  for (Index k = 0; k < count; ++k) {
    double* column = a + first + k * n;
    for (Index r = 0; r < rows; ++r) column[r] = in[r * count + k];
  }
}
}  // namespace

void periodic_analysis_2d(double* w, int n, int J, int L, const double* h, const double* g, int Lh,
                          double* s) {
  double* gathered = s;
  // s holds two areas of kRowGroup * n values: rows as gathered, then their split halves.
  double* split = s + Index{kRowGroup} * n;
  // Levels below 0 would only split blocks of side 1, which changes nothing.
  const int stop = std::max(L, 0);
  int m = n;
  for (int level = J; level > stop; --level) {
    const int half = m / 2;
    for (Index j = 0; j < m; ++j) {
      double* column = w + j * n;
      std::copy(column, column + m, gathered);
      decimate_pair(gathered, column, column + half, m, h, g, Lh);
    }
    // m is a power of two, so the groups tile the block's rows exactly.
    const Index group = std::min(kRowGroup, m);
    for (Index i = 0; i < m; i += group) {
      gather_rows(w, n, i, group, m, gathered);
      for (Index r = 0; r < group; ++r) {
        decimate_pair(gathered + r * m, split + r * m, split + r * m + half, m, h, g, Lh);
      }
      scatter_rows(split, group, m, w, n, i);
    }
    // Only the coarse corner is split again: with n = 8, J = 3 and L = 1 the blocks have side 8,
    // then 4, leaving 2 by 2 coarse values.
    m = half;
  }
}

void periodic_synthesis_2d(double* x, int n, int J, int L, const double* h, const double* g, int Lh,
                           double* s) {
  double* gathered = s;
  double* joined = s + Index{kRowGroup} * n;
  // After the two row areas come two runs of n values, so s needs 2 * (kRowGroup + 1) * n in all.
  double* coarse = s + 2 * Index{kRowGroup} * n;
  double* detail = coarse + n;
  int e = 1 << L;
  for (int level = L; level < J; ++level) {
    const Index twice = 2 * Index{e};
    const Index group = std::min(Index{kRowGroup}, twice);
    for (Index i = 0; i < twice; i += group) {
      gather_rows(x, n, i, group, twice, gathered);
      for (Index r = 0; r < group; ++r) {
        const double* row = gathered + r * twice;
        double* out = joined + r * twice;
        expand_coarse(row, coarse, e, h, Lh);
        expand_detail(row + e, detail, e, g, Lh);
        for (Index k = 0; k < twice; ++k) out[k] = detail[k] + coarse[k];
      }
      scatter_rows(joined, group, twice, x, n, i);
    }
    for (Index j = 0; j < twice; ++j) {
      double* column = x + j * n;
      // Both halves are expanded into scratch before their column is overwritten.
      expand_coarse(column, coarse, e, h, Lh);
      expand_detail(column + e, detail, e, g, Lh);
      for (Index k = 0; k < twice; ++k) column[k] = detail[k] + coarse[k];
    }
    e *= 2;
  }
}

}  // namespace sigmex
