// CircSplit2D and CircJoin2D through the own host: against a plain transcription of the
// pyramid cascades bit for bit, their worked examples, reconstruction, and every message.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "module_call.h"
#include "numeric_support.h"
#include "reference_filters.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using V = std::vector<double>;

// Plain transcriptions: every block copied into a vector of its own, one level at a time.
V column_of(const V& a, int n, int j, int from, int count) {
  // Columns are contiguous, so a plain slice does; n is the stride of the whole image even when
  // only a smaller block is being worked on.
  return V(a.begin() + j * n + from, a.begin() + j * n + from + count);
}
V row_of(const V& a, int n, int i, int from, int count) {
  // Neighbours in a row lie n elements apart, so the values are gathered one by one.
  V r(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k)
    r[static_cast<std::size_t>(k)] = a[static_cast<std::size_t>(i + (from + k) * n)];
  return r;
}
// The length of v alone decides how much is written, so a half-length result fills just its half
// of the block.
void put_column(V& a, int n, int j, int from, const V& v) {
  for (std::size_t k = 0; k < v.size(); ++k) a[static_cast<std::size_t>(j * n + from) + k] = v[k];
}
void put_row(V& a, int n, int i, int from, const V& v) {
  for (std::size_t k = 0; k < v.size(); ++k)
    a[static_cast<std::size_t>(i) +
      (static_cast<std::size_t>(from) + k) * static_cast<std::size_t>(n)] = v[k];
}

// The smallest J with 2^J >= n: 1 gives 0, 2 gives 1 and 64 gives 6. For a power of two it is the
// exact number of halvings.
int levels_of(int n) {
  int J = 0;
  while ((1 << J) < n) ++J;
  return J;
}

// w is taken by value and serves as the working image: each level overwrites its block in place,
// and the caller's image is left alone.
V split2d(V w, int n, int L, const V& h) {
  const V g = reference::mirror(h);
  const int J = levels_of(n);
  // No level is left to split. This also covers n = 1, where J = 0 and L = 0 is already above J -
  // 1.
  if (L > J - 1) return w;
  int m = n;
  // Runs J - L levels, with negative L counted as 0, so the coarse block ends with side 2^L: n = 8
  // and L = 1 work on blocks of 8 and 4 and leave a coarse block of 2.
  for (int r = 0; r < J - std::max(L, 0); ++r) {
    for (int j = 0; j < m; ++j) {
      // The copy is needed because the coarse half is written over the first half of the column
      // before the detail half is computed.
      const V s = column_of(w, n, j, 0, m);
      put_column(w, n, j, 0, reference::decimate_coarse(s, h));
      put_column(w, n, j, m / 2, reference::decimate_detail(s, g));
    }
    // The rows are filtered after the columns and read their results. The order affects the
    // rounding, so it must stay for the comparison to hold bit for bit.
    for (int i = 0; i < m; ++i) {
      const V s = row_of(w, n, i, 0, m);
      put_row(w, n, i, 0, reference::decimate_coarse(s, h));
      put_row(w, n, i, m / 2, reference::decimate_detail(s, g));
    }
    // Only the top left quarter, coarse in both directions, goes on to the next level.
    m /= 2;
  }
  return w;
}

V join2d(V x, int n, int L, const V& h) {
  const V g = reference::mirror(h);
  const int J = levels_of(n);
  // Clamping to 0..J keeps the shift below defined; at L = J the loop starts with e = n and the
  // image comes back unchanged.
  L = std::min(std::max(L, 0), J);
  // e is the side of the coarse block, which doubles with each level. The split is undone from the
  // smallest block outwards.
  for (int e = 1 << L; e < n; e *= 2) {
    // Rows come before columns, the reverse of split2d. All 2e rows of the block are joined, since
    // the column step needs both its coarse and its detail half.
    for (int i = 0; i < 2 * e; ++i) {
      const V a = reference::expand_coarse(row_of(x, n, i, 0, e), h);
      const V b = reference::expand_detail(row_of(x, n, i, e, e), g);
      V sum(a.size());
      for (std::size_t k = 0; k < sum.size(); ++k) sum[k] = b[k] + a[k];
      put_row(x, n, i, 0, sum);
    }
    for (int j = 0; j < 2 * e; ++j) {
      const V a = reference::expand_coarse(column_of(x, n, j, 0, e), h);
      const V b = reference::expand_detail(column_of(x, n, j, e, e), g);
      V sum(a.size());
      for (std::size_t k = 0; k < sum.size(); ++k) sum[k] = b[k] + a[k];
      put_column(x, n, j, 0, sum);
    }
  }
  return x;
}

