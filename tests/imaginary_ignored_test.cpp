// Modules that read only real parts: a complex input gives the result of its real part and
// one warning sigmex:<Module>:imaginaryIgnored, shown on the console; a failing call gives
// its error alone; the warning can be switched off by identifier.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "module_call.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using V = std::vector<double>;

// Runs a table of module calls twice, once with real inputs and once with an imaginary part added
// to selected inputs, and compares results, warnings and console text. Each table row becomes
// owned arrays, then a list of borrowed pointers for the call, so the arrays must outlive it.
// Further tests cover failing calls, switching a warning off and modules outside the table.
// Warning switches and console text live in the host and carry over between calls, so the tests
// clear or restore them around their checks.
struct UsualCall {
  const char* module;
  int nlhs;
  // Inputs as (rows, cols, values); the complex variant adds 1i to every element of
  // the inputs listed in `complex_inputs`.
  std::vector<std::tuple<std::size_t, std::size_t, V>> inputs;
  std::vector<int> complex_inputs;  // 0-based
  const char* arguments;            // how the warning names them
};

const V x8 = {1, 2, 3, 4, 5, 6, 7, 8};
const V h = {0.7071067811865476, 0.7071067811865476};
const V f3 = {0.5, 1, 0.5};
// The values 1 to 24 fill an 8 by 3 table for the join modules. Building them in a lambda that
// runs at once lets the vector stay const.
const V t24 = [] {
  V t(24);
  for (int k = 0; k < 24; ++k) t[static_cast<std::size_t>(k)] = k + 1;
  return t;
}();
const V x9 = {1, 2, 3, 4, 5, 6, 7, 8, 9};
const V x18 = [] {
  V t(18);
  for (int k = 0; k < 18; ++k) t[static_cast<std::size_t>(k)] = k + 1;
  return t;
}();
const V m16 = {16, 5, 9, 4, 2, 11, 7, 14, 3, 10, 6, 15, 13, 8, 12, 1};

// The rows copy the vectors above during static initialisation, which follows the order of
// definition within a source file. Moving this table above them would copy vectors that are not
// yet constructed.
const std::vector<UsualCall> kCalls = {
    {"CircSplit", 1, {{1, 8, x8}, {1, 1, {1}}, {1, 2, h}}, {0}, "argument 1"},
    {"CircJoin", 1, {{1, 8, x8}, {1, 1, {1}}, {1, 2, h}}, {0, 2}, "arguments 1 and 3"},
    {"CircSplit2D", 1, {{4, 4, m16}, {1, 1, {1}}, {1, 2, h}}, {0}, "argument 1"},
    {"CircJoin2D", 1, {{4, 4, m16}, {1, 1, {1}}, {1, 2, h}}, {2}, "argument 3"},
    {"DecimateCoarse", 1, {{1, 8, x8}, {1, 2, h}}, {0}, "argument 1"},
    {"DecimateDetail", 1, {{1, 8, x8}, {1, 2, h}}, {1}, "argument 2"},
    {"ExpandCoarse", 1, {{1, 8, x8}, {1, 2, h}}, {0}, "argument 1"},
    {"ExpandDetail", 1, {{1, 8, x8}, {1, 2, h}}, {0, 1}, "arguments 1 and 2"},
    {"ShiftSplit", 1, {{1, 8, x8}, {1, 1, {1}}, {1, 2, h}}, {0}, "argument 1"},
    {"ShiftJoin", 1, {{8, 3, t24}, {1, 2, h}}, {0}, "argument 1"},
    {"PacketSplit", 1, {{1, 8, x8}, {1, 1, {1}}, {1, 2, h}}, {0}, "argument 1"},
    {"PacketJoin", 1, {{8, 3, t24}, {1, 2, h}}, {0}, "argument 1"},
    {"DualSplit",
     1,
     {{1, 8, x8}, {1, 1, {1}}, {1, 3, f3}, {1, 3, f3}},
     {0, 2, 3},
     "arguments 1, 3 and 4"},
    {"DualJoin", 1, {{1, 8, x8}, {1, 1, {1}}, {1, 3, f3}, {1, 3, f3}}, {0}, "argument 1"},
    {"cos_two", 1, {{1, 8, x8}}, {0}, "argument 1"},
    {"sin_two", 1, {{1, 8, x8}}, {0}, "argument 1"},
    {"cos_three", 1, {{1, 8, x8}}, {0}, "argument 1"},
    {"sin_three", 1, {{1, 8, x8}}, {0}, "argument 1"},
    {"cos_four", 1, {{1, 8, x8}}, {0}, "argument 1"},
    {"LocalCosSplit", 1, {{1, 8, x8}, {1, 1, {1}}, {1, 1, {0}}}, {0}, "argument 1"},
    {"LocalCosJoin", 1, {{8, 3, t24}}, {0}, "argument 1"},
    {"TriRankStep", 1, {{9, 1, x9}, {1, 1, {2}}}, {0}, "argument 1"},
    {"TriPolyStep", 1, {{9, 1, x9}, {1, 1, {2}}}, {0}, "argument 1"},
    {"MedianTernaryJoin", 1, {{18, 1, x18}, {1, 1, {1}}, {1, 1, {2}}}, {0}, "argument 1"},
    {"MeanTernarySplit", 1, {{9, 1, x9}, {1, 1, {1}}, {1, 1, {2}}}, {0}, "argument 1"},
    {"MeanTernaryJoin", 1, {{18, 1, x18}, {1, 1, {1}}, {1, 1, {2}}}, {1}, "argument 2"},
    {"NormBallProj",
     3,
     {{4, 1, {5, 0, -3, 1}}, {1, 1, {4}}, {1, 1, {4}}, {1, 1, {0}}},
     {0},
     "argument 1"},
};

