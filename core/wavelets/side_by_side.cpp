// The periodized cascades on many signals at once, stored side by side: every filter step
// becomes a weighted sum of whole rows, each lane one signal adding its taps in the order the
// one-signal filter bank does (taps ascending from +0), so each signal keeps its bits.
#include <algorithm>
#include <cassert>
#include <cstddef>

#include "../simd/lanes.h"
#include "row_sums.h"
#include "sigmex/filters.h"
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

void copy_rows(double* to, std::ptrdiff_t to_stride, const double* from, std::ptrdiff_t from_stride,
               std::ptrdiff_t rows, int width) {
  for (std::ptrdiff_t r = 0; r < rows; ++r)
    std::copy_n(from + r * from_stride, width, to + r * to_stride);
}

// Coarse and detail rows first..last-1 of one level of the split from the m rows at base (ld
// apart), to coarse + i * cs and detail + i * ds.
void split_rows(const double* base, std::ptrdiff_t ld, double* coarse, std::ptrdiff_t cs,
                double* detail, std::ptrdiff_t ds, int width, std::ptrdiff_t m,
                std::ptrdiff_t first, std::ptrdiff_t last, const double* h, const double* g,
                int Lh) {
  const double* rows[kSideBySideTaps];
  for (std::ptrdiff_t i = first; i < last; ++i) {
    for (int k = 0; k < Lh; ++k) rows[k] = base + wrap(2 * i + k, m) * ld;
    weighted_row(coarse + i * cs, width, rows, h, Lh);
    for (int k = 0; k < Lh; ++k) rows[k] = base + wrap(2 * i + 1 - k, m) * ld;
    weighted_row(detail + i * ds, width, rows, g, Lh);
  }
}

// One level of the split: the coarse and detail rows of the m rows at base (ld apart) into
// rows 0..m-1 of w.
void split_level(const double* base, std::ptrdiff_t ld, double* w, std::ptrdiff_t stride, int width,
                 std::ptrdiff_t m, const double* h, const double* g, int Lh) {
  split_rows(base, ld, w, stride, w + m / 2 * stride, stride, width, m, 0, m / 2, h, g, Lh);
}

// Taps 0, 2, 4, ... (start 0) or 1, 3, 5, ... (start 1) of f.
int every_other(const double* f, int Lh, int start, double* out) {
  int count = 0;
  for (int k = start; k < Lh; k += 2) out[count++] = f[k];
  return count;
}

struct JoinTaps {
  double he[kSideBySideTaps], ho[kSideBySideTaps], ge[kSideBySideTaps], go[kSideBySideTaps];
  int n_he, n_ho, n_ge, n_go;
  JoinTaps(const double* h, const double* g, int Lh)
      : n_he(every_other(h, Lh, 0, he)),
        n_ho(every_other(h, Lh, 1, ho)),
        n_ge(every_other(g, Lh, 0, ge)),
        n_go(every_other(g, Lh, 1, go)) {}
};

// Rows 2i and 2i + 1, first <= i < last, of one level of the join into q from the f coarse
// rows (cld apart) and the f detail rows (dld apart); a and b hold a row each.
void join_rows(const double* coarse, std::ptrdiff_t cld, const double* detail, std::ptrdiff_t dld,
               double* q, std::ptrdiff_t stride, int width, std::ptrdiff_t f, std::ptrdiff_t first,
               std::ptrdiff_t last, const JoinTaps& t, int Lh, double* a, double* b) {
  const double* coarse_rows[kSideBySideTaps];
  const double* detail_rows[kSideBySideTaps];
  for (std::ptrdiff_t i = first; i < last; ++i) {
    for (int k = 0; k < (Lh + 1) / 2; ++k) {
      coarse_rows[k] = coarse + wrap(i - k, f) * cld;
      detail_rows[k] = detail + wrap(i + k, f) * dld;
    }
    // Output 2i: coarse taps h[2k], detail taps g[2k + 1]; output 2i + 1: h[2k + 1], g[2k].
    weighted_row(a, width, coarse_rows, t.he, t.n_he);
    weighted_row(b, width, detail_rows, t.go, t.n_go);
    double* even = q + 2 * i * stride;
    for (int c = 0; c < width; ++c) even[c] = b[c] + a[c];
    weighted_row(a, width, coarse_rows, t.ho, t.n_ho);
    weighted_row(b, width, detail_rows, t.ge, t.n_ge);
    double* odd = even + stride;
    for (int c = 0; c < width; ++c) odd[c] = b[c] + a[c];
  }
}

// One level of the join: rows 0..2f-1 of q.
void join_level(const double* coarse, std::ptrdiff_t cld, const double* detail, std::ptrdiff_t dld,
                double* q, std::ptrdiff_t stride, int width, std::ptrdiff_t f, const JoinTaps& t,
                int Lh, double* a, double* b) {
  join_rows(coarse, cld, detail, dld, q, stride, width, f, 0, f, t, Lh, a, b);
}

// One tile of `width` signals; x and w point at its first column.
void analysis_tile(const double* x, std::ptrdiff_t xs, double* w, std::ptrdiff_t ws, int width,
                   int n, int J, int coarse, const double* h, const double* g, int Lh, double* s) {
  if (coarse >= J) {
    copy_rows(w, ws, x, xs, n, width);
    return;
  }
  split_level(x, xs, w, ws, width, n, h, g, Lh);
  for (std::ptrdiff_t m = n / 2; m > (std::ptrdiff_t{1} << coarse); m /= 2) {
    copy_rows(s, width, w, ws, m, width);  // the coarse rows this level overwrites
    split_level(s, width, w, ws, width, m, h, g, Lh);
  }
}

