// The fuzzing harness itself: the byte decoding reaches every class and shape it promises,
// and the call checks catch each way a module can break its contract.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../fuzz/call_check.h"
#include "../fuzz/call_input.h"
#include "../fuzz/literal_check.h"
#include "literal.h"
#include "module_call.h"

namespace {
using namespace sigmex;
using Bytes = std::vector<std::uint8_t>;

// Feeds hand-built byte strings to the fuzzing decoder, and hand-built calls, values and messages
// to the contract checks. Decoding turns bytes into a call with an output count, input arrays and
// a text description. The checks return an empty string when the contract holds and a named
// problem otherwise, so the tests assert that good cases stay empty and broken ones do not.
fuzz::Call decode(const Bytes& b) { return fuzz::decode_call(b.data(), b.size()); }

TEST(FuzzHarness, DecodesCountsClassesShapesAndValues) {
  struct Case {
    Bytes bytes;
    std::string description;
  };
  // The first byte sets the output count and the second the number of inputs; an input then has a
  // class byte and two dimension bytes. Dimension bytes are codes, not sizes: in {0, 1, 12, 0, 5}
  // the code 0 gives one row, while a code of 1 gives a zero dimension. Fields missing after the
  // last byte take defaults.
  const Case cases[] = {
      {{}, "nlhs=0 inputs:"},
      {{7, 2}, "nlhs=1 inputs: double 1x1 [-0.750000], double 1x1 [-0.750000]"},
      {{1, 1, 0, 0, 1, 14, 15, 16}, "nlhs=1 inputs: double 1x0"},
      {{1, 1, 1, 2, 0, 14, 15, 16, 17}, "nlhs=1 inputs: complex 2x1 [nan -nan]"},
      {{1, 1, 0, 0, 0, 84 + 6}, "nlhs=1 inputs: double 1x1 [1.500000]"},
      {{2, 3, 2, 7, 1, 7, 8, 1, 15, 9, 10}, "nlhs=2 inputs: single 8x0, int32 9x0, sparse 10x15"},
      {{0, 1, 12, 0, 5}, "nlhs=0 inputs: char 1x5"},
      // 1025 by 1025 is cut to 1025 by 7 columns, the most the element bound leaves.
      {{1, 1, 13, 42, 42}, "nlhs=1 inputs: cell 1025x7"},
  };
  for (const Case& c : cases) {
    const fuzz::Call call = decode(c.bytes);
    EXPECT_EQ(call.description, c.description);
    for (const auto& a : call.inputs)
      EXPECT_LE(mxGetNumberOfElements(a.get()), fuzz::kMaxElements) << c.description;
  }

  // These read the arrays themselves, since a description could be right while the array behind it
  // is not. The size assertion protects the indexing below.
  const fuzz::Call typed = decode({2, 4, 2, 7, 1, 7, 8, 1, 15, 9, 10, 1, 0, 0});
  ASSERT_EQ(typed.inputs.size(), 4u);
  EXPECT_EQ(mxGetClassID(typed.inputs[0].get()), mxSINGLE_CLASS);
  EXPECT_EQ(mxGetClassID(typed.inputs[1].get()), mxINT32_CLASS);
  EXPECT_TRUE(mxIsSparse(typed.inputs[2].get()));
  EXPECT_TRUE(mxIsComplex(typed.inputs[3].get()));

  // Raw doubles follow a 128-or-above value byte; past the end values fall back to a pattern.
  const double x = -0.0625;
  // One 2x1 double array: 200 announces eight raw bytes for the first element. The second finds no
  // bytes left, so it gets the pattern value -0.5.
  Bytes raw = {1, 1, 0, 2, 0, 200};
  const auto* p = reinterpret_cast<const std::uint8_t*>(&x);
  raw.insert(raw.end(), p, p + sizeof x);
  const fuzz::Call values = decode(raw);
  EXPECT_EQ(host::real_values(values.inputs[0].get()), (std::vector<double>{-0.0625, -0.5}));
}

TEST(FuzzHarness, ChecksCatchEveryBrokenContract) {
  const host::Module probe(std::string(SIGMEX_TEST_MODULE_DIR) + "/HostProbe.so");
  struct Case {
    double behaviour;
    int nlhs;
    std::string problem;
  };
  const Case cases[] = {
      {0, 1, ""},  // a forgotten scratch array is the host's to reclaim
      {1, 1, ""},  // a clean error
      {4, 1, ""},
      {2, 1, "filled an output slot past max(nlhs, 1)"},
      {9, 1, "left requested output 1 unset"},
      {0, 2, "left requested output 2 unset"},
  };
  for (const Case& c : cases) {
    fuzz::Call call;
    call.nlhs = c.nlhs;
    call.inputs.push_back(host::make_scalar(c.behaviour));
    EXPECT_EQ(fuzz::check_call(probe, call).problem, c.problem) << "behaviour " << c.behaviour;
  }
  fuzz::Call good = decode({1, 3, 0, 4, 0, 0, 1, 1});
  EXPECT_EQ(fuzz::check_call(test::module("CircSplit"), good).problem, "");
  // A toolbox function's report struct (of doubles, logicals and text) passes only where
  // reports are allowed.
  const fuzz::Call report = decode({1, 1, 0, 0, 2, 2, 3});
  const host::Module& check = test::module("sigmex_check_filter");
  EXPECT_EQ(fuzz::check_call(check, report, true).problem, "");
  EXPECT_EQ(fuzz::check_call(check, report).problem, "returned a non-double output");
}

// The literal parser's harness: clean outcomes pass, each broken rule is named.
TEST(FuzzHarness, LiteralChecksCatchBrokenParses) {
  // Position 5 is one past the four characters of the text and still valid; 0 and 6 below are not.
  EXPECT_EQ(fuzz::error_problem("[1 2", "missing ']' at position 5"), "");
  EXPECT_EQ(fuzz::value_problem(call::parse_literal("[int8([1 300]) 2]'"), 4), "");
  EXPECT_EQ(fuzz::value_problem(call::parse_literal("[1+2i 3; 4 5]"), 4), "");
  EXPECT_EQ(fuzz::value_problem(call::parse_literal("['ab'; 'cd']"), 4), "");
  for (const char* message : {"", "missing ']'", " at position 2", "missing ']' at position 0",
                              "missing ']' at position 6", "missing ']' at position 2x"}) {
    EXPECT_NE(fuzz::error_problem("[1 2", message), "") << '"' << message << '"';
  }
  auto value = [](mxClassID cls, std::size_t m, std::size_t n, std::vector<double> re,
                  std::vector<double> im = {}) {
    call::Value v = call::real_matrix(m, n, std::move(re));
    v.cls = cls;
    v.im = std::move(im);
    return v;
  };
  // The 1x5 value has matching data and fails only on the limit of 4. In the later rows 0.1 has no
  // exact single value, and 300, 1.5, 2 and 70000 do not fit their classes.
  const call::Value broken[] = {
      value(mxDOUBLE_CLASS, 2, 2, {1, 2, 3}),   value(mxDOUBLE_CLASS, 1, 5, {1, 2, 3, 4, 5}),
      value(mxDOUBLE_CLASS, 1, 2, {1, 2}, {1}), value(mxSINGLE_CLASS, 1, 1, {1}, {1}),
      value(mxSINGLE_CLASS, 1, 1, {0.1}),       value(mxINT8_CLASS, 1, 1, {300}),
      value(mxUINT16_CLASS, 1, 1, {1.5}),       value(mxLOGICAL_CLASS, 1, 1, {2}),
      value(mxCHAR_CLASS, 1, 1, {70000}),       value(mxCELL_CLASS, 1, 1, {0}),
  };
  for (const call::Value& v : broken)
    EXPECT_NE(fuzz::value_problem(v, 4), "") << v.cls << " " << v.m << "x" << v.n;
}

}  // namespace
