// CircSplit, CircJoin and the four single-step modules through the own host.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "module_call.h"
#include "numeric_support.h"
#include "reference_filters.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using V = std::vector<double>;
const double kRoot = 1.0 / std::sqrt(2.0);
// kHaar reads kRoot during initialisation, so kRoot has to stay defined above it.
const V kHaar = {kRoot, kRoot};

// A missing output becomes an empty vector, which matches no `want` in the worked examples. The
// Arrays are named locals because the argument list holds only raw pointers.
V split(const V& x, double L, const V& h) {
  Array a = make_row(x), l = make_scalar(L), f = make_row(h);
  Array w = output_of("CircSplit", {a.get(), l.get(), f.get()});
  return w ? host::real_values(w.get()) : V();
}

V join(const V& w, double L, const V& h) {
  Array a = make_row(w), l = make_scalar(L), f = make_row(h);
  Array x = output_of("CircJoin", {a.get(), l.get(), f.get()});
  return x ? host::real_values(x.get()) : V();
}

TEST(CircModules, WorkedExamples) {
  struct Case {
    V x;
    double L;
    V h, want;
  };
  // With {1, 1}, the pairs of {1, 2, 3, 4} have sums 3, 7 and differences (second minus first) 1,
  // 1. Level 0 splits the sums again into 10 and 4. The coarse part comes first, then the details
  // from coarse to fine. Level L stops at 2^L coarse values, so L = 2 returns the four values
  // unchanged. 0.49 acts as level 0 and 0.5 as level 1.
  const Case forward[] = {
      {{1, 2, 3, 4}, 0, {1, 1}, {10, 4, 1, 1}},
      {{1, 2, 3, 4}, 1, {1, 1}, {3, 7, 1, 1}},
      {{1, 2, 3, 4}, 2, {1, 1}, {1, 2, 3, 4}},
      {{1, 2, 3, 4, 5, 6, 7, 8}, 1, {1, 1}, {10, 26, 4, 4, 1, 1, 1, 1}},
      {{1, 2, 3, 4}, -1, {1, 1}, {10, 4, 1, 1}},
      {{1, 2, 3, 4}, -5, {1, 1}, {10, 4, 1, 1}},
      {{1, 2, 3, 4}, std::nan(""), {1, 1}, {10, 4, 1, 1}},  // a NaN level counts as very negative
      {{1, 2, 3, 4}, 0.49, {1, 1}, {10, 4, 1, 1}},
      {{1, 2, 3, 4}, 0.5, {1, 1}, {3, 7, 1, 1}},
      {{7}, 0, {1, 1}, {7}},
      {{1, 2, 3, 4}, 0, {}, {0, 0, 0, 0}},
  };
  for (const Case& c : forward) EXPECT_EQ(split(c.x, c.L, c.h), c.want) << "L=" << c.L;
  // Each kHaar step scales by kRoot, so two steps halve 10 and 4, while the finest details are
  // scaled once.
  EXPECT_TRUE(near_all(split({1, 2, 3, 4}, 0, kHaar), {5, 2, kRoot, kRoot}, 1e-14));

  // The coarsest step is undone first: 10 and 4 give 10 - 4 = 6 and 10 + 4 = 14, then the details
  // 1, 1 turn these into 5, 7, 13, 15.
  const Case inverse[] = {
      {{10, 4, 1, 1}, 0, {1, 1}, {5, 7, 13, 15}},  // an unnormalised filter does not invert
      {{1, 2, 3, 4}, 2, {1, 1}, {1, 2, 3, 4}},
      {{7}, 0, {1, 1}, {7}},
      {{1, 2, 3, 4}, 0, {}, {0, 0, 0, 0}},
  };
  for (const Case& c : inverse) EXPECT_EQ(join(c.x, c.L, c.h), c.want) << "L=" << c.L;
  EXPECT_TRUE(near_all(join({5, 2, kRoot, kRoot}, 0, kHaar), {1, 2, 3, 4}, 1e-14));
}

