// The refinement steps and the pyramid drivers against their plain transcriptions, bit for bit,
// and the properties they exist for: linear (and, for the polynomial rule, quadratic) data
// reproduced, cell averages kept, pyramids inverted.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "numeric_support.h"
#include "reference_triadic.h"
#include "sigmex/triadic.h"

namespace {
using namespace sigmex;
using test::near_all;
using test::same_bits;
using V = std::vector<double>;

// The value is exact in binary, so guards can be compared with plain equality.
constexpr double kGuard = 123.25;

// Runs a refinement into a guarded buffer and checks nothing was written outside y[0..3n-1].
V refine(RefineStep step, const V& m, int mode) {
  // Every place starts as the guard, so a step that declines to write returns 3n guards. Four
  // cells give a buffer of 14 and a result of 12.
  V y(3 * m.size() + 2, kGuard);
  step(m.data(), y.data() + 1, static_cast<int>(m.size()), mode);
  EXPECT_EQ(y.front(), kGuard);
  EXPECT_EQ(y.back(), kGuard);
  return V(y.begin() + 1, y.end() - 1);
}

// Pairs a step under test with the plain transcription that must give the same bits, and a name
// for failure messages.
struct Kernel {
  const char* name;
  RefineStep step;
  reference::Refine plain;
};
// The order matters: the pyramid test takes the first two entries by index.
const Kernel kKernels[] = {
    {"median_refine", median_refine, reference::median_refine},
    {"average_refine", average_refine, reference::average_refine},
    {"poly_refine", poly_refine, reference::poly_refine},
};

// Sequences that walk the median rules through every row, range end and degenerate branch:
// consecutive triples (-1, 0, r) for every breakpoint r, flat pairs, NaN and infinities.
std::vector<V> awkward_sequences() {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  // The short rows put the end rules next to each other or on top of each other; 1 + 1e-15 makes a
  // difference that is tiny but not zero.
  std::vector<V> out = {
      {5, 5, 7, 7, 7, 9},   {0, 0, 1, 1, 0, 0},   {2, 2, 2, 2}, {1, 1 + 1e-15, 1, 3},
      {0, 1, nan, 3, 4, 5}, {0, inf, 2, -inf, 1}, {0, 1, 0},    {0, 1, 2},
      {0, 1, 6, 0, 1, 1},
  };
  // With -1 and 0 in front, the first difference is 1 and the second is r, so r is also their
  // ratio. Each row holds the triple twice, at the left end and inside, and closes with the flat
  // pair (r, r).
  for (double r : {7.0 / 3, 5.0, 1.0 / 5, 3.0 / 7, -3.0, -1.0 / 3, -11.0, -10.0 / 7, -7.0 / 10,
                   23.0 / 11, 13.0, 2.85, 51.0 / 14, 3.2, -1.2, 0.3, -5.0, 0.0})
    out.push_back({-1, 0, r, -1, 0, r, r});
  return out;
}

TEST(TriadicRefinement, MatchesPlainTranscriptionBitForBit) {
  for (const Kernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    unsigned seed = 40;
    std::vector<V> inputs = awkward_sequences();
    for (int n : {3, 4, 5, 6, 7, 10, 27, 81, 244}) inputs.push_back(test::random_vector(n, seed++));
    for (const V& m : inputs)
      for (int mode : {0, 2}) ASSERT_TRUE(same_bits(refine(k.step, m, mode), k.plain(m, mode)));
  }
}

// An untouched buffer comes back as all guards, which is how writing nothing shows. Mode 2 needs
// at least three cells, while mode 0 only repeats each value three times and so also works on two.
TEST(TriadicRefinement, OtherModesAndShortSequencesWriteNothing) {
  for (const Kernel& k : kKernels) {
    for (int mode : {1, 3, -1, std::numeric_limits<int>::min()})
      EXPECT_EQ(refine(k.step, {1, 2, 3, 4}, mode), V(12, kGuard)) << k.name << " mode " << mode;
    EXPECT_EQ(refine(k.step, {1, 2}, 2), V(6, kGuard)) << k.name;
    EXPECT_EQ(refine(k.step, {1, 2}, 0), V({1, 1, 1, 2, 2, 2})) << k.name;
  }
}

TEST(TriadicRefinement, WorkedExamples) {
  struct Case {
    RefineStep step;
    V m, want;
  };
  // Thirds and ninths keep the table readable. In the polynomial case {0, 1, 4, 9} the cells hold
  // i * i, so the third at x = -1/3 is 1/9 and the one at x = 2/3 is 4/9.
  const double t = 1.0 / 3, n = 1.0 / 9;
  const std::vector<Case> cases = {
      {median_refine,
       {1, 2, 3, 4},
       {2 * t, 1, 4 * t, 5 * t, 2, 7 * t, 8 * t, 3, 10 * t, 11 * t, 4, 13 * t}},
      {median_refine,
       {0, 1, 0},
       {-112.0 / 135, 0, 16.0 / 27, 128.0 / 135, 143.0 / 135, 128.0 / 135, 16.0 / 27, 0,
        -112.0 / 135}},
      {median_refine, {5, 5, 7}, {49 * n, 5, 43 * n, 43 * n, 5, 49 * n, 55 * n, 7, 73 * n}},
      {average_refine, {0, 1, 2}, {-t, 0, t, 2 * t, 1, 4 * t, 5 * t, 2, 7 * t}},
      {average_refine,
       {0, 1, 0},
       {-19.0 / 27, 2.0 / 27, 17.0 / 27, 26.0 / 27, 29.0 / 27, 26.0 / 27, 17.0 / 27, 2.0 / 27,
        -19.0 / 27}},
      {poly_refine, {0, 1, 2}, {-t, 0, t, 2 * t, 1, 4 * t, 5 * t, 2, 7 * t}},
      {poly_refine,
       {0, 1, 4, 9},
       {n, 0, n, 4 * n, 1, 16 * n, 25 * n, 4, 49 * n, 64 * n, 9, 100 * n}},
      {poly_refine, {0, 1, 0}, {-7 * n, 0, 5 * n, 8 * n, 1, 8 * n, 5 * n, 0, -7 * n}},
  };
  // The expected fractions are rounded, so mode 2 gets a tolerance; mode 0 copies values and must
  // match exactly.
  for (const Case& c : cases) EXPECT_TRUE(near_all(refine(c.step, c.m, 2), c.want, 1e-14));
  for (const Kernel& k : kKernels)
    EXPECT_EQ(refine(k.step, {3, 1, 4}, 0), V({3, 3, 3, 1, 1, 1, 4, 4, 4})) << k.name;
}

TEST(TriadicRefinement, ReproducesWhatItShould) {
  for (int n : {3, 4, 9, 50}) {
    const V ab = test::random_vector(3, static_cast<unsigned>(n));
    V line(n), square(n), fine_line(3 * n), fine_square(3 * n);
    for (int i = 0; i < n; ++i) {
      line[i] = ab[0] + ab[1] * i;
      square[i] = ab[0] + ab[1] * i + ab[2] * i * i;
    }
    for (int k = 0; k < 3 * n; ++k) {
      // k = 1 falls on the centre of cell 0 and k = 0 on -1/3, before it; the last third lies at n
      // - 2/3. The outermost thirds therefore test the end rules too.
      const double x = (k - 1) / 3.0;  // centre of third k, in cells
      fine_line[k] = ab[0] + ab[1] * x;
      fine_square[k] = ab[0] + ab[1] * x + ab[2] * x * x;
    }
    // Medians and averages of a line over a third are its centre values.
    EXPECT_TRUE(near_all(refine(median_refine, line, 2), fine_line, 1e-12)) << n;
    EXPECT_TRUE(near_all(refine(average_refine, line, 2), fine_line, 1e-12)) << n;
    // The square is checked for this rule alone, since it works on point values: the mean of x * x
    // over the unit cell around 0 is 1/12, not 0.
    EXPECT_TRUE(near_all(refine(poly_refine, square, 2), fine_square, 1e-12)) << n;
    for (const Kernel& k : kKernels)
      EXPECT_TRUE(near_all(refine(k.step, V(n, -2.5), 2), V(3 * n, -2.5), 1e-15)) << k.name;
    // Average interpolation keeps every cell's mean; polynomial keeps every middle value.
    const V m = test::random_vector(n, 99), a = refine(average_refine, m, 2),
            p = refine(poly_refine, m, 2);
    for (int i = 0; i < n; ++i) {
      // Summing three thirds rounds, so the mean needs a tolerance, whereas the middle value must
      // come through unchanged.
      EXPECT_NEAR((a[3 * i] + a[3 * i + 1] + a[3 * i + 2]) / 3, m[i], 1e-15);
      EXPECT_EQ(p[3 * i + 1], m[i]);
    }
  }
}

// k must not be negative, or the recursion never meets its end; 3^19 is the largest power that
// fits a 32-bit int.
int power3(int k) { return k == 0 ? 1 : 3 * power3(k - 1); }

TEST(TriadicPyramids, DriversMatchPlainTranscriptionBitForBit) {
  unsigned seed = 70;
  for (int J = 1; J <= 6; ++J) {
    const int n = power3(J);
    for (int L = 1; L <= J; ++L) {
      for (int mode : {0, 2}) {
        SCOPED_TRACE("J=" + std::to_string(J) + " L=" + std::to_string(L) +
                     " mode=" + std::to_string(mode));
        const V x = test::random_vector(n, seed++);
        // The output takes 2n places. Starting from zeros gives a known value to any place the
        // split leaves alone, so the whole buffer can be compared.
        V w(2 * n, 0.0);
        ASSERT_TRUE(ternary_split(x.data(), w.data(), n, J, L, mode));
        ASSERT_TRUE(same_bits(w, reference::ternary_split(x, L, mode, J, reference::average_refine,
                                                          reference::mean3)));
        // Random coefficients, not the output of a split, so the join is tested apart from it.
        const V c = test::random_vector(2 * n, seed++);
        for (const Kernel& k : {kKernels[0], kKernels[1]}) {
          V y(n + 1, kGuard);
          ASSERT_TRUE(ternary_join(c.data(), y.data(), n, J, L, mode, k.step));
          EXPECT_EQ(y.back(), kGuard);
          // The guard goes before the comparison, which expects exactly n values.
          y.pop_back();
          ASSERT_TRUE(same_bits(y, reference::ternary_join(c, L, mode, J, k.plain))) << k.name;
        }
      }
    }
  }
}

TEST(TriadicPyramids, JoinInvertsSplitForEveryLevelAndMode) {
  for (int J = 1; J <= 6; ++J) {
    const int n = power3(J);
    const V x = test::random_vector(n, static_cast<unsigned>(J));
    for (int L = 1; L <= J; ++L) {
      for (int mode : {0, 2}) {
        SCOPED_TRACE("J=" + std::to_string(J) + " L=" + std::to_string(L) +
                     " mode=" + std::to_string(mode));
        V w(2 * n, 0.0), y(n);
        ASSERT_TRUE(ternary_split(x.data(), w.data(), n, J, L, mode));
        // The join must predict with the rule the split used, here average interpolation; with
        // another rule the details would correct the wrong prediction.
        ASSERT_TRUE(ternary_join(w.data(), y.data(), n, J, L, mode, average_refine));
        EXPECT_TRUE(near_all(y, x, 1e-13));
        // The median pyramid: coarsen by the median of every triple, predict by median
        // interpolation; the join adds back exactly what the prediction missed.
        const V m =
            reference::ternary_split(x, L, mode, J, reference::median_refine, reference::median3);
        // ternary_split has no parameter for the rule, so the median coefficients come from the
        // transcription and only the join is the kernel.
        ASSERT_TRUE(ternary_join(m.data(), y.data(), n, J, L, mode, median_refine));
        EXPECT_TRUE(near_all(y, x, 1e-13));
      }
    }
  }
}

// Means of triples of a line lie on a line again, and mode 2 refines a line exactly, so the
// details vanish at each level. L = 1 stops at three cells, the fewest mode 2 accepts.
TEST(TriadicPyramids, SplitOfLinearDataHasNoDetailsInMode2) {
  V x(27);
  for (int i = 0; i < 27; ++i) x[i] = 1.5 - 0.25 * i;
  V w(54, 0.0);
  ASSERT_TRUE(ternary_split(x.data(), w.data(), 27, 3, 1, 2));
  // The first three places hold the coarse values, which are not zero, so the check starts after
  // them.
  for (int i = 3; i < 54; ++i) EXPECT_NEAR(w[i], 0.0, 1e-13) << i;
  // The finest details start at place 27. The first triple is 1.5, 1.25, 1.0 with mean 1.25, which
  // leaves 0.25, 0 and -0.25.
  ASSERT_TRUE(ternary_split(x.data(), w.data(), 27, 3, 1, 0));
  // Mode 0 predicts each triple by its mean: the details of a line are (+a, 0, -a).
  EXPECT_NEAR(w[27], 0.25, 1e-15);
  EXPECT_NEAR(w[28], 0.0, 1e-15);
  EXPECT_NEAR(w[29], -0.25, 1e-15);
}

}  // namespace