// Builds the arrays of one table row in argument order. With `complex` false it ignores
// complex_inputs, which gives the reference call the same real parts.
std::vector<Array> make_inputs(const UsualCall& c, bool complex) {
  std::vector<Array> in;
  for (std::size_t k = 0; k < c.inputs.size(); ++k) {
    const auto& [m, n, values] = c.inputs[k];
    bool listed = false;
    // The listed positions are 0-based: {0, 2} for CircJoin marks the inputs that the warning
    // calls arguments 1 and 3.
    for (int j : c.complex_inputs) listed |= static_cast<std::size_t>(j) == k;
    in.push_back(complex && listed ? make_double(m, n, values, V(values.size(), 1.0))
                                   : make_double(m, n, values));
  }
  return in;
}

// The pointers are borrowed, so `in` must stay alive and unchanged until the call that uses them
// has returned.
std::vector<const mxArray*> pointers(const std::vector<Array>& in) {
  std::vector<const mxArray*> p;
  for (const auto& a : in) p.push_back(a.get());
  return p;
}

TEST(ImaginaryIgnored, EveryRealOnlyModuleWarnsOnceAndKeepsItsResult) {
  for (const UsualCall& c : kCalls) {
    const std::vector<Array> real_in = make_inputs(c, false), complex_in = make_inputs(c, true);
    host::CallResult want = call(c.module, c.nlhs, pointers(real_in));
    // Cleared after the real call, so that the console comparison below sees text from the complex
    // call alone.
    host::clear_console();
    host::CallResult got = call(c.module, c.nlhs, pointers(complex_in));
    ASSERT_FALSE(want.failed || got.failed) << c.module << ": " << want.message << got.message;
    EXPECT_TRUE(want.warnings.empty()) << c.module;
    ASSERT_EQ(got.warnings.size(), 1u) << c.module;
    // The wording follows the number of complex inputs: one gives "part of argument 1", two give
    // "parts of arguments 1 and 3".
    const std::string message = std::string(c.module) + " ignores the imaginary part" +
                                (c.complex_inputs.size() > 1 ? "s of " : " of ") + c.arguments;
    EXPECT_EQ(got.warnings[0].identifier, std::string("sigmex:") + c.module + ":imaginaryIgnored");
    EXPECT_EQ(got.warnings[0].message, message);
    EXPECT_EQ(host::console(), "warning: " + message + "\n");
    for (int k = 0; k < c.nlhs; ++k) {
      const mxArray* a = got.outputs[static_cast<std::size_t>(k)].get();
      const mxArray* b = want.outputs[static_cast<std::size_t>(k)].get();
      EXPECT_FALSE(mxIsComplex(a)) << c.module;
      EXPECT_EQ(shape_of(a), shape_of(b)) << c.module;
      // The comparison is exact, without a tolerance: an imaginary part must not change even the
      // rounding of the real result.
      EXPECT_EQ(host::real_values(a), host::real_values(b)) << c.module << " output " << k + 1;
    }
  }
}