TEST(CircModules, MatchTheCascadeBitForBitAndReconstruct) {
  // Ten filter lengths with levels -1 to J + 1 for each J make 880 combinations. For small J the
  // filter is longer than the signal, such as 20 taps on 2 values, so its indices wrap round
  // repeatedly.
  for (int taps = 2; taps <= 20; taps += 2) {
    const V h = orthonormal_filter(taps, static_cast<unsigned>(taps));
    for (int J = 0; J <= 10; ++J) {
      const V x = random_vector(std::size_t{1} << J, static_cast<unsigned>(100 * taps + J));
      for (int L = -1; L <= J + 1; ++L) {
        SCOPED_TRACE("taps=" + std::to_string(taps) + " J=" + std::to_string(J) +
                     " L=" + std::to_string(L));
        const V w = split(x, L, h);
        // Bit equality is stricter than a tolerance: even a different order of additions can break
        // it. The reference split takes L unclamped, unlike the reference join below.
        ASSERT_TRUE(same_bits(w, reference::circ_split(x, L, h)));
        const V back = join(w, L, h);  // CircJoin clamps L to 0..J
        ASSERT_TRUE(same_bits(back, reference::circ_join(w, std::min(std::max(L, 0), J), h)));
        ASSERT_TRUE(near_all(back, x, 1e-12));
      }
    }
  }
}

TEST(CircModules, EveryColumnOfAMatrixInItsOrientation) {
  const V h = orthonormal_filter(8);
  // Column-major, so column j holds values 8j to 8j + 7. Level 1 leaves each column 2 coarse
  // values and 6 details.
  const V data = random_vector(24, 3);
  Array m = make_double(8, 3, data), l = make_scalar(1), f = make_column(h);
  Array w = output_of("CircSplit", {m.get(), l.get(), f.get()});
  ASSERT_TRUE(w);
  EXPECT_EQ(shape_of(w.get()), (Shape{8, 3}));
  const V got = host::real_values(w.get());
  for (int j = 0; j < 3; ++j) {
    // Splitting the column alone must give the same bits, so nothing may carry over between
    // columns.
    const V col(data.begin() + 8 * j, data.begin() + 8 * (j + 1));
    EXPECT_TRUE(same_bits(V(got.begin() + 8 * j, got.begin() + 8 * (j + 1)),
                          reference::circ_split(col, 1, h)));
  }
  Array x = output_of("CircJoin", {w.get(), l.get(), f.get()});
  EXPECT_EQ(shape_of(x.get()), (Shape{8, 3}));
  EXPECT_TRUE(near_all(host::real_values(x.get()), data, 1e-13));

  // A row and a column with the same values give the same values, each in its own shape.
  for (const char* name : {"CircSplit", "CircJoin"}) {
    Array row = make_row({1, 2, 3, 4}), col = make_column({1, 2, 3, 4});
    Array a = output_of(name, {row.get(), l.get(), f.get()});
    Array b = output_of(name, {col.get(), l.get(), f.get()});
    EXPECT_EQ(shape_of(a.get()), (Shape{1, 4}));
    EXPECT_EQ(shape_of(b.get()), (Shape{4, 1}));
    EXPECT_TRUE(same_bits(host::real_values(a.get()), host::real_values(b.get())));
  }
}