void synthesis_tile(const double* p, std::ptrdiff_t ps, double* q, std::ptrdiff_t qs, int width,
                    int J, int L, const double* h, const double* g, int Lh, double* s) {
  const JoinTaps taps(h, g, Lh);
  std::ptrdiff_t f = std::ptrdiff_t{1} << L;
  copy_rows(q, qs, p, ps, f, width);
  double* a = s + (std::ptrdiff_t{1} << J) / 2 * width;
  for (int level = L; level < J; ++level, f *= 2) {
    copy_rows(s, width, q, qs, f, width);
    join_level(s, width, p + f * ps, ps, q, qs, width, f, taps, Lh, a, a + width);
  }
}

// The 2-D transforms' column steps on an image stored by rows: its columns side by side.
void split_columns(double* a, std::ptrdiff_t n, std::ptrdiff_t m, const double* h, const double* g,
                   int Lh, double* s) {
  for (std::ptrdiff_t c = 0; c < m; c += kSideBySideColumns) {
    const int width = static_cast<int>(std::min<std::ptrdiff_t>(kSideBySideColumns, m - c));
    copy_rows(s, width, a + c, n, m, width);
    split_level(s, width, a + c, n, width, m, h, g, Lh);
  }
}

void join_columns(double* x, std::ptrdiff_t n, std::ptrdiff_t f, const JoinTaps& taps, int Lh,
                  double* s) {
  for (std::ptrdiff_t c = 0; c < 2 * f; c += kSideBySideColumns) {
    const int width = static_cast<int>(std::min<std::ptrdiff_t>(kSideBySideColumns, 2 * f - c));
    copy_rows(s, width, x + c, n, 2 * f, width);
    double* a = s + 2 * f * width;
    join_level(s, width, s + f * width, width, x + c, n, width, f, taps, Lh, a, a + width);
  }
}

}  // namespace

void periodic_analysis_side_by_side(const double* x, std::int64_t x_stride, double* w,
                                    std::int64_t w_stride, int count, int n, int J, int L,
                                    const double* h, const double* g, int Lh, double* s) {
  assert(Lh <= kSideBySideTaps && count <= x_stride && count <= w_stride);
  const int coarse = std::max(L, 0);
  for (int c = 0; c < count; c += kSideBySideColumns)
    analysis_tile(x + c, x_stride, w + c, w_stride, std::min(kSideBySideColumns, count - c), n, J,
                  coarse, h, g, Lh, s);
}

void periodic_synthesis_side_by_side(const double* w, std::int64_t w_stride, double* x,
                                     std::int64_t x_stride, int count, int J, int L,
                                     const double* h, const double* g, int Lh, double* s) {
  assert(Lh <= kSideBySideTaps && count <= w_stride && count <= x_stride && L >= 0 && L <= J);
  for (int c = 0; c < count; c += kSideBySideColumns)
    synthesis_tile(w + c, w_stride, x + c, x_stride, std::min(kSideBySideColumns, count - c), J, L,
                   h, g, Lh, s);
}

void periodic_split_rows(const double* x, std::int64_t x_stride, double* coarse,
                         std::int64_t c_stride, double* detail, std::int64_t d_stride, int count,
                         std::int64_t m, std::int64_t first, std::int64_t last, const double* h,
                         const double* g, int Lh) {
  assert(Lh <= kSideBySideTaps && m >= 2 && 0 <= first && first <= last && last <= m / 2);
  split_rows(x, x_stride, coarse, c_stride, detail, d_stride, count, m, first, last, h, g, Lh);
}

void periodic_join_rows(const double* coarse, std::int64_t c_stride, const double* detail,
                        std::int64_t d_stride, double* out, std::int64_t o_stride, int count,
                        std::int64_t f, std::int64_t first, std::int64_t last, const double* h,
                        const double* g, int Lh, double* rows) {
  assert(Lh <= kSideBySideTaps && f >= 1 && 0 <= first && first <= last && last <= f);
  const JoinTaps taps(h, g, Lh);
  join_rows(coarse, c_stride, detail, d_stride, out, o_stride, count, f, first, last, taps, Lh,
            rows, rows + count);
}

void periodic_analysis_2d_by_rows(double* a, int n, int J, int L, const double* h, const double* g,
                                  int Lh, double* s) {
  assert(Lh <= kSideBySideTaps);
  const std::ptrdiff_t side = n;
  std::ptrdiff_t m = side;
  for (int level = J; level > std::max(L, 0); --level, m /= 2) {
    split_columns(a, side, m, h, g, Lh, s);
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      double* row = a + i * side;
      std::copy_n(row, m, s);
      decimate_pair(s, row, row + m / 2, static_cast<int>(m), h, g, Lh);
    }
  }
}

void periodic_synthesis_2d_by_rows(double* x, int n, int J, int L, const double* h, const double* g,
                                   int Lh, double* s) {
  assert(Lh <= kSideBySideTaps && L >= 0);
  const JoinTaps taps(h, g, Lh);
  const std::ptrdiff_t side = n;
  std::ptrdiff_t e = std::ptrdiff_t{1} << L;
  for (int level = L; level < J; ++level, e *= 2) {
    for (std::ptrdiff_t i = 0; i < 2 * e; ++i) {
      double* row = x + i * side;
      expand_join(row, row + e, s, static_cast<int>(e), h, g, Lh);
      std::copy_n(s, 2 * e, row);
    }
    join_columns(x, side, e, taps, Lh, s);
  }
}

}  // namespace sigmex
