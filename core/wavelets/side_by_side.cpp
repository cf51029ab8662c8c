// The periodized cascades on many signals at once, stored side by side: every filter step
// becomes a weighted sum of whole rows, each lane one signal adding its taps in the order the
// one-signal filter bank does (taps ascending from +0), so each signal keeps its bits.
#include <algorithm>
#include <cassert>
#include <cstddef>

#include "../simd/lanes.h"
#include "row_sums.h"
#include "sigmex/wavelets.h"

namespace sigmex {

namespace {

inline std::ptrdiff_t wrap(long long a, long long m) {
  const long long r = a % m;
  return static_cast<std::ptrdiff_t>(r < 0 ? r + m : r);
}

void weighted_row(double* out, int width, const double* const* rows, const double* w, int taps) {
  int t = simd::widest(0, [&](auto use) {
    return detail::RowSums<typename decltype(use)::type>::weighted(out, width, rows, w, taps);
  });
  for (; t < width; ++t) {
    double a = 0.0;
    for (int k = 0; k < taps; ++k) a += w[k] * rows[k][t];
    out[t] = a;
  }
}

void copy_rows(double* to, std::ptrdiff_t to_stride, const double* from,
               std::ptrdiff_t from_stride, std::ptrdiff_t rows, int width) {
  for (std::ptrdiff_t r = 0; r < rows; ++r)
    std::copy_n(from + r * from_stride, width, to + r * to_stride);
}

// One tile of `width` signals; x and w point at its first column.
void analysis_tile(const double* x, double* w, std::ptrdiff_t stride, int width, int n, int J,
                   int coarse, const double* h, const double* g, int Lh, double* s) {
  const double* rows[kSideBySideTaps];
  if (coarse >= J) {
    copy_rows(w, stride, x, stride, n, width);
    return;
  }
  std::ptrdiff_t m = n;
  for (int level = J; level > coarse; --level, m /= 2) {
    const double* base = x;
    std::ptrdiff_t ld = stride;
    if (level < J) {  // later levels read a copy of the coarse rows they overwrite
      copy_rows(s, width, w, stride, m, width);
      base = s;
      ld = width;
    }
    for (std::ptrdiff_t i = 0; i < m / 2; ++i) {
      for (int k = 0; k < Lh; ++k) rows[k] = base + wrap(2 * i + k, m) * ld;
      weighted_row(w + i * stride, width, rows, h, Lh);
      for (int k = 0; k < Lh; ++k) rows[k] = base + wrap(2 * i + 1 - k, m) * ld;
      weighted_row(w + (m / 2 + i) * stride, width, rows, g, Lh);
    }
  }
}

// Taps 0, 2, 4, ... (start 0) or 1, 3, 5, ... (start 1) of f.
int every_other(const double* f, int Lh, int start, double* out) {
  int count = 0;
  for (int k = start; k < Lh; k += 2) out[count++] = f[k];
  return count;
}

void synthesis_tile(const double* p, double* q, std::ptrdiff_t stride, int width, int J, int L,
                    const double* h, const double* g, int Lh, double* s) {
  const double* coarse_rows[kSideBySideTaps];
  const double* detail_rows[kSideBySideTaps];
  double he[kSideBySideTaps], ho[kSideBySideTaps], ge[kSideBySideTaps], go[kSideBySideTaps];
  const int n_he = every_other(h, Lh, 0, he), n_ho = every_other(h, Lh, 1, ho);
  const int n_ge = every_other(g, Lh, 0, ge), n_go = every_other(g, Lh, 1, go);
  std::ptrdiff_t f = std::ptrdiff_t{1} << L;
  copy_rows(q, stride, p, stride, f, width);
  double* a = s + (std::ptrdiff_t{1} << J) / 2 * width;
  double* b = a + width;
  for (int level = L; level < J; ++level, f *= 2) {
    copy_rows(s, width, q, stride, f, width);
    const double* d = p + f * stride;
    for (std::ptrdiff_t i = 0; i < f; ++i) {
      for (int k = 0; k < (Lh + 1) / 2; ++k) {
        coarse_rows[k] = s + wrap(i - k, f) * width;
        detail_rows[k] = d + wrap(i + k, f) * stride;
      }
      // Output 2i: coarse taps h[2k], detail taps g[2k + 1]; output 2i + 1: h[2k + 1], g[2k].
      weighted_row(a, width, coarse_rows, he, n_he);
      weighted_row(b, width, detail_rows, go, n_go);
      double* even = q + 2 * i * stride;
      for (int t = 0; t < width; ++t) even[t] = b[t] + a[t];
      weighted_row(a, width, coarse_rows, ho, n_ho);
      weighted_row(b, width, detail_rows, ge, n_ge);
      double* odd = even + stride;
      for (int t = 0; t < width; ++t) odd[t] = b[t] + a[t];
    }
  }
}

}  // namespace

void periodic_analysis_side_by_side(const double* x, double* w, std::int64_t stride, int count,
                                    int n, int J, int L, const double* h, const double* g, int Lh,
                                    double* s) {
  assert(Lh <= kSideBySideTaps && count <= stride);
  const int coarse = std::max(L, 0);
  for (int c = 0; c < count; c += kSideBySideColumns)
    analysis_tile(x + c, w + c, stride, std::min(kSideBySideColumns, count - c), n, J, coarse, h,
                  g, Lh, s);
}

void periodic_synthesis_side_by_side(const double* w, double* x, std::int64_t stride, int count,
                                     int J, int L, const double* h, const double* g, int Lh,
                                     double* s) {
  assert(Lh <= kSideBySideTaps && count <= stride && L >= 0 && L <= J);
  for (int c = 0; c < count; c += kSideBySideColumns)
    synthesis_tile(w + c, x + c, stride, std::min(kSideBySideColumns, count - c), J, L, h, g, Lh,
                   s);
}

}  // namespace sigmex