V run(const char* name, const V& image, int n, double level, const V& h) {
  auto X = make_double(static_cast<std::size_t>(n), static_cast<std::size_t>(n), image);
  auto L = make_scalar(level);
  auto H = make_row(h);
  Array out = output_of(name, {X.get(), L.get(), H.get()});
  // An empty vector differs from each expected image, as n is at least 1, so the caller's
  // comparison fails without a null array being read.
  if (!out) return V();
  EXPECT_EQ(shape_of(out.get()), (Shape{static_cast<std::size_t>(n), static_cast<std::size_t>(n)}));
  return host::real_values(out.get());
}

TEST(CircSplit2D, BothDirectionsMatchPlainCascadesBitForBit) {
  unsigned seed = 100;
  for (int n : {1, 2, 4, 8, 16, 64}) {
    const int J = levels_of(n);
    // The lengths include no taps, odd counts, and filters longer than the image: n + 1 and 2n + 3
    // taps wrap round the signal, the latter more than twice.
    for (int taps : {0, 1, 2, 3, 5, 8, 20, n + 1, 2 * n + 3}) {
      // Goes past both ends of the useful range: negative levels act as 0, and J and J + 1 leave
      // the image as it is.
      for (int L = -2; L <= J + 1; ++L) {
        SCOPED_TRACE("n=" + std::to_string(n) + " taps=" + std::to_string(taps) +
                     " L=" + std::to_string(L));
        const V X = random_vector(static_cast<std::size_t>(n * n), seed++);
        const V h = random_vector(static_cast<std::size_t>(taps), seed++);
        ASSERT_TRUE(same_bits(run("CircSplit2D", X, n, L, h), split2d(X, n, L, h)));
        // The join gets the raw random image and not the split's output, so each direction is
        // checked on its own; a random filter would not reconstruct anyway.
        ASSERT_TRUE(same_bits(run("CircJoin2D", X, n, L, h), join2d(X, n, L, h)));
      }
    }
  }
}

TEST(CircSplit2D, WorkedExamples) {
  const double r = 1 / std::sqrt(2.0), nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    int n;
    V X;  // column-major
    double L;
    V h, W;
  };
  const V ramp = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};  // X(i, j) = i + 4j
  // In the first case the columns of [1 2; 3 4] give sums 4 and 6 and differences 2 and 2; the
  // rows then give 10 and 2, and 4 and 0, which is 10, 4, 2, 0 by columns. The second case has J =
  // 2 and L = 1, so a single level runs and the coarse block stays 2 by 2.
  const std::vector<Case> cases = {
      {2, {1, 3, 2, 4}, 0, {1, 1}, {10, 4, 2, 0}},
      {4, ramp, 1, {1, 1}, {10, 18, 2, 2, 42, 50, 2, 2, 8, 8, 0, 0, 8, 8, 0, 0}},
      {4, ramp, 2, {1, 1}, ramp},  // L >= J: unchanged
      {4, ramp, 9, {1, 1}, ramp},
      {1, {7}, 0, {1, 2, 3}, {7}},   // a 1 by 1 image
      {4, ramp, 0, {}, V(16, 0.0)},  // an empty filter leaves nothing
  };
  for (const Case& c : cases) EXPECT_EQ(run("CircSplit2D", c.X, c.n, c.L, c.h), c.W);
  // Each value passes through the filter twice, so the factor is r * r = 1/2 and 10, 4, 2, 0
  // become 5, 2, 1, 0. As r is rounded, a tolerance replaces equality.
  EXPECT_TRUE(near_all(run("CircSplit2D", {1, 3, 2, 4}, 2, 0, {r, r}), {5, 2, 1, 0}, 1e-14));
  EXPECT_TRUE(near_all(run("CircJoin2D", {5, 2, 1, 0}, 2, 0, {r, r}), {1, 3, 2, 4}, 1e-14));
  EXPECT_EQ(run("CircJoin2D", ramp, 4, 2, {1, 1}), ramp);
  // Negative and NaN levels act as 0, without a long loop.
  const V X = random_vector(64, 3), h = orthonormal_filter(4);
  const V at0 = run("CircSplit2D", X, 8, 0, h);
  // Neither -1e12 nor minus infinity fits an int, and NaN has no integer value, so converting
  // before limiting the level would be undefined.
  for (double L : {-1.0, -0.51, -1e12, nan, -std::numeric_limits<double>::infinity()})
    EXPECT_TRUE(same_bits(run("CircSplit2D", X, 8, L, h), at0)) << L;
  EXPECT_TRUE(same_bits(run("CircJoin2D", at0, 8, -3, h), run("CircJoin2D", at0, 8, 0, h)));
  EXPECT_TRUE(same_bits(run("CircJoin2D", at0, 8, nan, h), run("CircJoin2D", at0, 8, 0, h)));
}

