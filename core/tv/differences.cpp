/*
 * Takes forward differences of a column-major m by n array with periodic edges, and applies the
 * transpose of that gradient to the fields a1 - a3 and a2 - a4, scaled by s. The public functions
 * return early on empty sizes, then pick a width S. Within each column a vector loop may do the
 * leading rows, and the scalar loop resumes at the row it returns. Outputs must not overlap
 * inputs, because neighbouring columns are read after earlier columns are written.
 */
#include "sigmex/tv.h"

#include "../simd/lanes.h"
#include "tv_loops.h"

namespace sigmex {
namespace {
// Column loops of the path S (simd::Scalar: none) first, the scalar loops finish each column.
template <class S>
void gradient(const double* u, int m, int n, double* d1, double* d2) {
  for (int j = 0; j < n; ++j) {
    const long at = static_cast<long>(j) * m;
    const double* col = u + at;
    const double* next = j + 1 < n ? col + m : u;  // the last column wraps to the first
    double* c1 = d1 + at;
    double* c2 = d2 + at;
    int first = 0;
    if constexpr (simd::is_vector<S>)
      first = detail::TvLoops<S>::gradient_column(col, next, m, c1, c2);
    for (int i = first; i < m; ++i) c1[i] = next[i] - col[i];
    for (int i = first; i + 1 < m; ++i) c2[i] = col[i + 1] - col[i];
    // Row m - 1 wraps to row 0: a column 1, 4, 9 gives 3, 5, -8.
    c2[m - 1] = col[0] - col[m - 1];
  }
}

template <class S>
void divergence(const double* a1, const double* a2, const double* a3, const double* a4, int m,
                int n, double s, double* r) {
  for (int j = 0; j < n; ++j) {
    const long at = static_cast<long>(j) * m;
    const long left = static_cast<long>(j == 0 ? n - 1 : j - 1) * m;  // column 0 wraps
    const double* p1 = a1 + at;
    const double* p2 = a2 + at;
    const double* p3 = a3 + at;
    const double* p4 = a4 + at;
    const double* q1 = a1 + left;
    const double* q3 = a3 + left;
    double* out = r + at;
    // Row 0 takes its upper neighbour from the last row.
    out[0] = (q1[0] - q3[0] - p1[0] + p3[0] + p2[m - 1] - p4[m - 1] - p2[0] + p4[0]) * s;
    int first = 1;
    if constexpr (simd::is_vector<S>)
      first = detail::TvLoops<S>::divergence_column(q1, q3, p1, p2, p3, p4, m, s, out);
    // Keeps the vector loop's order of terms; regrouping them would make rounding depend on which
    // loop handles a row.
    for (int i = first; i < m; ++i)
      out[i] = (q1[i] - q3[i] - p1[i] + p3[i] + p2[i - 1] - p4[i - 1] - p2[i] + p4[i]) * s;
  }
}
}  // namespace

void periodic_gradient(const double* u, double* d1, double* d2, int m, int n) {
  if (m <= 0 || n <= 0) return;
  simd::select<false>([&](auto use) { gradient<typename decltype(use)::type>(u, m, n, d1, d2); });
}

void periodic_divergence(const double* a1, const double* a2, const double* a3, const double* a4,
                         double* r, int m, int n, double s) {
  if (m <= 0 || n <= 0) return;
  simd::select<false>(
      [&](auto use) { divergence<typename decltype(use)::type>(a1, a2, a3, a4, m, n, s, r); });
}

}  // namespace sigmex