TEST(SingleStepModules, WorkedExamplesAndOrientation) {
  struct Case {
    const char* name;
    Array x;
    V h, want;
    Shape shape;
  };
  // The asymmetric {1, 2, 3} exposes the indexing. Coarse value k is h[0] x[2k] + h[1] x[2k+1] +
  // h[2] x[2k+2], wrapping at the end, so on {1, 0, 0, 0} k = 1 gives 3. Detail k is h[0] x[2k+1]
  // - h[1] x[2k] + h[2] x[2k-1], so k = 0 gives -2. Expanding uses the same weights in reverse:
  // the scalar 5 fills two values, where h[2] folds onto h[0] and gives 5 + 15 = 20.
  Case cases[] = {
      {"DecimateCoarse", make_row({1, 2, 3, 4}), {1, 1}, {3, 7}, {1, 2}},
      {"DecimateDetail", make_row({1, 2, 3, 4}), {1, 1}, {1, 1}, {1, 2}},
      {"DecimateCoarse", make_column({1, 0, 0, 0}), {1, 2, 3}, {1, 3}, {2, 1}},
      {"DecimateDetail", make_column({1, 0, 0, 0}), {1, 2, 3}, {-2, 0}, {2, 1}},
      {"ExpandCoarse", make_row({1, 0}), {1, 2, 3}, {1, 2, 3, 0}, {1, 4}},
      {"ExpandDetail", make_row({1, 0}), {1, 2, 3}, {-2, 1, 0, 3}, {1, 4}},
      {"ExpandCoarse", make_scalar(5), {1, 2, 3}, {20, 10}, {1, 2}},
      {"DecimateCoarse", make_scalar(5), {1, 2, 3}, {}, {1, 0}},
      {"DecimateDetail", make_double(8, 3, V(24, 1.0)), {1, 1}, {0, 0, 0, 0}, {4, 1}},
      {"ExpandCoarse", make_double(8, 3, V(24, 1.0)), {1}, V(16, 0.0), {16, 1}},
  };
  // Replaces the zeros in the table, so `cases` cannot be const. The 8-by-3 input yields one
  // column of 16: the filter {1} puts each one at an even position with a 0 after it.
  cases[9].want = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
  for (const Case& c : cases) {
    Array h = make_row(c.h);
    Array y = output_of(c.name, {c.x.get(), h.get()});
    ASSERT_TRUE(y) << c.name;
    EXPECT_EQ(shape_of(y.get()), c.shape) << c.name;
    EXPECT_EQ(host::real_values(y.get()), c.want) << c.name;
  }
}

// The 16 values become 8 coarse and 8 detail values. Each half expands to 16 again, and with an
// orthonormal filter the two expansions add up to the input.
TEST(SingleStepModules, OneLevelReconstructs) {
  const V h = orthonormal_filter(6);
  const V x = random_vector(16, 9);
  Array in = make_column(x), f = make_row(h);
  Array c = output_of("DecimateCoarse", {in.get(), f.get()});
  Array d = output_of("DecimateDetail", {in.get(), f.get()});
  Array a = output_of("ExpandCoarse", {c.get(), f.get()});
  Array b = output_of("ExpandDetail", {d.get(), f.get()});
  EXPECT_EQ(shape_of(a.get()), (Shape{16, 1}));
  V sum = host::real_values(a.get());
  const V other = host::real_values(b.get());
  for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += other[i];
  EXPECT_TRUE(near_all(sum, x, 1e-14));
}

