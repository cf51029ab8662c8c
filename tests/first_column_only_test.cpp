// Modules that transform one signal: a matrix of more than one row and column gives the result
// of its first column and one warning sigmex:<Module>:firstColumnOnly naming what transforms
// every column; a row or a column is one whole signal and gives none, and so does a failing call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_call.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using V = std::vector<double>;

struct OneSignal {
  const char* module;
  std::vector<V> parameters;  // the inputs after the signal, as rows
  const char* every_column;   // the warning's advice
  // A parameter list that fails a check after the signal's (nullptr: none to try).
  std::vector<V> failing_parameters;
};

const V h = {0.7071067811865476, 0.7071067811865476};
const char* const kLoop = "call it once per column, or sigmex.";

const std::vector<OneSignal> kModules = {
    {"cos_two", {}, "cos_two(x, axis=0) from Python, to transform every column", {}},
    {"sin_two", {}, "sin_two(x, axis=0) from Python, to transform every column", {}},
    {"cos_three", {}, "cos_three(y, axis=0) from Python, to transform every column", {}},
    {"sin_three", {}, "sin_three(y, axis=0) from Python, to transform every column", {}},
    {"cos_four", {}, "cos_four(x, axis=0) from Python, to transform every column", {}},
    {"DecimateCoarse",
     {h},
     "rows 1:n/2 of CircSplit(X, log2(n)-1, H) hold it for every column",
     {}},
    {"DecimateDetail",
     {h},
     "rows n/2+1:n of CircSplit(X, log2(n)-1, H) hold it for every column",
     {}},
    {"ExpandCoarse", {h}, "CircJoin([X; zeros(size(X))], log2(n), H) expands every column", {}},
    {"ExpandDetail", {h}, "CircJoin([zeros(size(X)); X], log2(n), H) expands every column", {}},
    {"ShiftSplit",
     {{1}, h},
     "shift_split(x, L, h, axis=0) from Python, to transform every column",
     {{-1}, h}},
    {"PacketSplit",
     {{2}, h},
     "packet_split(x, D, h, axis=0) from Python, to transform every column",
     {{4}, h}},
    {"LocalCosSplit",
     {{2}, {0}},
     "local_cos_split(x, D, axis=0) from Python, to transform every column",
     {{4}, {0}}},
};

std::string advice(const OneSignal& c) {
  const std::string text = c.every_column;
  return text.rfind("rows", 0) == 0 || text.rfind("CircJoin", 0) == 0 ? text : kLoop + text;
}

// Values that differ from column to column; the m by 1 signal is the first column of every
// m by n one.
Array signal(std::size_t m, std::size_t n) {
  V x(m * n);
  for (std::size_t k = 0; k < x.size(); ++k) x[k] = static_cast<double>((k * 7) % 11) - 4.5;
  return make_double(m, n, x);
}

host::CallResult call_on(const OneSignal& c, const mxArray* x, const std::vector<V>& parameters,
                         int nlhs = 1) {
  std::vector<Array> rest;
  std::vector<const mxArray*> in = {x};
  for (const V& p : parameters) {
    rest.push_back(make_row(p));
    in.push_back(rest.back().get());
  }
  return call(c.module, nlhs, in);
}

TEST(FirstColumnOnly, AMatrixWarnsOnceAndGivesItsFirstColumnsResult) {
  for (const OneSignal& c : kModules) {
    SCOPED_TRACE(c.module);
    const Array matrix = signal(8, 3), first = signal(8, 1);
    host::CallResult want = call_on(c, first.get(), c.parameters);
    host::clear_console();
    host::CallResult got = call_on(c, matrix.get(), c.parameters);
    ASSERT_FALSE(want.failed || got.failed) << want.message << got.message;
    EXPECT_TRUE(want.warnings.empty());
    ASSERT_EQ(got.warnings.size(), 1u);
    const std::string message =
        std::string(c.module) + " ignores every column of argument 1 but the first; " + advice(c);
    EXPECT_EQ(got.warnings[0].identifier, std::string("sigmex:") + c.module + ":firstColumnOnly");
    EXPECT_EQ(got.warnings[0].message, message);
    EXPECT_EQ(host::console(), "warning: " + message + "\n");
    // The result is the first column's, kept as it was: where the output has the matrix's
    // shape, its other columns are zero.
    const V a = host::real_values(got.outputs[0].get()),
            b = host::real_values(want.outputs[0].get());
    ASSERT_GE(a.size(), b.size());
    EXPECT_EQ(V(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(b.size())), b);
    EXPECT_EQ(V(a.begin() + static_cast<std::ptrdiff_t>(b.size()), a.end()),
              V(a.size() - b.size(), 0.0));
  }
}

