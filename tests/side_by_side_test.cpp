// The side-by-side cascades (many signals as the columns of a row-major array) against the
// one-signal cascades as written, column by column, bit for bit, on every path; images stored
// by rows against the two-dimensional transforms of images stored by columns.
#include <gtest/gtest.h>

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

// Gathers one signal from the row-major array: sample k of signal c lies at k * stride + c, so
// stride must exceed c.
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
    // stride is the distance between successive samples of one signal and is at least count in
    // every case; what lies beyond count is the gap.
    int J, count, stride, taps, L;
  };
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
    const V x = test::random_vector(static_cast<std::size_t>(n * t.stride), seed++);
    const V h = test::random_vector(static_cast<std::size_t>(t.taps), seed++);
    const V g = reference::mirror(h);
    // The coefficients packed (stride count), the signals at the case's stride.
    V w(static_cast<std::size_t>(n * t.count)), back(x.size(), 123.0);
    // One scratch buffer, sized by length and count, serves the analysis and then the synthesis.
    V s(static_cast<std::size_t>(periodic_side_by_side_scratch_size(n, t.count)));
    periodic_analysis_side_by_side(x.data(), t.stride, w.data(), t.count, t.count, n, t.J, t.L,
                                   h.data(), g.data(), t.taps, s.data());
    // The analysis receives the level as given, but the synthesis and its reference get it limited
    // to 0..J: J = 3 with L = -2 joins from 0, and J = 8 with L = 9 joins from 8, where no stage
    // is left.
    const int join_level = t.L < 0 ? 0 : (t.L > t.J ? t.J : t.L);
    periodic_synthesis_side_by_side(w.data(), t.count, back.data(), t.stride, t.count, t.J,
                                    join_level, h.data(), g.data(), t.taps, s.data());
    for (int c = 0; c < t.stride; ++c) {
      if (c >= t.count) {  // the gap is left alone
        ASSERT_EQ(back[static_cast<std::size_t>(c)], 123.0);
        continue;
      }
      // want plays two parts: it is the expected coefficients of this signal and then the input of
      // the reference join. The first assertion proves both joins start from the same bits.
      const V want = reference::circ_split(column(x, t.stride, c, n), t.L, h);
      ASSERT_TRUE(same_bits(column(w, t.count, c, n), want)) << "column " << c;
      ASSERT_TRUE(
          same_bits(column(back, t.stride, c, n), reference::circ_join(want, join_level, h)))
          << "column " << c;
    }
  }
}

// Stores one image both ways and runs the matching transform on each. Rows and columns must be
// filtered in the same order in both, as swapping them could change the rounding.
TEST_P(SideBySidePaths, ImagesByRowsGetTheBitsOfImagesByColumns) {
  struct Case {
    int J, taps, L;
  };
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
    // Pixel (i, j) goes to i + j * n in one copy and i * n + j in the other. The two layouts hold
    // the same picture, not its transpose.
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        by_columns[static_cast<std::size_t>(i + j * n)] =
            by_rows[static_cast<std::size_t>(i * n + j)] =
                image[static_cast<std::size_t>(i * n + j)];
    const V want_columns = by_columns;
    // The two sizes are added, so the one buffer is large enough for either of the calls that
    // share it.
    V s_columns(static_cast<std::size_t>(periodic_analysis_2d_scratch_size(n) +
                                         periodic_synthesis_2d_scratch_size(n)));
    V s_rows(static_cast<std::size_t>(periodic_2d_by_rows_scratch_size(n)));
    periodic_analysis_2d(by_columns.data(), n, t.J, t.L, h.data(), g.data(), t.taps,
                         s_columns.data());
    periodic_analysis_2d_by_rows(by_rows.data(), n, t.J, t.L, h.data(), g.data(), t.taps,
                                 s_rows.data());
    // Rearranges row storage into column storage, so that equal pixels meet at equal indices in
    // the comparison.
    auto transposed = [n](const V& a) {
      V b(a.size());
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          b[static_cast<std::size_t>(i + j * n)] = a[static_cast<std::size_t>(i * n + j)];
      return b;
    };
    // Checked before the synthesis, which overwrites both images in place; a later difference can
    // then only come from the joins.
    ASSERT_TRUE(same_bits(transposed(by_rows), by_columns));
    // Limits the level to 0..J for the joins, while the analyses above were given it unchanged.
    const int L = t.L < 0 ? 0 : (t.L > t.J ? t.J : t.L);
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
