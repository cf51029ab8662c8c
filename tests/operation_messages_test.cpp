// The catalogue against the gateways: every message of every module and toolbox function,
// provoked through the own host, comes out with exactly the catalogue's text and identifier
// sigmex:<name>:<reason>.
// Input and output counts and the argument classes are provoked from the descriptor itself
// (its counts and its arguments' roles) on top of one good call per operation; the other
// reasons each have a call of their own below. A message no call can reach is listed, with
// why, in kUnreachable, and every catalogue message is either provoked or listed there.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "module_call.h"
#include "sigmex/filter_bound.h"
#include "sigmex/filter_catalogue.h"
#include "sigmex/operations.h"

namespace {
using namespace sigmex::test;
namespace ops = sigmex::operations;
using V = std::vector<double>;

// An input described by value, made fresh for every call.
struct In {
  // Ignored by make() when chars is not empty, since the string then sets the size. That is why
  // chars() can leave n at 0.
  std::size_t m = 0, n = 0;
  V re;
  // Empty for a real input. complex_of() gives it as many values as re.
  V im;
  // Set without chars, this asks make() for a char array of m by n. That is enough to fail a class
  // check, whatever the characters are.
  bool text = false;
  std::string chars;  // a char row with these characters, when not empty
};

// Fills with distinct, finite values a quarter apart: matrix(2, 2) holds 1, 1.25, 1.5 and 1.75. A
// zero m or n leaves re empty.
In matrix(std::size_t m, std::size_t n, double start = 1.0) {
  In a{m, n, {}, {}, false, {}};
  for (std::size_t k = 0; k < m * n; ++k) a.re.push_back(start + 0.25 * static_cast<double>(k));
  return a;
}
In column(std::size_t n) { return matrix(n, 1); }
In row(std::size_t n) { return matrix(1, n); }
In scalar(double v) { return In{1, 1, {v}, {}, false, {}}; }
// Takes its argument by value, so complex_of(kHaar) leaves the shared kHaar real.
In complex_of(In a) {
  a.im.assign(a.re.size(), 0.5);
  return a;
}
// The input of a wrong class: a 1x3 char array where a number is expected.
In text() { return In{1, 3, {}, {}, true, {}}; }
// The size comes from the string. An empty string would fall through to the class branch of make()
// and give a 1x0 char array.
In chars(const char* c) { return In{1, 0, {}, {}, true, c}; }
In empty() { return In{0, 0, {}, {}, false, {}}; }
// Two taps, 1 and 1.25 by the rule of matrix(), so this is not a normalised filter. The tests here
// compare texts and identifiers, not computed values, and need only a filter of a length that is
// accepted.
const In kHaar = row(2);

Array make(const In& a) {
  // Tested before text because chars() sets both. In the other order every option name and mode
  // would arrive as a 1x0 char array.
  if (!a.chars.empty()) return Array(mxCreateString(a.chars.c_str()));
  return a.text ? sigmex::host::make_of_class(mxCHAR_CLASS, a.m, a.n)
                : make_double(a.m, a.n, a.re, a.im);
}

// Holds copies of what the tests compare. The output arrays stay in the host's result and go with
// it when run() returns.
struct Outcome {
  bool failed = false;
  std::string message, identifier;
  std::vector<sigmex::host::Warning> warnings;
};

// Goes through call(), so every run also checks that no slot past the requested outputs is written
// and that a failed call leaves no array behind. The inputs are made first and are therefore
// already in the count of live arrays that call() takes before the module runs.
Outcome run(const std::string& name, int nlhs, const std::vector<In>& inputs) {
  std::vector<Array> made;
  // Borrowed pointers: made owns the arrays and has to outlive the call.
  std::vector<const mxArray*> args;
  for (const In& a : inputs) made.push_back(make(a));
  for (const Array& a : made) args.push_back(a.get());
  const sigmex::host::CallResult r = call(name, nlhs, args);
  return Outcome{r.failed, r.message, r.identifier, r.warnings};
}

// One call that passes every check, per operation.
struct GoodCall {
  int nlhs;
  // In call order, so the index that with() takes is the position counted from 0.
  std::vector<In> inputs;
};

// The base that with() and the count and class tests alter, so a new operation needs an entry here
// before any other test can reach it. The inputs must agree among themselves: for sigmex_waverec
// the lengths {4, 4, 8} announce 4 + 4 coefficients, which are the 8 values of row(8).
const std::map<std::string, GoodCall>& good_calls() {
  static const std::map<std::string, GoodCall> calls = {
      {"DecimateCoarse", {1, {column(8), kHaar}}},
      {"DecimateDetail", {1, {column(8), kHaar}}},
      {"ExpandCoarse", {1, {column(8), kHaar}}},
      {"ExpandDetail", {1, {column(8), kHaar}}},
      {"CircSplit", {1, {column(8), scalar(1), kHaar}}},
      {"CircJoin", {1, {column(8), scalar(1), kHaar}}},
      {"CircSplit2D", {1, {matrix(4, 4), scalar(1), kHaar}}},
      {"CircJoin2D", {1, {matrix(4, 4), scalar(1), kHaar}}},
      {"ShiftSplit", {1, {column(8), scalar(1), kHaar}}},
      {"ShiftJoin", {1, {matrix(8, 2), kHaar}}},
      {"PacketSplit", {1, {column(8), scalar(1), kHaar}}},
      {"PacketJoin", {1, {matrix(8, 2), kHaar}}},
      {"DualSplit", {1, {column(8), scalar(1), kHaar, kHaar}}},
      {"DualJoin", {1, {column(8), scalar(1), kHaar, kHaar}}},
      {"cos_two", {1, {column(8)}}},
      {"sin_two", {1, {column(8)}}},
      {"cos_three", {1, {column(8)}}},
      {"sin_three", {1, {column(8)}}},
      {"cos_four", {1, {column(8)}}},
      {"LocalCosSplit", {1, {column(8), scalar(1), scalar(0)}}},
      {"LocalCosJoin", {1, {matrix(8, 2)}}},
      {"TriRankStep", {1, {row(3), scalar(2)}}},
      {"MedianTernaryJoin", {1, {row(18), scalar(1), scalar(0)}}},
      {"MeanTernarySplit", {1, {row(9), scalar(1), scalar(0)}}},
      {"MeanTernaryJoin", {1, {row(18), scalar(1), scalar(0)}}},
      {"TriPolyStep", {1, {row(3), scalar(2)}}},
      {"hadamard", {1, {column(8)}}},
      {"Form_Gradient", {2, {matrix(2, 3)}}},
      {"Form_Divergence", {1, {matrix(2, 3), matrix(2, 3), matrix(2, 3), matrix(2, 3), scalar(1)}}},
      {"Form_Shrinkage", {2, {matrix(2, 3), matrix(2, 3), matrix(2, 3), matrix(2, 3), scalar(1)}}},
      {"Form_Magnitude", {1, {matrix(2, 3), matrix(2, 3), matrix(2, 3), matrix(2, 3)}}},
      {"NormBallProj", {1, {column(4), scalar(2), scalar(1), scalar(0)}}},
      {"sigmex_filter", {1, {chars("db2")}}},
      {"sigmex_check_filter", {1, {kHaar}}},
      {"sigmex_threshold", {1, {row(4), scalar(1)}}},
      {"sigmex_threshold_value", {1, {row(8), chars("universal")}}},
      {"sigmex_empirical_bayes", {1, {row(8), scalar(1)}}},
      {"sigmex_noise_level", {1, {row(8)}}},
      {"sigmex_denoise", {1, {row(16), kHaar}}},
      {"sigmex_build_info", {1, {}}},
      {"sigmex_dwt", {2, {row(8), kHaar, kHaar, chars("symmetric")}}},
      {"sigmex_idwt", {1, {row(4), row(4), kHaar, kHaar, chars("symmetric")}}},
      {"sigmex_dwt_along", {2, {matrix(8, 2), kHaar, kHaar, chars("symmetric"), scalar(1)}}},
      {"sigmex_idwt_along",
       {1, {matrix(4, 2), matrix(4, 2), kHaar, kHaar, chars("symmetric"), scalar(1)}}},
      {"sigmex_wavedec", {2, {row(8), scalar(2), kHaar, kHaar, chars("symmetric")}}},
      {"sigmex_waverec",
       {1,
        {row(8), In{1, 3, {4, 4, 8}, {}, false, {}}, kHaar, kHaar, chars("periodization"),
         scalar(0)}}},
      {"sigmex_swt_along", {2, {matrix(8, 2), kHaar, kHaar, scalar(1), scalar(1)}}},
      {"sigmex_iswt_along", {1, {matrix(8, 2), matrix(8, 2), kHaar, kHaar, scalar(1), scalar(1)}}},
      {"sigmex_wavedec2", {2, {matrix(8, 8), scalar(1), kHaar, kHaar, chars("symmetric")}}},
      {"sigmex_waverec2",
       {1,
        {row(16), In{3, 2, {2, 2, 4, 2, 2, 4}, {}, false, {}}, kHaar, kHaar,
         chars("periodization")}}},
  };
  return calls;
}

// A good call with input `position` replaced.
GoodCall with(const std::string& name, std::size_t position, In replacement) {
  // Works on a copy, so the shared table stays intact. An operation with no good call makes at()
  // throw.
  GoodCall c = good_calls().at(name);
  // Replaces but never appends: a position past the good call throws. Cases that need an optional
  // input or another output count therefore spell out the whole call.
  c.inputs.at(position) = std::move(replacement);
  return c;
}

// The calls that raise one reason each: (operation, message key, call).
struct Provoked {
  const char* name;
  // The catalogue key that message_of() looks up, not the last part of the identifier, which comes
  // from the message's reason.
  const char* key;
  GoodCall call;
  // Needed when a pattern takes more than the operation's name and an argument number, which is
  // all that built() can supply.
  std::string expected = {};  // a pattern's text with its own arguments ("": name and nothing)
};

// The arguments must match the pattern's conversions in number, order and type, with strings as
// const char*. The pattern is known only at run time, so a mismatch is not caught when compiling.
// The operation and the key must exist, as neither lookup is checked here.
template <class... Args>
std::string filled(const char* name, const char* key, Args... args) {
  char text[1024];
  std::snprintf(text, sizeof text, sigmex::operations::find_operation(name)->text(key), args...);
  return text;
}

// Read twice: one test runs each call, another takes the (name, key) pairs as proof that a message
// is covered. Each case should break one rule and keep the rest of the call valid, or an earlier
// check may answer with a different message.
const std::vector<Provoked>& provoked() {
  static const std::vector<Provoked> cases = [] {
    std::vector<Provoked> c;
    // Three samples can be neither halved nor counted as a power of two, so one input serves both
    // kinds of length rule.
    const In odd = column(3);
    for (const char* name :
         {"DecimateCoarse", "DecimateDetail", "ExpandCoarse", "ExpandDetail", "CircSplit",
          "CircJoin", "ShiftSplit", "PacketSplit", "DualSplit", "DualJoin", "cos_two", "sin_two",
          "cos_three", "sin_three", "cos_four", "LocalCosSplit"})
      c.push_back({name, "length", with(name, 0, odd)});
    for (const char* name : {"CircSplit2D", "CircJoin2D"}) {
      // 2x4 has sides that are powers of two but is not square. The 3x3 below is square with a
      // side that cannot be halved. Each matrix thus breaks one of the two rules.
      c.push_back({name, "shape", with(name, 0, matrix(2, 4))});
      c.push_back({name, "length", with(name, 0, matrix(3, 3))});
    }
    for (const char* name : {"ShiftJoin", "PacketJoin", "LocalCosJoin"}) {
      c.push_back({name, "length", with(name, 0, matrix(3, 2))});
      // Eight rows are 2^3 and allow depth 3, a table of four columns. The fifth column makes it
      // depth 4.
      c.push_back({name, "depth_high", with(name, 0, matrix(8, 5))});
    }
    // ShiftSplit's depth is J - L; the depth of PacketSplit and LocalCosSplit is D.
    c.push_back({"ShiftSplit", "depth_high", with("ShiftSplit", 1, scalar(-1))});
    // With 8 samples J is 3, so L = 4 gives depth 3 - 4 = -1, too low, while the L = -1 above
    // gives 4, too high. The direction is the reverse of the two operations below.
    c.push_back({"ShiftSplit", "depth_low", with("ShiftSplit", 1, scalar(4))});
    // Here the input is the depth itself: 4 exceeds the 3 halvings of 8 samples.
    c.push_back({"PacketSplit", "depth_high", with("PacketSplit", 1, scalar(4))});
    c.push_back({"PacketSplit", "depth_low", with("PacketSplit", 1, scalar(-1))});
    c.push_back({"LocalCosSplit", "depth_high", with("LocalCosSplit", 1, scalar(4))});
    c.push_back({"LocalCosSplit", "depth_low", with("LocalCosSplit", 1, scalar(-2))});
    for (const char* name : {"TriRankStep", "TriPolyStep"})
      c.push_back({name, "length", with(name, 0, row(2))});
    for (const char* name : {"MedianTernaryJoin", "MeanTernarySplit", "MeanTernaryJoin"}) {
      c.push_back({name, "level_below_one", with(name, 1, scalar(0))});
      // Ten is neither 9 = 3^2, the length of the good split, nor 18 = 2 * 9, that of the good
      // joins, so one row serves all three operations.
      c.push_back({name, "length", with(name, 0, row(10))});
      // NaN compares false with both bounds of a range, so the cases with 0 and 3 say nothing
      // about it.
      c.push_back({name, "level_nan", with(name, 1, scalar(NAN))});
      c.push_back({name, "level_high", with(name, 1, scalar(3))});
      c.push_back({name, "mode", with(name, 2, scalar(1))});
    }
    // One sample is a power of two (2^0), so it is refused for being short and not by the dyadic
    // test, which the three samples below fail.
    c.push_back({"hadamard", "too_short", with("hadamard", 0, scalar(1))});
    c.push_back({"hadamard", "not_dyadic", with("hadamard", 0, odd)});
    // The length stays 8, so the imaginary part is the only thing wrong.
    c.push_back({"hadamard", "complex", with("hadamard", 0, complex_of(column(8)))});
    for (const char* name : {"Form_Divergence", "Form_Shrinkage", "Form_Magnitude"}) {
      // 3x2 has the same six elements as 2x3, so comparing element counts alone would let it pass.
      c.push_back({name, "shape", with(name, 1, matrix(3, 2))});
      // Only the first matrix gets an imaginary part. The sizes still agree, and what differs is
      // real against complex.
      c.push_back({name, "complexity", with(name, 0, complex_of(matrix(2, 3)))});
    }
    for (const char* name : {"Form_Divergence", "Form_Shrinkage"})
      c.push_back({name, "value", with(name, 4, scalar(-1))});
    c.push_back({"NormBallProj", "length", with("NormBallProj", 1, scalar(5))});
    c.push_back({"NormBallProj", "non_finite",
                 with("NormBallProj", 0, In{4, 1, {1, INFINITY, 2, 3}, {}, false, {}})});
    // Every entry is finite, so the test for non-finite values lets them through, but two DBL_MAX
    // already add up to infinity.
    c.push_back({"NormBallProj", "overflow",
                 with("NormBallProj", 0, In{4, 1, {DBL_MAX, DBL_MAX, 1, 1}, {}, false, {}})});
    // A NaN radius fails the call. A negative one only prints a text and lets the call go on, so
    // that case stands in printed().
    c.push_back({"NormBallProj", "radius", with("NormBallProj", 2, scalar(NAN))});
    // The toolbox functions.
    c.push_back({"sigmex_filter", "argumentClass", with("sigmex_filter", 0, scalar(1))});
    c.push_back({"sigmex_filter", "unknownName", with("sigmex_filter", 0, chars("nosuch")),
                 filled("sigmex_filter", "unknownName", "nosuch", sigmex::catalogue_families())});
    // The good call asks for one output, which is too few for a name that stands for a pair of
    // filters. The name is passed twice because the pattern uses it twice.
    c.push_back({"sigmex_filter", "pair_outputs", with("sigmex_filter", 0, chars("bior2.2")),
                 filled("sigmex_filter", "pair_outputs", "bior2.2", "bior2.2")});
    // The reverse case, a single filter asked for two outputs. with() keeps the output count, so
    // the call is written out.
    c.push_back({"sigmex_filter",
                 "single_outputs",
                 {2, {chars("db2")}},
                 filled("sigmex_filter", "single_outputs", "db2", "db2")});
    // The 1 is the argument number in the text, counted from 1.
    c.push_back({"sigmex_check_filter", "filter", with("sigmex_check_filter", 0, empty()),
                 filled("sigmex_check_filter", "filter", 1)});
    // One tap past the limit, built from the constant so that the case follows when the limit
    // changes.
    c.push_back({"sigmex_check_filter", "filterLength",
                 with("sigmex_check_filter", 0, row(sigmex::kMaxFilterTaps + 1)),
                 filled("sigmex_check_filter", "filterLength", 1, sigmex::kMaxFilterTaps)});
    // These functions have a class message of their own. The class test driven by argument roles
    // covers modules only.
    for (const char* name :
         {"sigmex_threshold", "sigmex_threshold_value", "sigmex_empirical_bayes",
          "sigmex_noise_level", "sigmex_dwt", "sigmex_idwt", "sigmex_dwt_along",
          "sigmex_idwt_along", "sigmex_wavedec", "sigmex_waverec", "sigmex_swt_along",
          "sigmex_iswt_along", "sigmex_wavedec2", "sigmex_waverec2"})
      c.push_back({name, "argumentClass", with(name, 0, text())});
    c.push_back({"sigmex_threshold", "thresholdClass", with("sigmex_threshold", 1, text())});
    c.push_back({"sigmex_threshold", "thresholdSize", with("sigmex_threshold", 1, row(2))});
    c.push_back({"sigmex_threshold", "negativeThreshold", with("sigmex_threshold", 1, scalar(-1))});
    c.push_back({"sigmex_threshold", "kind", {1, {row(4), scalar(1), chars("medium")}}});
    c.push_back({"sigmex_threshold_value", "rule", with("sigmex_threshold_value", 1, chars("no"))});
    c.push_back({"sigmex_threshold_value", "sigma", {1, {row(8), chars("sure"), scalar(-1)}}});
    c.push_back({"sigmex_empirical_bayes", "sigma", with("sigmex_empirical_bayes", 1, scalar(-1))});
    c.push_back({"sigmex_empirical_bayes", "rule", {1, {row(8), scalar(1), chars("mean")}}});
    // The filter banks: a high-pass filter of another length, a mode of no name.
    for (const auto& [name, hi, mode] : {std::tuple{"sigmex_dwt", 2, 3},
                                         {"sigmex_idwt", 3, 4},
                                         {"sigmex_dwt_along", 2, 3},
                                         {"sigmex_idwt_along", 3, 4},
                                         {"sigmex_wavedec", 3, 4},
                                         {"sigmex_waverec", 3, 4},
                                         {"sigmex_wavedec2", 3, 4},
                                         {"sigmex_waverec2", 3, 4}}) {
      // Three taps against the two of the low-pass filter. The index differs because the inverse
      // transforms take two channels, or coefficients with their lengths, before the filters, and
      // the decompositions over several levels take the level there.
      c.push_back({name, "filters", with(name, static_cast<std::size_t>(hi), row(3))});
      c.push_back({name, "mode", with(name, static_cast<std::size_t>(mode), chars("wrap"))});
    }
    // These two take a level where the others take a mode, so they have no case for an unknown
    // mode and stand outside the loop.
    c.push_back({"sigmex_swt_along", "filters", with("sigmex_swt_along", 2, row(3))});
    c.push_back({"sigmex_iswt_along", "filters", with("sigmex_iswt_along", 3, row(3))});
    // Reflection mirrors about the end sample without repeating it, so a line of one sample has no
    // neighbour to take.
    c.push_back({"sigmex_dwt", "shortLine", {2, {scalar(1), kHaar, kHaar, chars("reflect")}}});
    // Two columns of one row: dimension 1 makes each line a single sample, although the matrix
    // holds two.
    c.push_back({"sigmex_dwt_along",
                 "shortLine",
                 {2, {matrix(1, 2), kHaar, kHaar, chars("reflect"), scalar(1)}}});
    c.push_back({"sigmex_wavedec",
                 "shortLine",
                 {2, {scalar(1), scalar(1), kHaar, kHaar, chars("reflect")}}});
    // Four columns but one row: one side that is too short is enough.
    c.push_back({"sigmex_wavedec2",
                 "shortLine",
                 {2, {matrix(1, 4), scalar(1), kHaar, kHaar, chars("reflect")}}});
    // The index is that of the last input, 4 or 5. The value 3 is one past the dimensions of a
    // matrix.
    for (const auto& [name, dim] : {std::pair{"sigmex_dwt_along", 4},
                                    {"sigmex_idwt_along", 5},
                                    {"sigmex_swt_along", 4},
                                    {"sigmex_iswt_along", 5}})
      c.push_back({name, "dimension", with(name, static_cast<std::size_t>(dim), scalar(3))});
    for (const char* name : {"sigmex_idwt", "sigmex_idwt_along", "sigmex_iswt_along"}) {
      GoodCall none = with(name, 0, empty());
      // Both channels have to go. With only the first one emptied, the second would still be there
      // to work from.
      none.inputs[1] = empty();
      c.push_back({name, "noChannel", none});
    }
    // One coefficient per channel and four taps leave 2 * 1 - 4 + 2 = 0 samples. With the two taps
    // of kHaar it would be 2, so longer filters are passed here.
    c.push_back(
        {"sigmex_idwt", "tooShort", {1, {row(1), row(1), row(4), row(4), chars("symmetric")}}});
    c.push_back({"sigmex_idwt_along",
                 "tooShort",
                 {1, {matrix(1, 2), matrix(1, 2), row(4), row(4), chars("symmetric"), scalar(1)}}});
    c.push_back({"sigmex_swt_along", "level", with("sigmex_swt_along", 3, scalar(0))});
    c.push_back({"sigmex_iswt_along", "level", with("sigmex_iswt_along", 4, scalar(0))});
    // Six rows divide by 2 but not by 2^2 = 4, so the case needs level 2. At the good call's level
    // 1 this length would fit.
    c.push_back({"sigmex_iswt_along",
                 "length",
                 {1, {matrix(6, 2), matrix(6, 2), kHaar, kHaar, scalar(2), scalar(1)}}});
    c.push_back({"sigmex_wavedec", "level", with("sigmex_wavedec", 1, scalar(0))});
    c.push_back({"sigmex_wavedec2", "level", with("sigmex_wavedec2", 1, scalar(0))});
    // One level already needs three lengths: coarse channel, detail channel and signal.
    c.push_back({"sigmex_waverec", "bookkeeping",
                 with("sigmex_waverec", 1, In{1, 2, {4, 4}, {}, false, {}})});
    // The lengths {4, 4, 8} describe a single level, so 5 lies past it.
    c.push_back({"sigmex_waverec", "level", with("sigmex_waverec", 5, scalar(5))});
    // The lengths are all 0 to agree with the empty coefficients. Otherwise the mismatch between
    // the two could be reported first.
    c.push_back({"sigmex_waverec",
                 "noChannel",
                 {1,
                  {empty(), In{1, 3, {0, 0, 0}, {}, false, {}}, kHaar, kHaar,
                   chars("periodization"), scalar(0)}}});
    // 4 + 3 = 7 matches the seven coefficients, so the total is right and only the unequal
    // channels of the level are wrong.
    c.push_back({"sigmex_waverec",
                 "channels",
                 {1,
                  {row(7), In{1, 3, {4, 3, 8}, {}, false, {}}, kHaar, kHaar, chars("periodization"),
                   scalar(0)}}});
    // 1 + 1 = 2 matches the coefficients, and the final 0 is what four taps leave of one
    // coefficient per channel: 2 * 1 - 4 + 2 = 0.
    c.push_back({"sigmex_waverec",
                 "tooShort",
                 {1,
                  {row(2), In{1, 3, {1, 1, 0}, {}, false, {}}, row(4), row(4), chars("symmetric"),
                   scalar(0)}}});
    const In signal = row(16);
    // An option name with no value after it, so the options do not pair up.
    c.push_back({"sigmex_denoise", "options", {1, {signal, kHaar, chars("method")}}});
    c.push_back({"sigmex_denoise", "argumentClass", with("sigmex_denoise", 0, text())});
    c.push_back({"sigmex_denoise", "filter", with("sigmex_denoise", 1, complex_of(kHaar))});
    c.push_back(
        {"sigmex_denoise", "unknownFilter", with("sigmex_denoise", 1, chars("nosuch")),
         filled("sigmex_denoise", "unknownFilter", "nosuch", sigmex::catalogue_families())});
    c.push_back({"sigmex_denoise", "biorthogonalFilter",
                 with("sigmex_denoise", 1, chars("bior2.2")),
                 filled("sigmex_denoise", "biorthogonalFilter", "bior2.2")});
    // This pattern takes the limit alone, while that of sigmex_check_filter takes the argument
    // number before it.
    c.push_back({"sigmex_denoise", "filterLength",
                 with("sigmex_denoise", 1, row(sigmex::kMaxFilterTaps + 1)),
                 filled("sigmex_denoise", "filterLength", sigmex::kMaxFilterTaps)});
    // In the first row the option name is unknown. In the others the name is known and the value
    // is refused, and the key names the option at fault.
    for (const auto& [key, option, value] : {std::tuple{"option", chars("speed"), scalar(1)},
                                             {"method", chars("method"), chars("best")},
                                             {"threshold", chars("threshold"), chars("medium")},
                                             {"mode", chars("mode"), chars("wrap")},
                                             {"level", chars("level"), scalar(-1)},
                                             {"transform", chars("transform"), chars("fft")},
                                             {"extension", chars("extension"), chars("mirror")},
                                             {"sigma", chars("sigma"), scalar(-1)}})
      c.push_back({"sigmex_denoise", key, {1, {signal, kHaar, option, value}}});
    // The two options are given together, and that is what is refused. A matrix with the 2d
    // transform raises this text, while the signal in the next case raises a text of its own.
    c.push_back({"sigmex_denoise",
                 "modeAndExtension",
                 {1,
                  {matrix(4, 4), kHaar, chars("transform"), chars("2d"), chars("mode"),
                   chars("symmetric"), chars("extension"), chars("periodic")}}});
    c.push_back(
        {"sigmex_denoise",
         "modeAndExtensionOfSignal",
         {1,
          {signal, kHaar, chars("extension"), chars("periodic"), chars("mode"), chars("zero")}}});
    // Two rows of sizes, where one level needs three: coarse channel, details and image.
    c.push_back({"sigmex_waverec2", "bookkeeping",
                 with("sigmex_waverec2", 1, In{2, 2, {2, 4, 2, 4}, {}, false, {}})});
    return c;
  }();
  return cases;
}

// The texts written to the console, by a call that goes on.
const std::vector<Provoked>& printed() {
  // Kept apart from provoked() because expect_failure() demands a failed call and these succeed.
  static const std::vector<Provoked> cases = {
      {"NormBallProj", "negative_radius", with("NormBallProj", 2, scalar(-1))},
  };
  return cases;
}

// Messages no call through a host reaches, and why.
const std::map<std::pair<std::string, std::string>, const char*> kUnreachable = {
    {{"ShiftJoin", "depth_low"}, "a table of no columns has length 0 and fails the length test"},
    {{"PacketJoin", "depth_low"}, "a table of no columns has length 0 and fails the length test"},
    {{"LocalCosJoin", "depth_low"}, "a table of no columns has length 0 and fails the length test"},
    {{"sigmex_wavedec", "emptyLevel"}, "every mode keeps at least one value of a non-empty line"},
    {{"sigmex_wavedec", "tooLarge"}, "C past 2^30 elements needs a line about as long"},
    {{"sigmex_denoise", "tooLarge"}, "an image past 2^30 values in its square"},
    {{"sigmex_denoise", "outOfMemory"}, "the working memory of a small call is always had"},
};

// The text a shared or operation message gives once built from the operation's name.
std::string built(const ops::Message& m, const char* name, int argument = 0) {
  char text[512];
  // A text that is no pattern is returned as it stands, since a percent sign in it must not reach
  // snprintf.
  if (!m.pattern) return m.text;
  // The name comes first and the argument number, counted from 1, second. A pattern that uses only
  // the name works too, because printf ignores surplus arguments.
  std::snprintf(text, sizeof text, m.text, name, argument);
  return text;
}

// The operation's own message wins over a shared one with the same key. Null means that neither
// list has the key, and the caller must test for it.
const ops::Message* message_of(const ops::Operation& op, const char* key) {
  if (const ops::Message* m = op.find_message(key)) return m;
  for (const ops::Message& m : ops::shared_messages())
    if (ops::same_text(m.key, key)) return &m;
  return nullptr;
}

// Returns void because ASSERT_TRUE needs that. A call that does not fail ends this function only,
// and the caller's loop goes on to the next case.
void expect_failure(const ops::Operation& op, const ops::Message& m, const GoodCall& call,
                    int argument = 0, const std::string& expected = "") {
  const Outcome r = run(op.name, call.nlhs, call.inputs);
  ASSERT_TRUE(r.failed) << op.name << " did not raise " << m.key;
  // An empty expected means that the text follows from the catalogue through built(). Otherwise
  // the caller has already filled in the pattern.
  EXPECT_EQ(r.message, expected.empty() ? built(m, op.name, argument) : expected)
      << op.name << " " << m.key;
  EXPECT_EQ(r.identifier, std::string("sigmex:") + op.name + ":" + m.reason)
      << op.name << " " << m.key;
}

std::vector<const ops::Operation*> modules() {
  std::vector<const ops::Operation*> found;
  for (const ops::Operation* op : ops::all_operations())
    if (op->kind == ops::Kind::module) found.push_back(op);
  return found;
}

std::vector<const ops::Operation*> operations() {
  // Kept in a variable so that begin and end belong to the same object.
  const auto all = ops::all_operations();
  return std::vector<const ops::Operation*>(all.begin(), all.end());
}

TEST(OperationMessages, EveryOperationHasAGoodCallThatPasses) {
  for (const ops::Operation* op : operations()) {
    // Asserted first, because at() below would throw for a missing entry without naming the
    // operation.
    ASSERT_EQ(good_calls().count(op->name), 1u) << op->name;
    const GoodCall& c = good_calls().at(op->name);
    const Outcome r = run(op->name, c.nlhs, c.inputs);
    EXPECT_FALSE(r.failed) << op->name << ": " << r.message;
  }
}

TEST(OperationMessages, CountsRaiseTheCataloguesTextsFromItsCounts) {
  for (const ops::Operation* op : operations()) {
    const GoodCall& good = good_calls().at(op->name);
    GoodCall more = good;
    // A negative most_inputs means no upper limit, so there is no count to exceed.
    if (op->most_inputs >= 0) {
      // Stops at most_inputs + 1 inputs. A good call that leaves out optional inputs gets several
      // zeros, and their values do not matter as long as the gateway checks the count before it
      // reads any input.
      while (more.inputs.size() <= static_cast<std::size_t>(op->most_inputs))
        more.inputs.push_back(scalar(0));
      expect_failure(*op, *op->find_message("input_count"), more);
    }
    // With least_inputs at 0 no call can have too few, and the subtraction below would wrap
    // around.
    if (op->least_inputs > 0) {
      GoodCall fewer = good;
      // One below the minimum: a least count of 2 leaves the first input, a count of 1 leaves
      // none.
      fewer.inputs.resize(static_cast<std::size_t>(op->least_inputs) - 1);
      expect_failure(*op, *op->find_message("input_count"), fewer);
    }
    GoodCall outputs = good;
    // One past the most outputs, with inputs that are valid, so that only the output count can be
    // at fault.
    outputs.nlhs = op->most_outputs + 1;
    expect_failure(*op, *op->find_message("output_count"), outputs);
  }
}

TEST(OperationMessages, ArgumentClassesRaiseTheSharedTextsByRole) {
  for (const ops::Operation* op : modules()) {
    for (const ops::Argument& a : op->arguments) {
      // The module does not look at such an argument, so a wrong class there raises nothing.
      if (a.role == ops::Role::unread) continue;
      // Roles that carry a single setting use the text for parameters. The remaining roles, which
      // carry data, use the text for arguments.
      const bool parameter = a.role == ops::Role::level || a.role == ops::Role::depth ||
                             a.role == ops::Role::mode || a.role == ops::Role::count ||
                             a.role == ops::Role::scalar;
      const ops::Message& m = ops::shared_message(parameter ? "parameter_class" : "argument_class");
      // The descriptor counts positions from 0 and the text from 1: position 0 is reported as
      // argument 1. The good call must contain every argument that is described and read, or
      // with() throws.
      expect_failure(*op, m, with(op->name, static_cast<std::size_t>(a.position), text()),
                     a.position + 1);
    }
  }
}

TEST(OperationMessages, EveryOtherReasonRaisesTheCataloguesTextAndIdentifier) {
  for (const Provoked& p : provoked()) {
    const ops::Operation* op = ops::find_operation(p.name);
    ASSERT_NE(op, nullptr) << p.name;
    const ops::Message* m = message_of(*op, p.key);
    ASSERT_NE(m, nullptr) << p.name << " has no message " << p.key;
    // Argument number 0 is a placeholder: a case whose pattern needs a number brings its finished
    // text in expected.
    expect_failure(*op, *m, p.call, 0, p.expected);
  }
}

TEST(OperationMessages, FirstColumnWarningsAreTheCataloguesTexts) {
  const ops::Message& shared = ops::shared_message("first_column_only");
  for (const ops::Operation* op : modules()) {
    const ops::Message* m = op->find_message("every_column");
    // A module without this message gives no such warning and is skipped.
    if (m == nullptr) continue;
    // Two columns of eight samples: the call must succeed on the first column and warn about the
    // second.
    const Outcome r = run(op->name, 1, with(op->name, 0, matrix(8, 2)).inputs);
    ASSERT_FALSE(r.failed) << op->name << ": " << r.message;
    // Asserted because the lines below read warnings[0]. It also rules out one warning per surplus
    // column or a repeated one.
    ASSERT_EQ(r.warnings.size(), 1u) << op->name;
    char text[512];
    // The sentence is shared. The module adds its name and its own every_column text, and the
    // identifier takes the reason from the module's message.
    std::snprintf(text, sizeof text, shared.text, op->name, m->text);
    EXPECT_EQ(r.warnings[0].message, text);
    EXPECT_EQ(r.warnings[0].identifier, std::string("sigmex:") + op->name + ":" + m->reason);
  }
}

TEST(OperationMessages, PrintedTextsAreTheCataloguesTexts) {
  for (const Provoked& p : printed()) {
    const ops::Operation* op = ops::find_operation(p.name);
    ASSERT_NE(op, nullptr) << p.name;
    const ops::Message& m = op->message(p.key);
    EXPECT_EQ(m.severity, ops::Severity::printed) << p.name << " " << p.key;
    // The console keeps what earlier calls printed, and the comparison below is with its whole
    // content.
    sigmex::host::clear_console();
    const Outcome r = run(p.name, p.call.nlhs, p.call.inputs);
    EXPECT_FALSE(r.failed) << p.name << ": " << r.message;
    // Compared with the raw catalogue text, so a printed message must not be a pattern.
    EXPECT_EQ(sigmex::host::console(), m.text) << p.name << " " << p.key;
  }
}

TEST(OperationMessages, EveryMessageIsProvokedOrListedAsUnreachable) {
  std::set<std::pair<std::string, std::string>> covered;
  for (const Provoked& p : provoked()) covered.insert({p.name, p.key});
  for (const Provoked& p : printed()) covered.insert({p.name, p.key});
  for (const ops::Operation* op : operations())
    for (const ops::Message& m : op->messages) {
      const std::string key = m.key;
      // Provoked from the descriptors by the tests above, so they appear in neither list.
      if (key == "input_count" || key == "output_count" || key == "every_column") continue;
      const bool listed = kUnreachable.count({op->name, key}) == 1;
      // Two flags that must differ: exactly one may hold. A message in neither place fails, and so
      // does one listed as unreachable that a call does provoke, which keeps the list of
      // exceptions from going stale.
      EXPECT_NE(covered.count({op->name, key}) == 1, listed)
          << op->name << " " << key
          << (listed ? " is provoked and listed unreachable"
                     : " is neither provoked nor listed unreachable");
    }
}

}  // namespace
