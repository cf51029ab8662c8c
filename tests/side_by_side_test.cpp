// The side-by-side cascades (many signals as the columns of a row-major array) against the
// one-signal cascades as written, column by column, bit for bit, on every path; images stored
// by rows against the two-dimensional transforms of images stored by columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "numeric_support.h"
#include "reference_filters.h"
#include "sigmex/filters.h"
#include "sigmex/wavelets.h"
#include "simd_paths.h"

namespace {
using namespace sigmex;
using test::same_bits;
using V = std::vector<double>;

// Gathers one signal from a row-major array whose rows start stride values apart: element k sits
// at k * stride + c. The result is contiguous, as the one-signal references need it.
V column(const V& a, int stride, int c, int n) {
  V v(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k)
    v[static_cast<std::size_t>(k)] = a[static_cast<std::size_t>(k * stride + c)];
  return v;
}

class SideBySidePaths : public test::SimdPathTest {};

TEST_P(SideBySidePaths, EveryColumnGetsTheOneSignalBits) {
  // Column counts around the tile width and the vector widths, a stride with a gap after the
  // last signal, filters from one tap to longer than the signal, levels from beyond J to below 0.
  struct Case {
    int J, count, stride, taps, L;
  };
  // J = 0 gives signals of one sample with nothing to split, and level 9 with J = 8 lies beyond
  // the top. The case with 16 taps on 4 samples wraps the filter several times.
  const std::vector<Case> cases = {
      {0, 3, 3, 2, 0},       {1, 5, 7, 4, 0},   {3, 1, 1, 1, 1},      {3, 33, 40, 8, -2},
      {4, 70, 70, 20, 1},    {5, 32, 32, 6, 2}, {6, 17, 20, 64, 0},   {8, 9, 9, 3, 9},
      {10, 64, 64, 8, 3},    {4, 31, 31, 5, 4}, {2, 100, 101, 16, 0}, {7, 12, 12, 2, 6},
      {2, 1030, 1031, 4, 1},
  };
  unsigned seed = 7;
  for (const Case& t : cases) {
    SCOPED_TRACE("J=" + std::to_string(t.J) + " count=" + std::to_string(t.count) +
                 " taps=" + std::to_string(t.taps) + " L=" + std::to_string(t.L));
    const int n = 1 << t.J;
    // The gap columns hold random values too, so a kernel that took them for signals would disturb
    // the bits of its results.
    const V x = test::random_vector(static_cast<std::size_t>(n * t.stride), seed++);
    const V h = test::random_vector(static_cast<std::size_t>(t.taps), seed++);
    const V g = reference::mirror(h);
    // The coefficients packed (stride count), the signals at the case's stride.
    V w(static_cast<std::size_t>(n * t.count)), back(x.size(), 123.0);
    // One scratch buffer serves the analysis and then the synthesis; nothing in it is kept between
    // the two calls.
    V s(static_cast<std::size_t>(periodic_side_by_side_scratch_size(n, t.count)));
    periodic_analysis_side_by_side(x.data(), t.stride, w.data(), t.count, t.count, n, t.J, t.L,
                                   h.data(), g.data(), t.taps, s.data());
    // The synthesis is given a level within 0..J, whereas the analysis above takes L as it stands:
    // -2 becomes 0, and 9 with J = 8 becomes 8.
    const int join_level = t.L < 0 ? 0 : (t.L > t.J ? t.J : t.L);
    periodic_synthesis_side_by_side(w.data(), t.count, back.data(), t.stride, t.count, t.J,
                                    join_level, h.data(), g.data(), t.taps, s.data());
    for (int c = 0; c < t.stride; ++c) {
      if (c >= t.count) {  // the gap is left alone
        // For count = 5 and stride = 7, places 5 and 6 of the first row must still hold the 123
        // set before the synthesis.
        ASSERT_EQ(back[static_cast<std::size_t>(c)], 123.0);
        continue;
      }
      // The reference gets the same unclamped L as the kernel, so both have to treat levels
      // outside 0..J alike.
      const V want = reference::circ_split(column(x, t.stride, c, n), t.L, h);
      ASSERT_TRUE(same_bits(column(w, t.count, c, n), want)) << "column " << c;
      ASSERT_TRUE(
          same_bits(column(back, t.stride, c, n), reference::circ_join(want, join_level, h)))
          << "column " << c;
    }
  }
}

TEST_P(SideBySidePaths, LevelsByRowRangesGiveTheCascadesBits) {
  // Each level's rows in three uneven ranges (one of them empty where the level is short),
  // every level's coarse rows in a buffer of their own, as threads that share a level use them.
  struct Case {
    int J, count, taps, L;
  };
  // Each case needs L below J. Otherwise the loop over the levels would not run, and w would keep
  // its fill of 9.
  const std::vector<Case> cases = {{1, 3, 2, 0},    {3, 9, 8, 1},  {5, 16, 4, -1},
                                   {6, 1030, 6, 3}, {4, 7, 20, 0}, {7, 12, 64, 2}};
  unsigned seed = 40;
  for (const Case& t : cases) {
    SCOPED_TRACE("J=" + std::to_string(t.J) + " count=" + std::to_string(t.count) +
                 " taps=" + std::to_string(t.taps) + " L=" + std::to_string(t.L));
    const std::int64_t n = std::int64_t{1} << t.J, c = t.count;
    const V x = test::random_vector(static_cast<std::size_t>(n * c), seed++);
    const V h = test::random_vector(static_cast<std::size_t>(t.taps), seed++);
    const V g = reference::mirror(h);
    V want(x.size()), s(static_cast<std::size_t>(periodic_side_by_side_scratch_size(n, c)));
    periodic_analysis_side_by_side(x.data(), c, want.data(), c, t.count, static_cast<int>(n), t.J,
                                   t.L, h.data(), g.data(), t.taps, s.data());
    // For 8 rows the ranges are [0, 2), [2, 7) and [7, 8); for 4 rows the last is empty, and for 1
    // or 2 rows only the middle one holds anything.
    auto in_ranges = [](std::int64_t rows, auto level) {
      const std::int64_t a = rows / 3, b = rows - rows / 5;
      level(0, a);
      level(a, b);
      level(b, rows);
    };
    // The number of coarse rows that remain at the end. A negative L counts as 0 and leaves one
    // row.
    const std::int64_t top = std::int64_t{1} << std::max(t.L, 0);
    V w(x.size(), 9.0);
    // Pointers into these buffers stay in use while the outer vector grows. That works because
    // growing moves the inner vectors, and a moved vector keeps its heap storage.
    std::vector<V> levels;
    const double* from = x.data();
    for (std::int64_t m = n; m > top; m /= 2) {
      levels.emplace_back(static_cast<std::size_t>(m / 2 * c));
      // The last level writes its coarse rows straight to the front of w, where the packed layout
      // keeps them. Earlier levels use a buffer of their own, because the next level still has to
      // read it.
      double* coarse = m / 2 == top ? w.data() : levels.back().data();
      in_ranges(m / 2, [&](std::int64_t first, std::int64_t last) {
        // The details of a level of m rows fill rows m/2 to m - 1 of w. With J = 3 and L = 1 these
        // are rows 4 to 7, then 2 and 3, and the coarse rows take 0 and 1.
        periodic_split_rows(from, c, coarse, c, w.data() + m / 2 * c, c, t.count, m, first, last,
                            h.data(), g.data(), t.taps);
      });
      // The input moves on only after all three ranges are done, since the next level reads coarse
      // rows from the whole level.
      from = coarse;
    }
    ASSERT_TRUE(same_bits(w, want));

    V back_want(x.size()), back(x.size(), 9.0);
    const int L = std::max(t.L, 0);
    periodic_synthesis_side_by_side(want.data(), c, back_want.data(), c, t.count, t.J, L, h.data(),
                                    g.data(), t.taps, s.data());
    // Room for two rows of c values. The ranges run one after another here, so they can share it.
    V rows(static_cast<std::size_t>(2 * c));
    const double* coarse = want.data();
    // Each pass joins f coarse rows with the f detail rows that start at row f of want, giving 2f
    // rows. The last pass, where 2f equals n, writes to back.
    for (std::int64_t f = std::int64_t{1} << L; f < n; f *= 2) {
      levels.emplace_back(static_cast<std::size_t>(2 * f * c));
      double* to = 2 * f == n ? back.data() : levels.back().data();
      in_ranges(f, [&](std::int64_t first, std::int64_t last) {
        periodic_join_rows(coarse, c, want.data() + f * c, c, to, c, t.count, f, first, last,
                           h.data(), g.data(), t.taps, rows.data());
      });
      coarse = to;
    }
    ASSERT_TRUE(same_bits(back, back_want));
  }
}

TEST_P(SideBySidePaths, ImagesByRowsGetTheBitsOfImagesByColumns) {
  struct Case {
    int J, taps, L;
  };
  // The sizes start at a single pixel, and the levels include -1 and, for J = 4, 9. The 20 taps on
  // 32 samples at L = 1 outgrow the shorter levels.
  const std::vector<Case> cases = {{0, 2, 0},  {1, 4, 0}, {3, 8, -1}, {4, 3, 2},
                                   {5, 20, 1}, {6, 6, 0}, {6, 64, 3}, {4, 1, 9}};
  unsigned seed = 70;
  for (const Case& t : cases) {
    SCOPED_TRACE("J=" + std::to_string(t.J) + " taps=" + std::to_string(t.taps) +
                 " L=" + std::to_string(t.L));
    const int n = 1 << t.J;
    const V image = test::random_vector(static_cast<std::size_t>(n * n), seed++);
    const V h = test::random_vector(static_cast<std::size_t>(t.taps), seed++);
    const V g = reference::mirror(h);
    V by_columns(image.size()), by_rows(image.size());
    // Stores the same pixel (i, j) at i + j * n in one image and at i * n + j in the other, so the
    // two differ only in storage order.
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        by_columns[static_cast<std::size_t>(i + j * n)] =
            by_rows[static_cast<std::size_t>(i * n + j)] =
                image[static_cast<std::size_t>(i * n + j)];
    const V want_columns = by_columns;
    // The sum is large enough for either direction, and the two calls use the buffer in turn. The
    // transforms by rows need only one size for both.
    V s_columns(static_cast<std::size_t>(periodic_analysis_2d_scratch_size(n) +
                                         periodic_synthesis_2d_scratch_size(n)));
    V s_rows(static_cast<std::size_t>(periodic_2d_by_rows_scratch_size(n)));
    periodic_analysis_2d(by_columns.data(), n, t.J, t.L, h.data(), g.data(), t.taps,
                         s_columns.data());
    periodic_analysis_2d_by_rows(by_rows.data(), n, t.J, t.L, h.data(), g.data(), t.taps,
                                 s_rows.data());
    // Reorders an image stored by rows into storage by columns, so that equal places in the two
    // vectors mean the same pixel.
    auto transposed = [n](const V& a) {
      V b(a.size());
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          b[static_cast<std::size_t>(i + j * n)] = a[static_cast<std::size_t>(i * n + j)];
      return b;
    };
    ASSERT_TRUE(same_bits(transposed(by_rows), by_columns));
    const int L = t.L < 0 ? 0 : (t.L > t.J ? t.J : t.L);
    // Both syntheses work in place on the coefficients just found equal, so a difference after
    // them comes from the synthesis itself.
    periodic_synthesis_2d(by_columns.data(), n, t.J, L, h.data(), g.data(), t.taps,
                          s_columns.data());
    periodic_synthesis_2d_by_rows(by_rows.data(), n, t.J, L, h.data(), g.data(), t.taps,
                                  s_rows.data());
    ASSERT_TRUE(same_bits(transposed(by_rows), by_columns));
  }
}

INSTANTIATE_TEST_SUITE_P(AllPaths, SideBySidePaths,
                         ::testing::ValuesIn(test::available_simd_paths()), test::simd_path_name);

}  // namespace
