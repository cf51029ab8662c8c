// The five triadic modules through the own host: messages in their order, shapes, modes,
// the worked examples, and the pyramids inverted end to end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "module_call.h"
#include "numeric_support.h"

namespace {
using namespace sigmex::test;
using sigmex::host::make_of_class;
using sigmex::host::real_values;
using V = std::vector<double>;

// Drives the triadic modules through their call interface, checking error text, identifiers,
// output shape and numbers. Successful calls mostly pass through values(), and failing ones
// through error_of() or identifier_of(). The step modules turn N values into a row of 3N. The
// split turns n = 3^J samples into 2n coefficients, coarse values first and the finest details in
// the last n, and a join turns them back when given the same level and mode.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// Each level of coarsening scales the coarse values by this factor, so a mean of 2 taken one level
// down is stored as 2 * kRoot3.
const double kRoot3 = std::sqrt(3.0);

// Returns an empty vector when there is no output, before the shape is looked at; a wrong shape is
// reported but the values are still returned.
V values(const std::string& module, const std::vector<const mxArray*>& in, Shape shape) {
  Array y = output_of(module, in);
  if (!y) return {};
  EXPECT_EQ(shape_of(y.get()), shape) << module;
  return real_values(y.get());
}

std::string identifier_of(const std::string& module, int nlhs,
                          const std::vector<const mxArray*>& in) {
  return call(module, nlhs, in).identifier;
}

// ---- TriRankStep and TriPolyStep -------------------------------------------------------

const char* const kSteps[] = {"TriRankStep", "TriPolyStep"};

TEST(TriadicStepModules, MessagesInOrder) {
  Array m = make_row({1, 2, 3, 4}), two = make_scalar(2), one = make_scalar(1);
  Array pair = make_row({1, 2}), empty = make_double(0, 0, {});
  for (std::string name : kSteps) {
    SCOPED_TRACE(name);
    EXPECT_EQ(error_of(name, 1, {m.get()}), name + " requires two input arguments.");
    // Both counts are wrong here, and the message shows that inputs are counted before outputs.
    EXPECT_EQ(error_of(name, 0, {m.get(), two.get(), two.get()}),
              name + " requires two input arguments.");
    EXPECT_EQ(error_of(name, 0, {m.get(), two.get()}), name + " requires one output argument.");
    EXPECT_EQ(error_of(name, 2, {m.get(), two.get()}), name + " requires one output argument.");
    // Mode 2 reads two neighbours of every end cell.
    for (const Array* a : {&pair, &empty}) {
      EXPECT_EQ(error_of(name, 1, {a->get(), two.get()}),
                name + " requires at least three values in mode 2");
      EXPECT_EQ(identifier_of(name, 1, {a->get(), two.get()}), "sigmex:" + name + ":length");
    }
    // Short input is an error only in mode 2. Mode 1 has no rule, so the pair gives 3 * 2 zeros
    // and the empty array a 1 by 0 result.
    EXPECT_EQ(values(name, {pair.get(), one.get()}, {1, 6}), V(6, 0.0));
    EXPECT_EQ(values(name, {empty.get(), one.get()}, {1, 0}), V());
  }
}

TEST(TriadicStepModules, ClassesOfTheArguments) {
  Array m = make_row({1, 2, 3}), two = make_scalar(2);
  Array single = make_of_class(mxSINGLE_CLASS, 1, 3), sparse = sigmex::host::make_sparse(1, 3);
  Array no_mode = make_double(0, 0, {}), text = make_of_class(mxCHAR_CLASS, 1, 1);
  Array int_mode = make_of_class(mxINT8_CLASS, 1, 1);
  for (std::string name : kSteps) {
    EXPECT_EQ(identifier_of(name, 1, {single.get(), two.get()}),
              "sigmex:" + name + ":argumentClass");
    EXPECT_EQ(identifier_of(name, 1, {sparse.get(), two.get()}),
              "sigmex:" + name + ":argumentClass");
    // An empty array has no value to read as a mode, so it is refused rather than taken as 0.
    EXPECT_EQ(error_of(name, 1, {m.get(), no_mode.get()}),
              name + " requires argument 2 to be a numeric scalar");
    EXPECT_EQ(identifier_of(name, 1, {m.get(), text.get()}), "sigmex:" + name + ":parameterClass");
    // An int8 zero is read by value: mode 0.
    EXPECT_EQ(values(name, {m.get(), int_mode.get()}, {1, 9}), V({1, 1, 1, 2, 2, 2, 3, 3, 3}));
  }
}

TEST(TriadicStepModules, ModesShapesAndExamples) {
  const double t = 1.0 / 3, n = 1.0 / 9;
  Array line = make_column({1, 2, 3, 4}), squares = make_row({0, 1, 4, 9});
  for (std::string name : kSteps) {
    SCOPED_TRACE(name);
    Array m = make_row({3, 1, 4});
    // Unlike the pyramid modules, which raise an error for such modes, the steps return zeros of
    // the full output size.
    for (double mode : {1.0, 3.0, -2.0, kNaN}) {
      Array md = make_scalar(mode);
      EXPECT_EQ(values(name, {m.get(), md.get()}, {1, 9}), V(9, 0.0)) << mode;
    }
    // The mode is cut toward zero before it is compared, so -0.5 selects mode 0 and 2.7 selects
    // mode 2.
    Array minus_half = make_scalar(-0.5), two_seven = make_scalar(2.7), two = make_scalar(2);
    EXPECT_EQ(values(name, {m.get(), minus_half.get()}, {1, 9}), V({3, 3, 3, 1, 1, 1, 4, 4, 4}));
    EXPECT_EQ(values(name, {m.get(), two_seven.get()}, {1, 9}),
              values(name, {m.get(), two.get()}, {1, 9}));
    // A column gives a row; a 2 by 5 matrix has N = 5 and its first five stored values are used.
    EXPECT_TRUE(near_all(values(name, {line.get(), two.get()}, {1, 12}),
                         {2 * t, 1, 4 * t, 5 * t, 2, 7 * t, 8 * t, 3, 10 * t, 11 * t, 4, 13 * t},
                         1e-14));
    Array wide = make_double(2, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
          first = make_row({1, 2, 3, 4, 5});
    EXPECT_EQ(values(name, {wide.get(), two.get()}, {1, 15}),
              values(name, {first.get(), two.get()}, {1, 15}));
    // N is the column count for a matrix, here 2, so only the stored values 1 and 2 are used; the
    // 4 by 1 column above still has N = 4.
    Array tall = make_double(5, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), zero = make_scalar(0);
    EXPECT_EQ(values(name, {tall.get(), zero.get()}, {1, 6}), V({1, 1, 1, 2, 2, 2}));
  }
  Array two = make_scalar(2);
  Array peak = make_row({0, 1, 0});
  EXPECT_TRUE(near_all(values("TriRankStep", {peak.get(), two.get()}, {1, 9}),
                       {-112.0 / 135, 0, 16.0 / 27, 128.0 / 135, 143.0 / 135, 128.0 / 135,
                        16.0 / 27, 0, -112.0 / 135},
                       1e-15));
  EXPECT_TRUE(near_all(values("TriPolyStep", {squares.get(), two.get()}, {1, 12}),
                       {n, 0, n, 4 * n, 1, 16 * n, 25 * n, 4, 49 * n, 64 * n, 9, 100 * n}, 1e-14));
  EXPECT_TRUE(near_all(values("TriPolyStep", {peak.get(), two.get()}, {1, 9}),
                       {-7 * n, 0, 5 * n, 8 * n, 1, 8 * n, 5 * n, 0, -7 * n}, 1e-15));
}

// ---- The pyramid modules ---------------------------------------------------------------

struct Pyramid {
  std::string name, says;  // the module, and the name its fixed messages use
  // True if the input is a signal of n values, false if it is 2n coefficients.
  bool split;
};
// The fixed messages keep the Median names even for the Mean modules, while the messages starting
// with "In" about the upper level limit, NaN and the mode use the module's own name. The tests
// therefore need both strings.
const Pyramid kPyramids[] = {
    {"MeanTernarySplit", "MedianTernarySplit", true},
    {"MedianTernaryJoin", "MedianTernaryJoin", false},
    {"MeanTernaryJoin", "MedianTernaryJoin", false},
};

TEST(TriadicPyramidModules, MessagesInOrder) {
  for (const Pyramid& p : kPyramids) {
    SCOPED_TRACE(p.name);
    // Nine samples or 18 coefficients both mean n = 9 and J = 2, so levels 1 and 2 are valid. The
    // bad input is one value short.
    Array good = make_row(V(p.split ? 9 : 18, 1.0)), zero = make_scalar(0), one = make_scalar(1);
    Array half = make_scalar(0.9), bad = make_row(V(p.split ? 8 : 17, 1.0));
    const std::string length = p.split ? "MedianTernarySplit requires triadic length input"
                                       : "Input WC to MedianTernaryJoin is of incompatible size";
    EXPECT_EQ(error_of(p.name, 1, {good.get(), one.get()}),
              p.says + " requires three input arguments.");
    EXPECT_EQ(error_of(p.name, 0, {good.get(), one.get(), zero.get()}),
              p.says + " requires one output argument.");
    EXPECT_EQ(error_of(p.name, 2, {good.get(), one.get(), zero.get()}),
              p.says + " requires one output argument.");
    // The level test comes before the length test.
    EXPECT_EQ(error_of(p.name, 1, {bad.get(), half.get(), zero.get()}),
              "In " + p.says + ": L must be >= 1");
    EXPECT_EQ(error_of(p.name, 1, {bad.get(), one.get(), zero.get()}), length);
    EXPECT_EQ(identifier_of(p.name, 1, {bad.get(), one.get(), zero.get()}),
              "sigmex:" + p.name + ":length");
    Array nothing = make_double(0, 5, {});
    EXPECT_EQ(error_of(p.name, 1, {nothing.get(), one.get(), zero.get()}), length);

    // Levels the pyramid cannot hold, and modes without a prediction.
    Array three = make_scalar(3), nan = make_scalar(kNaN), inf = make_scalar(INFINITY);
    // One sample or two coefficients give n = 1 and J = 0; the length is accepted, but even L = 1
    // is too deep.
    Array single = make_row(V(p.split ? 1 : 2, 1.0));
    EXPECT_EQ(error_of(p.name, 1, {good.get(), three.get(), zero.get()}),
              "In " + p.name + ": L must be <= log_3(n)");
    EXPECT_EQ(error_of(p.name, 1, {good.get(), inf.get(), zero.get()}),
              "In " + p.name + ": L must be <= log_3(n)");
    EXPECT_EQ(error_of(p.name, 1, {single.get(), one.get(), zero.get()}),
              "In " + p.name + ": L must be <= log_3(n)");
    // NaN is neither below 1 nor above J, so it gets a message of its own.
    EXPECT_EQ(error_of(p.name, 1, {good.get(), nan.get(), zero.get()}),
              "In " + p.name + ": L must not be NaN");
    for (double mode : {1.0, 3.0, -1.0, kNaN}) {
      Array md = make_scalar(mode);
      EXPECT_EQ(error_of(p.name, 1, {good.get(), one.get(), md.get()}),
                "In " + p.name + ": mode must be 0 or 2");
      EXPECT_EQ(identifier_of(p.name, 1, {good.get(), one.get(), md.get()}),
                "sigmex:" + p.name + ":mode");
    }
    // Nine values are also a wrong length for a join, yet the class is what gets reported, so it
    // is tested first.
    Array int_signal = make_of_class(mxINT32_CLASS, 1, 9), no_level = make_double(0, 0, {});
    EXPECT_EQ(identifier_of(p.name, 1, {int_signal.get(), one.get(), zero.get()}),
              "sigmex:" + p.name + ":argumentClass");
    EXPECT_EQ(identifier_of(p.name, 1, {good.get(), no_level.get(), zero.get()}),
              "sigmex:" + p.name + ":parameterClass");
  }
}

TEST(TriadicPyramidModules, JoinExamples) {
  Array one = make_scalar(1), two = make_scalar(2), zero = make_scalar(0);
  const double t = 1.0 / 3;
  for (const char* name : {"MedianTernaryJoin", "MeanTernaryJoin"}) {
    SCOPED_TRACE(name);
    // Linear coarse data continue linearly in both refinements; w[3..8] is never read.
    V w(18, 0.0);
    // The join divides the coarse values by sqrt(3) for its single level, so refinement starts
    // from 0, 1, 2.
    for (int i = 0; i < 3; ++i) w[i] = kRoot3 * i;
    // If one of these entries were read, it would swamp the tolerance of 1e-14.
    for (int i = 3; i < 9; ++i) w[i] = 1e9;
    Array lin = make_column(w);
    EXPECT_TRUE(near_all(values(name, {lin.get(), one.get(), two.get()}, {1, 9}),
                         {-t, 0, t, 2 * t, 1, 4 * t, 5 * t, 2, 7 * t}, 1e-14));
    // Mode 0 repeats, and the finest details are added unscaled.
    V r = {kRoot3 * 3, kRoot3 * 1, kRoot3 * 4, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Array rep = make_row(r);
    // The coarse values become 3, 1, 4, each repeated three times, and the details 1 to 9 are
    // added: 3 + 1 = 4, 1 + 4 = 5, 4 + 7 = 11.
    EXPECT_TRUE(near_all(values(name, {rep.get(), one.get(), zero.get()}, {1, 9}),
                         {4, 5, 6, 5, 6, 7, 11, 12, 13}, 1e-14));
    // L = J returns the first n values; 1.9 acts as 1; a 19th value is ignored.
    Array small = make_row({5, 7, 9, 1, 1, 1});
    // Six coefficients give n = 3 and J = 1, so L = 1 leaves nothing to refine or rescale and the
    // comparison can be exact. The trailing ones are ignored.
    EXPECT_EQ(values(name, {small.get(), one.get(), two.get()}, {1, 3}), V({5, 7, 9}));
    // NaN compares unequal even to itself, so the exact comparison below would fail if the extra
    // value reached the result.
    Array odd = make_row([&] {
      V v = r;
      v.push_back(kNaN);
      return v;
    }());
    Array one_nine = make_scalar(1.9);
    EXPECT_EQ(values(name, {odd.get(), one_nine.get(), zero.get()}, {1, 9}),
              values(name, {rep.get(), one.get(), zero.get()}, {1, 9}));
  }
  V w(18, 0.0);
  // The coarse data become the peak 0, 1, 0, and with zero details the join returns the median
  // refinement that TriRankStep gives for it. The mean join is left out because average
  // interpolation gives other values, such as -19/27 at the left end.
  w[1] = kRoot3;
  Array peak = make_row(w);
  EXPECT_TRUE(near_all(values("MedianTernaryJoin", {peak.get(), one.get(), two.get()}, {1, 9}),
                       {-112.0 / 135, 0, 16.0 / 27, 128.0 / 135, 143.0 / 135, 128.0 / 135,
                        16.0 / 27, 0, -112.0 / 135},
                       1e-14));
}

TEST(TriadicPyramidModules, SplitExamples) {
  V x(9);
  for (int i = 0; i < 9; ++i) x[i] = i + 1;
  Array sig = make_column(x), one = make_scalar(1), two = make_scalar(2), zero = make_scalar(0);
  // The triples of 1 to 9 have means 2, 5 and 8, stored times sqrt(3). Entries 3 to 8 stay zero,
  // and mode 0 leaves -1, 0, 1 in each triple, for example 1 - 2, 2 - 2, 3 - 2.
  V want = {2 * kRoot3, 5 * kRoot3, 8 * kRoot3, 0, 0, 0, 0, 0, 0, -1, 0, 1, -1, 0, 1, -1, 0, 1};
  EXPECT_TRUE(near_all(values("MeanTernarySplit", {sig.get(), one.get(), zero.get()}, {1, 18}),
                       want, 1e-14));
  for (int i = 9; i < 18; ++i) want[i] = 0;
  EXPECT_TRUE(near_all(values("MeanTernarySplit", {sig.get(), one.get(), two.get()}, {1, 18}), want,
                       1e-14));
  // L = J: the signal itself, then n zeros.
  V same = x;
  same.resize(18, 0.0);
  // Nothing is coarsened at this level, so the samples come back unscaled and are compared
  // exactly.
  EXPECT_EQ(values("MeanTernarySplit", {sig.get(), two.get(), two.get()}, {1, 18}), same);
}

TEST(TriadicPyramidModules, MeanJoinInvertsMeanSplitForEveryLevelAndMode) {
  const V x = random_vector(243, 8);
  Array sig = make_column(x);
  // 243 is 3^5, so L runs from the deepest pyramid to the one with no refinement step. The split's
  // output array is handed to the join untouched, which also checks that the two modules agree on
  // layout and scaling.
  for (int L = 1; L <= 5; ++L) {
    for (int mode : {0, 2}) {
      Array level = make_scalar(L), md = make_scalar(mode);
      Array w = output_of("MeanTernarySplit", {sig.get(), level.get(), md.get()});
      ASSERT_TRUE(w);
      EXPECT_TRUE(
          near_all(values("MeanTernaryJoin", {w.get(), level.get(), md.get()}, {1, 243}), x, 1e-13))
          << "L=" << L << " mode=" << mode;
    }
  }
}

}  // namespace