TEST(ImaginaryIgnored, AFailingCallRaisesItsErrorWithoutTheWarning) {
  // Six samples are not a power of two, so the length check refuses this complex input and no
  // warning may appear beside the error.
  Array x = make_double(1, 6, V(6, 1.0), V(6, 1.0)), level = make_scalar(0), filter = make_row(h);
  host::CallResult r = call("CircSplit", 1, {x.get(), level.get(), filter.get()});
  EXPECT_EQ(r.message, "CircSplit requires dyadic length");
  EXPECT_TRUE(r.warnings.empty());
  // Four samples are a valid length, which leaves the missing output as the reason for the second
  // failure.
  Array x4 = make_double(1, 4, {1, 2, 3, 4}, {1, 1, 1, 1});
  r = call("CircSplit", 0, {x4.get(), level.get(), filter.get()});
  EXPECT_EQ(r.message, "CircSplit requires one output argument.");
  EXPECT_TRUE(r.warnings.empty());
}

TEST(ImaginaryIgnored, SwitchedOffByIdentifierOnly) {
  Array x = make_double(1, 4, {1, 2, 3, 4}, {1, 1, 1, 1}), level = make_scalar(0),
        filter = make_row(h);
  // The switch belongs to the host rather than to one call, so it stays off until it is set again
  // below.
  host::set_warning_enabled("sigmex:CircSplit:imaginaryIgnored", false);
  host::clear_console();
  host::CallResult off = call("CircSplit", 1, {x.get(), level.get(), filter.get()});
  // The same complex input goes to another module, whose identifier differs only in the module
  // name, and must still warn.
  host::CallResult other = call("CircJoin", 1, {x.get(), level.get(), filter.get()});
  // Copied before the third call, because that one warns again and would add a line to the
  // console.
  const std::string shown = host::console();
  // Switching the warning back on serves the check that follows and also leaves the host as later
  // tests expect it.
  host::set_warning_enabled("sigmex:CircSplit:imaginaryIgnored", true);
  host::CallResult on = call("CircSplit", 1, {x.get(), level.get(), filter.get()});
  EXPECT_TRUE(off.warnings.empty());
  EXPECT_EQ(other.warnings.size(), 1u);
  EXPECT_EQ(on.warnings.size(), 1u);
  EXPECT_EQ(shown, "warning: CircJoin ignores the imaginary part of argument 1\n");
  host::clear_console();
}

TEST(ImaginaryIgnored, ModulesThatUseTheImaginaryPartDoNotWarn) {
  // Form_Gradient accepts this complex matrix, so the call must succeed with an empty warning
  // list.
  Array u = make_double(2, 2, {1, 2, 3, 4}, {1, 0, 0, 1});
  host::CallResult r = call("Form_Gradient", 2, {u.get()});
  EXPECT_FALSE(r.failed) << r.message;
  EXPECT_TRUE(r.warnings.empty());
  Array x = make_double(4, 1, {1, 2, 3, 4}, {1, 0, 0, 0});
  // hadamard refuses complex input with an error of its own, so here too there is nothing to warn
  // about.
  r = call("hadamard", 1, {x.get()});
  EXPECT_EQ(r.message, "Input must be real.");
  EXPECT_TRUE(r.warnings.empty());
}

}  // namespace