TEST(FirstColumnOnly, RowsColumnsAndSingleValuesAreOneSignal) {
  const std::vector<std::pair<std::size_t, std::size_t>> shapes = {{1, 8}, {8, 1}, {1, 1}};
  for (const OneSignal& c : kModules) {
    for (const auto& [m, n] : shapes) {
      SCOPED_TRACE(std::string(c.module) + " " + std::to_string(m) + "x" + std::to_string(n));
      const Array x = signal(m, n);
      // A single value has no level below its own: the table modules get level or depth 0.
      std::vector<V> parameters = c.parameters;
      if (m * n == 1 && !parameters.empty() && parameters[0].size() == 1) parameters[0] = {0};
      host::CallResult r = call_on(c, x.get(), parameters);
      EXPECT_FALSE(r.failed) << r.message;
      EXPECT_TRUE(r.warnings.empty());
    }
  }
}

TEST(FirstColumnOnly, AFailingCallRaisesItsErrorAlone) {
  for (const OneSignal& c : kModules) {
    SCOPED_TRACE(c.module);
    const Array not_dyadic = signal(6, 3), matrix = signal(8, 3);
    host::CallResult r = call_on(c, not_dyadic.get(), c.parameters);
    EXPECT_EQ(r.identifier, std::string("sigmex:") + c.module + ":length");
    EXPECT_TRUE(r.warnings.empty());
    r = call_on(c, matrix.get(), c.parameters, 0);
    EXPECT_EQ(r.identifier, std::string("sigmex:") + c.module + ":outputCount");
    EXPECT_TRUE(r.warnings.empty());
    if (c.failing_parameters.empty()) continue;
    r = call_on(c, matrix.get(), c.failing_parameters);
    EXPECT_TRUE(r.failed);
    EXPECT_TRUE(r.warnings.empty()) << r.warnings[0].message;
  }
}

TEST(FirstColumnOnly, SwitchedOffByIdentifierAndBesideTheImaginaryWarning) {
  const Array matrix = signal(8, 2);
  const Array complex_matrix = make_double(8, 2, V(16, 1.0), V(16, 2.0));
  host::set_warning_enabled("sigmex:cos_two:firstColumnOnly", false);
  host::clear_console();
  host::CallResult off = call("cos_two", 1, {matrix.get()});
  host::CallResult other = call("sin_two", 1, {matrix.get()});
  host::CallResult both_off = call("cos_two", 1, {complex_matrix.get()});
  const std::string shown = host::console();
  host::set_warning_enabled("sigmex:cos_two:firstColumnOnly", true);
  host::CallResult both = call("cos_two", 1, {complex_matrix.get()});
  host::clear_console();
  EXPECT_TRUE(off.warnings.empty());
  EXPECT_EQ(other.warnings.size(), 1u);
  ASSERT_EQ(both_off.warnings.size(), 1u);
  EXPECT_EQ(both_off.warnings[0].identifier, "sigmex:cos_two:imaginaryIgnored");
  EXPECT_EQ(shown.find("cos_two ignores every column"), std::string::npos) << shown;
  ASSERT_EQ(both.warnings.size(), 2u);
  EXPECT_EQ(both.warnings[0].identifier, "sigmex:cos_two:imaginaryIgnored");
  EXPECT_EQ(both.warnings[1].identifier, "sigmex:cos_two:firstColumnOnly");
}

}  // namespace