// An orthonormal transform keeps the sum of squares, and its inverse is its transpose, so the join
// with the same filter must return the image. Sizes down to 1 and filters of up to 20 taps include
// many where the filter is longer than the signal.
TEST(CircSplit2D, OrthonormalFiltersKeepEnergyAndReconstruct) {
  for (int taps = 2; taps <= 20; taps += 2) {
    const V h = orthonormal_filter(taps, static_cast<unsigned>(taps));
    for (int n = 1; n <= 256; n *= 2) {
      const V X = random_vector(static_cast<std::size_t>(n * n), static_cast<unsigned>(n + taps));
      double energy = 0;
      for (double v : X) energy += v * v;
      for (int L = 0; L <= levels_of(n); ++L) {
        SCOPED_TRACE("taps=" + std::to_string(taps) + " n=" + std::to_string(n) +
                     " L=" + std::to_string(L));
        const V W = run("CircSplit2D", X, n, L, h);
        double coefficients = 0;
        for (double v : W) coefficients += v * v;
        // The tolerance is relative to the energy, which grows with the n * n elements summed.
        EXPECT_NEAR(coefficients, energy, 1e-12 * energy);
        ASSERT_TRUE(near_all(run("CircJoin2D", W, n, L, h), X, 1e-12));
      }
    }
  }
}

TEST(CircSplit2D, RejectsBadCallsWithTheirMessages) {
  // The 4 by 8 image has dyadic sides, so only the square test can refuse it. The 3 by 3 and the 0
  // by 0 images are square and must fail on the length instead.
  auto img = make_double(4, 4, V(16, 1.0)), wide = make_double(4, 8, V(32, 1.0));
  auto three = make_double(3, 3, V(9, 1.0)), none = make_double(0, 0, {});
  auto level = make_scalar(0), h = make_row({1, 1});
  auto single = host::make_of_class(mxSINGLE_CLASS, 4, 4), sparse = host::make_sparse(4, 4);
  auto empty_level = make_double(0, 1, {});
  auto cell = host::make_of_class(mxCELL_CLASS, 1, 2);
  struct Case {
    std::string module;
    int nlhs;
    std::vector<const mxArray*> inputs;
    std::string message;
  };
  for (const std::string& m : {std::string("CircSplit2D"), std::string("CircJoin2D")}) {
    // This text cannot be built from m like the others, because for CircJoin2D it starts with
    // CircJoin2.
    const std::string length = m == "CircSplit2D" ? "CircSplit2D requires dyadic length sides"
                                                  : "CircJoin2 requires dyadic length sides";
    const std::vector<Case> cases = {
        {m, 1, {img.get(), level.get()}, m + " requires 3 input arguments."},
        {m, 1, {img.get(), level.get(), h.get(), h.get()}, m + " requires 3 input arguments."},
        {m, 0, {img.get(), level.get(), h.get()}, m + " requires one output argument."},
        {m, 2, {img.get(), level.get(), h.get()}, m + " requires one output argument."},
        {m, 1, {wide.get(), level.get(), h.get()}, m + " requires a square array"},
        {m, 1, {three.get(), level.get(), h.get()}, length},
        {m, 1, {none.get(), level.get(), h.get()}, length},
        {m,
         1,
         {single.get(), level.get(), h.get()},
         m + " requires argument 1 to be a full double array"},
        {m,
         1,
         {sparse.get(), level.get(), h.get()},
         m + " requires argument 1 to be a full double array"},
        {m,
         1,
         {img.get(), empty_level.get(), h.get()},
         m + " requires argument 2 to be a numeric scalar"},
        {m,
         1,
         {img.get(), level.get(), cell.get()},
         m + " requires argument 3 to be a full double array"},
    };
    for (const Case& c : cases) EXPECT_EQ(error_of(c.module, c.nlhs, c.inputs), c.message);
  }
  // The table compares only message texts; these calls check the identifiers, which tell a wrong
  // shape from a wrong length.
  EXPECT_EQ(call("CircSplit2D", 1, {wide.get(), level.get(), h.get()}).identifier,
            "sigmex:CircSplit2D:shape");
  EXPECT_EQ(call("CircJoin2D", 1, {three.get(), level.get(), h.get()}).identifier,
            "sigmex:CircJoin2D:length");
}

}  // namespace