// Messages in order of precedence: counts, classes, length, and nothing left behind.
TEST(CircModules, ErrorsInOrderOfPrecedence) {
  // These Arrays own what the raw pointers in `cases` refer to, so they must outlive the table.
  Array good = make_row({1, 2, 3, 4}), three = make_row({1, 2, 3}),
        twelve = make_column(V(12, 1.0));
  // Neither holds an element, and four rows alone do not make empty_cols dyadic. no_level is a
  // double array with no value to read.
  Array empty = make_double(0, 0, {}), empty_cols = make_double(4, 0, {});
  Array level = make_scalar(0), h = make_row({1, 1}), no_level = make_double(1, 0, {});
  Array single = host::make_of_class(mxSINGLE_CLASS, 1, 4),
        chars = host::make_of_class(mxCHAR_CLASS, 1, 4);
  Array sparse = host::make_sparse(4, 1), cell = host::make_of_class(mxCELL_CLASS, 1, 1);
  struct Case {
    const char* name;
    int nlhs;
    std::vector<const mxArray*> in;
    const char* message;
    // nullptr leaves the identifier unchecked.
    const char* identifier;
  };
  // Cases with two faults fix the order. `three` alone with no output reports the input count,
  // `three` with two outputs reports the output count, and `three` with a char level reports the
  // class of argument 2, each ahead of the length.
  const Case cases[] = {
      {"CircSplit",
       1,
       {good.get(), level.get()},
       "CircSplit requires three input arguments.",
       "sigmex:CircSplit:inputCount"},
      {"CircSplit",
       1,
       {good.get(), level.get(), h.get(), h.get()},
       "CircSplit requires three input arguments.",
       nullptr},
      {"CircSplit", 0, {three.get()}, "CircSplit requires three input arguments.", nullptr},
      {"CircSplit",
       0,
       {good.get(), level.get(), h.get()},
       "CircSplit requires one output argument.",
       "sigmex:CircSplit:outputCount"},
      {"CircSplit",
       2,
       {three.get(), level.get(), h.get()},
       "CircSplit requires one output argument.",
       nullptr},
      {"CircSplit",
       1,
       {single.get(), level.get(), h.get()},
       "CircSplit requires argument 1 to be a full double array",
       "sigmex:CircSplit:argumentClass"},
      {"CircSplit",
       1,
       {sparse.get(), level.get(), h.get()},
       "CircSplit requires argument 1 to be a full double array",
       nullptr},
      {"CircSplit",
       1,
       {three.get(), chars.get(), h.get()},
       "CircSplit requires argument 2 to be a numeric scalar",
       "sigmex:CircSplit:parameterClass"},
      {"CircSplit",
       1,
       {good.get(), no_level.get(), h.get()},
       "CircSplit requires argument 2 to be a numeric scalar",
       nullptr},
      {"CircSplit",
       1,
       {good.get(), level.get(), cell.get()},
       "CircSplit requires argument 3 to be a full double array",
       nullptr},
      {"CircSplit",
       1,
       {three.get(), level.get(), h.get()},
       "CircSplit requires dyadic length",
       "sigmex:CircSplit:length"},
      {"CircSplit",
       1,
       {twelve.get(), level.get(), h.get()},
       "CircSplit requires dyadic length",
       nullptr},
      {"CircSplit",
       1,
       {empty.get(), level.get(), h.get()},
       "CircSplit requires dyadic length",
       nullptr},
      {"CircSplit",
       1,
       {empty_cols.get(), level.get(), h.get()},
       "CircSplit requires dyadic length",
       nullptr},
      {"CircJoin",
       1,
       {good.get(), level.get()},
       "CircJoin requires three input arguments.",
       nullptr},
      {"CircJoin",
       0,
       {good.get(), level.get(), h.get()},
       "CircJoin requires one output argument.",
       nullptr},
      {"CircJoin",
       1,
       {twelve.get(), level.get(), h.get()},
       "CircJoin requires dyadic length",
       nullptr},
      {"CircJoin",
       1,
       {good.get(), level.get(), chars.get()},
       "CircJoin requires argument 3 to be a full double array",
       nullptr},
      {"DecimateCoarse", 1, {good.get()}, "DecimateCoarse requires two input arguments.", nullptr},
      {"DecimateDetail",
       1,
       {good.get(), h.get(), h.get()},
       "DecimateDetail requires two input arguments.",
       nullptr},
      {"ExpandCoarse",
       0,
       {good.get(), h.get()},
       "ExpandCoarse requires one output argument.",
       nullptr},
      {"ExpandDetail", 1, {three.get(), h.get()}, "ExpandDetail requires dyadic length", nullptr},
      {"DecimateCoarse",
       1,
       {twelve.get(), h.get()},
       "DecimateCoarse requires dyadic length",
       nullptr},
      {"ExpandCoarse", 1, {empty.get(), h.get()}, "ExpandCoarse requires dyadic length", nullptr},
      {"DecimateDetail",
       1,
       {good.get(), single.get()},
       "DecimateDetail requires argument 2 to be a full double array",
       nullptr},
  };
  for (const Case& c : cases) {
    const host::CallResult r = call(c.name, c.nlhs, c.in);
    EXPECT_TRUE(r.failed) << c.name << " " << c.message;
    EXPECT_EQ(r.message, c.message) << c.name;
    if (c.identifier != nullptr) {
      EXPECT_EQ(r.identifier, c.identifier);
    }
  }
}

// The level may have another numeric class, whereas CircSplit rejects a single-precision signal.
// Level 0 gives the full split.
TEST(CircModules, ParametersOfOtherClassesAreReadByValue) {
  Array x = make_row({1, 2, 3, 4}), h = make_row({1, 1});
  Array level = host::make_of_class(mxINT8_CLASS, 1, 1);  // zero-filled: level 0
  Array w = output_of("CircSplit", {x.get(), level.get(), h.get()});
  ASSERT_TRUE(w);
  EXPECT_EQ(host::real_values(w.get()), V({10, 4, 1, 1}));
}

}  // namespace
