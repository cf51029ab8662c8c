// sigmex-call: Octave literals in, Octave's short display out, and the program's exits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "arguments.h"
#include "arrays.h"
#include "display.h"
#include "literal.h"
#include "module_folder.h"

namespace {
using sigmex::call::display;
using sigmex::call::LiteralError;
using sigmex::call::parse_literal;

// One row of the table: the literal is parsed and displayed under the name x, and the whole text
// must match, blanks and newlines included.
struct Shown {
  const char* literal;
  const char* octave;  // what Octave 7 prints for `x = <literal>`
};

// Expected texts were taken from Octave itself, so parser and display are checked together
// against the host they imitate: widths, decimals, e-notation, zeros, NaN/Inf, complex
// values, column blocks, empties, classes, blanks inside brackets, transposes.
const Shown kShown[] = {
    {"5", "x = 5\n"},
    {"-0.7071", "x = -0.7071\n"},
    {"3.14159265", "x = 3.1416\n"},
    {"12345.678", "x = 1.2346e+04\n"},
    {"0.001234", "x = 1.2340e-03\n"},
    {"0.01234", "x = 0.012340\n"},
    {"-0", "x = 0\n"},
    {"NaN", "x = NaN\n"},
    {"-Inf", "x = -Inf\n"},
    {"[1 2 3 4]",
     "x =\n"
     "\n"
     "   1   2   3   4\n"
     "\n"},
    {"[-1 2; 3 40]",
     "x =\n"
     "\n"
     "   -1    2\n"
     "    3   40\n"
     "\n"},
    {"[5 2 0.70710678 0.70710678]",
     "x =\n"
     "\n"
     "   5.0000   2.0000   0.7071   0.7071\n"
     "\n"},
    {"[10.5 -0.25]",
     "x =\n"
     "\n"
     "   10.5000   -0.2500\n"
     "\n"},
    {"[100.5 1]",
     "x =\n"
     "\n"
     "   100.5000     1.0000\n"
     "\n"},
    {"[1000.5 1]",
     "x =\n"
     "\n"
     "   1.0005e+03   1.0000e+00\n"
     "\n"},
    {"[12345.6 1]",
     "x =\n"
     "\n"
     "   1.2346e+04   1.0000e+00\n"
     "\n"},
    {"[1 NaN]",
     "x =\n"
     "\n"
     "     1   NaN\n"
     "\n"},
    {"[1.5 NaN -Inf]",
     "x =\n"
     "\n"
     "   1.5000      NaN     -Inf\n"
     "\n"},
    {"[0 0.5]",
     "x =\n"
     "\n"
     "        0   0.5000\n"
     "\n"},
    {"[0.001 0]",
     "x =\n"
     "\n"
     "   1.0000e-03            0\n"
     "\n"},
    {"[]", "x = [](0x0)\n"},
    {"zeros(1,0)", "x = [](1x0)\n"},
    {"zeros(3,0)", "x = [](3x0)\n"},
    {"1:30",
     "x =\n"
     "\n"
     " Columns 1 through 16:\n"
     "\n"
     "    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16\n"
     "\n"
     " Columns 17 through 30:\n"
     "\n"
     "   17   18   19   20   21   22   23   24   25   26   27   28   29   30\n"
     "\n"},
    {"(1:12)/7",
     "x =\n"
     "\n"
     " Columns 1 through 8:\n"
     "\n"
     "   0.1429   0.2857   0.4286   0.5714   0.7143   0.8571   1.0000   1.1429\n"
     "\n"
     " Columns 9 through 12:\n"
     "\n"
     "   1.2857   1.4286   1.5714   1.7143\n"
     "\n"},
    {"[1e5 0.5]",
     "x =\n"
     "\n"
     "   1.0000e+05   5.0000e-01\n"
     "\n"},
    {"123456789", "x = 1.2346e+08\n"},
    {"[1 -2]",
     "x =\n"
     "\n"
     "   1  -2\n"
     "\n"},
    {"[1 - 2]", "x = -1\n"},
    {"[1 , 2 ; 3 , 4]'",
     "x =\n"
     "\n"
     "   1   3\n"
     "   2   4\n"
     "\n"},
    {"[1 2 3]'",
     "x =\n"
     "\n"
     "   1\n"
     "   2\n"
     "   3\n"
     "\n"},
    {"1+2i", "x =  1 + 2i\n"},
    {"[1+2i 3-4i]",
     "x =\n"
     "\n"
     "   1 + 2i   3 - 4i\n"
     "\n"},
    {"[0.5+1.25i 1]",
     "x =\n"
     "\n"
     "   0.5000 + 1.2500i   1.0000 +      0i\n"
     "\n"},
    {"-1.5i", "x =       0 - 1.5000i\n"},
    {"[1+2i; -3.5-4i].'",
     "x =\n"
     "\n"
     "   1.0000 + 2.0000i  -3.5000 - 4.0000i\n"
     "\n"},
    {"[1+2i; -3.5-4i]'",
     "x =\n"
     "\n"
     "   1.0000 - 2.0000i  -3.5000 + 4.0000i\n"
     "\n"},
    {"12.5 + 1000i", "x =    12.500 + 1000.000i\n"},
    {"[1+2i NaN]",
     "x =\n"
     "\n"
     "     1 +   2i   NaN +   0i\n"
     "\n"},
    {"1e-3", "x = 1.0000e-03\n"},
    {"1E3", "x = 1000\n"},
    {".5", "x = 0.5000\n"},
    {"[1;2]*1e-5",
     "x =\n"
     "\n"
     "   1.0000e-05\n"
     "   2.0000e-05\n"
     "\n"},
    {"5:-2:0",
     "x =\n"
     "\n"
     "   5   3   1\n"
     "\n"},
    {"true", "x = 1\n"},
    {"[true false]",
     "x =\n"
     "\n"
     "  1  0\n"
     "\n"},
    {"int8([1 -2 300])",
     "x =\n"
     "\n"
     "     1    -2   127\n"
     "\n"},
    {"uint8(-3)", "x = 0\n"},
    {"'abc'", "x = abc\n"},
    {"['ab';'cd']",
     "x =\n"
     "\n"
     "ab\n"
     "cd\n"
     "\n"},
    {"''", "x = \n"},
    {"[[1 2];[3 4]]",
     "x =\n"
     "\n"
     "   1   2\n"
     "   3   4\n"
     "\n"},
    {"[1 2 [3 4]]",
     "x =\n"
     "\n"
     "   1   2   3   4\n"
     "\n"},
    {"sqrt(2)", "x = 1.4142\n"},
    {"sqrt(-4)", "x =  0 + 2i\n"},
    {"2^10", "x = 1024\n"},
    {"[1 2].^2",
     "x =\n"
     "\n"
     "   1   4\n"
     "\n"},
    {"reshape(1:6, 2, 3)",
     "x =\n"
     "\n"
     "   1   3   5\n"
     "   2   4   6\n"
     "\n"},
    {"ones(2,3)*0.5",
     "x =\n"
     "\n"
     "   0.5000   0.5000   0.5000\n"
     "   0.5000   0.5000   0.5000\n"
     "\n"},
    {"[1e15 1]",
     "x =\n"
     "\n"
     "   1.0000e+15   1.0000e+00\n"
     "\n"},
    {"-[1 2]",
     "x =\n"
     "\n"
     "  -1  -2\n"
     "\n"},
    {"[1 -2 + 3]",
     "x =\n"
     "\n"
     "   1   1\n"
     "\n"},
    {"[2^3^2 2^-1^2 -2^2 2^+-2]",  // powers group left to right; an exponent's sign binds to it
     "x =\n"
     "\n"
     "   64.0000    0.2500   -4.0000    0.2500\n"
     "\n"},
    {"['ab' 'cd']", "x = abcd\n"},
};

TEST(SigmexCall, ParsesAndDisplaysLikeOctave) {
  for (const Shown& c : kShown) {
    SCOPED_TRACE(c.literal);
    // The name passed here has to be x because the expected texts begin with it.
    EXPECT_EQ(display("x", parse_literal(c.literal)), c.octave);
  }
}

TEST(SigmexCall, KeepsClassesAndNegativeZero) {
  const auto i8 = parse_literal("int8([1.5 -2.5 300 NaN])");
  EXPECT_EQ(i8.cls, mxINT8_CLASS);
  // Halves round away from zero (1.5 to 2, -2.5 to -3), 300 saturates at 127, and NaN becomes 0.
  EXPECT_EQ(i8.re, (std::vector<double>{2, -3, 127, 0}));
  EXPECT_EQ(parse_literal("[true false]").cls, mxLOGICAL_CLASS);
  // Text is held as character codes in the same vector of doubles as numbers; 97 is the code of
  // 'a'.
  EXPECT_EQ(parse_literal("'a'").re, std::vector<double>{97});
  // One double among logicals makes the whole row double.
  EXPECT_EQ(parse_literal("[true 2]").cls, mxDOUBLE_CLASS);
  // -0 compares equal to 0, so only the sign bit can tell whether the parser kept it.
  EXPECT_TRUE(std::signbit(parse_literal("-0").re[0]));
  // With a blank before the minus and none after it, the sign belongs to the second element
  // instead of forming 1 - 0.
  EXPECT_TRUE(std::signbit(parse_literal("[1 -0]").re[1]));
  // The imaginary parts cancel to zero, and a result whose imaginary part is all zero is no longer
  // complex.
  EXPECT_FALSE(parse_literal("(1+2i) - 2i").complex());  // narrowed like the host does
  EXPECT_EQ(parse_literal("0:0.25:1").re, (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
  // A range that starts past its end is empty and not an error, so it has no columns.
  EXPECT_EQ(parse_literal("3:1").n, 0u);
  // Concatenation into char rounds and clamps codes as char(..) does.
  EXPECT_EQ(parse_literal("['a' 300.4 -5 1e10 NaN]").re,
            (std::vector<double>{97, 300, 0, 65535, 0}));
  // Text keeps its bytes (UTF-8 stays UTF-8); codes past 255 are written as UTF-8.
  EXPECT_EQ(display("x", parse_literal("['a\xC3\xA9' 8364]")), "x = a\xC3\xA9\xE2\x82\xAC\n");
}

// The 64-bit bounds are not doubles: the host array holds the saturated integer.
TEST(SigmexCall, SixtyFourBitConversionsSaturate) {
  // The second argument only carries the integer type to read back; its value is not used.
  auto stored = [](const char* text, auto zero) {
    const auto a = sigmex::call::to_array(parse_literal(text));
    decltype(zero) x;
    // The array stores 64-bit integers, although mxGetPr returns a pointer to double. Copying the
    // bytes reads them as what they are, without a conversion through double that would lose the
    // lowest bits.
    std::memcpy(&x, mxGetPr(a.get()), sizeof x);
    return x;
  };
  // 1e19 lies above 2^63 - 1, about 9.22e18. The nearest double to that bound is 2^63 itself,
  // which does not fit, so the limit has to be stored as an integer.
  EXPECT_EQ(stored("int64(1e19)", std::int64_t{}), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(stored("int64(-Inf)", std::int64_t{}), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(stored("uint64(1e20)", std::uint64_t{}), std::numeric_limits<std::uint64_t>::max());
  // Within the bounds the value must come through exactly. The power binds before the minus sign,
  // so this is -(2^53), which a double holds without rounding.
  EXPECT_EQ(stored("int64(-2^53)", std::int64_t{}), -(std::int64_t{1} << 53));
}

TEST(SigmexCall, RejectsMalformedLiterals) {
  // Besides broken syntax the list has well-formed text without a valid value: rows of unequal
  // length, products and sums of mismatched sizes, a negative size, and a complex number given to
  // int8.
  const char* bad[] = {"",          "[1 2",   "[1 2; 3]",     "'abc", "foo",         "1e",
                       "1.2.3",     "[1,,2]", "2x",           "(1",   "[1 2]*[3 4]", "int8(1i)",
                       "zeros(-1)", "1 2",    "[1 2]+[1 2 3]"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_THROW(parse_literal(text), LiteralError);
  }
  try {
    parse_literal("[1 2 3");
    // Reached only if the parser accepted the text. FAIL records the failure and returns from the
    // test; it throws nothing that the handler below could catch.
    FAIL();
  } catch (const LiteralError& e) {
    // Positions count from 1. The text has six characters, so a bracket missing at the end is
    // reported at 7, one past the last.
    EXPECT_STREQ(e.what(), "missing ']' at position 7");
  }
  try {
    // The length is given because a string built from the bare literal would stop at the zero
    // byte. The six characters are [, 1, blank, 2, the zero byte and ], which puts the zero byte
    // at position 5.
    parse_literal(std::string("[1 2\0]", 6));  // unprintable characters are named by their byte
    FAIL();
  } catch (const LiteralError& e) {
    EXPECT_STREQ(e.what(), "unexpected byte 0x00 at position 5");
  }
}

// Brackets, parentheses, call parentheses and unary signs count together; 256 levels parse.
TEST(SigmexCall, LimitsNestingInsteadOfExhaustingTheStack) {
  // The levels add up to 64 + 64 + 64 + 63 = 255, and the parenthesis of abs( makes 256, the
  // deepest that still parses. The 64 minus signs are an even number, so the value stays 1.
  const std::string deepest = std::string(64, '[') + std::string(64, '(') + std::string(64, '-') +
                              std::string(63, '+') + "abs(1)" + std::string(64, ')') +
                              std::string(64, ']');
  EXPECT_EQ(parse_literal(deepest).re, std::vector<double>{1});
  // Up to the limit each character opens one level: 128 brackets, a minus, a parenthesis, then
  // minus signs. The 127th of these is character 257 and opens level 257, which is the position
  // the message names.
  const std::string one_more =
      std::string(128, '[') + "-(" + std::string(127, '-') + "abs(1))" + std::string(128, ']');
  try {
    parse_literal(one_more);
    FAIL();
  } catch (const LiteralError& e) {
    EXPECT_STREQ(e.what(), "nested too deeply (more than 256 levels) at position 257");
  }
}

struct ProgramRun {
  // The exit status of the program, or -1 if it could not be started or did not exit normally, for
  // example when a signal ended it.
  int status;
  std::string out;  // stdout and stderr together
};

ProgramRun run_program(const std::string& args) {
  // The shell parses this line, so args must bring its own quoting; blanks and brackets in a
  // literal would otherwise be split or expanded. The redirection puts error messages into the
  // same stream as the results.
  const std::string command = std::string(SIGMEX_CALL_PROGRAM) + " " + args + " 2>&1";
  ProgramRun r{-1, ""};
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return r;
  // Each fgets call returns at most 255 characters, so longer lines arrive in pieces, and
  // appending them restores the line.
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), p) != nullptr) r.out += buffer.data();
  // pclose waits for the program to end and returns a wait status, from which the exit status
  // still has to be extracted.
  const int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(SigmexCall, ProgramCallsModulesAndExplainsFailures) {
  struct Case {
    // Arguments as typed in a shell. A text literal needs two layers of quotes: the double quotes
    // are for the shell, and the single quotes inside them reach the parser.
    const char* args;
    // In these cases 0 means that the request was carried out, 1 that the module call failed, and
    // 2 that sigmex-call refused the command line before any module ran.
    int status;
    const char* expected;  // a part of what the program prints
  } cases[] = {
      {"CircSplit '[1 2 3 4]' 0 '[1 1]/sqrt(2)'", 0,
       "ans =\n\n   5.0000   2.0000   0.7071   0.7071\n\n"},
      {"CircSplit '[1 2 3 4]' 'int8(1)' '[1 1]'", 0, "   3   7   1   1\n"},
      {"DecimateCoarse '[1;0;0;0]' '[1 2 3]'", 0, "ans =\n\n   1\n   3\n\n"},
      {"CircSplit '[1 2 3]' 0 1", 1,
       "error: CircSplit requires dyadic length\nerror identifier: sigmex:CircSplit:length\n"},
      {"--nargout 0 CircSplit 1 0 1", 1, "change it with --nargout N"},
      {"CircSplit '[1 2' 0 1", 2, "argument 1 is not a valid literal: \"[1 2\": missing ']'"},
      {"NoSuchModule 1", 2, "unknown module 'NoSuchModule'"},
      {"../CircSplit 1", 2, "unknown module '../CircSplit'"},
      {"--nargout x CircSplit", 2, "--nargout needs a whole number"},
      {"", 2, "no module named"},
      {"sigmex_threshold '[-3 1 2.5]' 2", 0, "ans =\n\n  -1.0000        0   0.5000\n\n"},
      {"sigmex_denoise '[1 2 3 4 5]' \"'haar'\" \"'method'\" \"'x'\"", 1,
       "error identifier: sigmex:sigmex_denoise:method\n"},
      {"--help", 0, "Octave literals"},
      {"--list", 0, "CircSplit\n"},
      // Options anywhere; -1 and "-[1 2]" stay arguments; -- ends the options.
      {"Form_Gradient '[1 2; 3 4]' --nargout 2", 0, "out2 =\n"},
      {"CircSplit 1 0 1 --nargout=0", 1, "requests 0 outputs"},
      {"CircSplit 1 --modules /nonexistent", 2, "no CircSplit.so in /nonexistent"},
      {"hadamard -1", 1, "sigmex:hadamard:length"},
      {"CircSplit '[1 2 3 4]' 0 '-[1 1]'", 0, "ans =\n\n   10    4   -1   -1\n"},
      {"CircSplit -- '[1 2 3 4]' --1 '[1 1]' --nargout 2", 2, "argument 4 is not a valid literal"},
      {"CircSplit 1 0 1 --nargot 2", 2, "unknown option --nargot"},
      {"CircSplit 1 0 1 --nargout", 2, "--nargout needs a value"},
      // What the module prints comes first, on its own line, then the results.
      {"NormBallProj '[3;1]' 2 -1 0 --nargout 2", 0,
       "\n z should be nonnegative!\nout1 =\n\n   0\n   0\n\nout2 = 0\n"},
      {"--list", 0, "sigmex_filter\n"},
      {"sigmex_filter \"'haar'\"", 0, "ans =\n\n   0.7071   0.7071\n\n"},
      {"sigmex_check_filter '[1 1]/sqrt(2)'", 0,
       "ans =\n\n  scalar structure containing the fields:\n\n    taps = 2\n"},
      {"sigmex_check_filter '[-1 2 6 2 -1]/8' '[1 2 1]/2'", 0,
       "    taps =\n\n       5   3\n\n    reconstruction_error = 0\n"},
      {"sigmex_check_filter '[1 1]/sqrt(2)'", 0, "    orthonormal = 1\n"},
      {"sigmex_check_filter '[1 1]/sqrt(2)'", 0, "    note = orthonormal: suits CircSplit"},
      {"sigmex_check_filter 'zeros(1, 2049)'", 1,
       "error: sigmex_check_filter requires argument 1 to have at most 2048 taps\nerror "
       "identifier: sigmex:sigmex_check_filter:filterLength\n"},
      // One bound on the elements of all arguments together, refused before they are built.
      {"--help", 0, "The arguments of one call hold at most 100000000\nelements together"},
      {"hadamard 'zeros(10001)'", 2,
       "sigmex-call: argument 1 holds more than 100000000 elements, the most sigmex-call takes "
       "over all arguments of one call\n"},
      {"--list --modules /nonexistent", 2,
       "sigmex-call: no modules to list in /nonexistent, which is not a folder (named by "
       "--modules); name the modules folder with --modules DIR or SIGMEX_MODULE_DIR=DIR\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ProgramRun r = run_program(c.args);
    // EXPECT keeps the loop going after a failure, and the output of the program is added to the
    // report because the status alone says little.
    EXPECT_EQ(r.status, c.status) << r.out;
    // Only a part has to occur somewhere in the output, so a case can check one line of a longer
    // text such as the help.
    EXPECT_NE(r.out.find(c.expected), std::string::npos) << r.out;
  }
}

// The bound counts every element of every argument, numbers included, and names the argument
// that passes it; the arguments before it are kept to what the bound allows.
TEST(SigmexCall, BoundsTheElementsOfAllArgumentsTogether) {
  using sigmex::call::ArgumentError;
  using sigmex::call::read_arguments;
  struct Case {
    // The last literal labels the case in failure reports, so the list must not be empty.
    std::vector<std::string> literals;
    const char* error;  // nullptr: read within the bound of 4
  } cases[] = {
      {{"[1 2 3]", "4"}, nullptr},
      {{"1", "[]", "zeros(1,0)", "[1 2 3]"}, nullptr},
      {{"[1 2 3]", "[4 5]"},
       "argument 2 takes the call past 4 elements (the arguments before it hold 3); sigmex-call "
       "takes at most 4 over all arguments of one call"},
      {{"[1 2 3 4]", "5"},
       "argument 2 takes the call past 4 elements (the arguments before it hold 4); sigmex-call "
       "takes at most 4 over all arguments of one call"},
      {{"1", "1:4"}, "argument 2 takes the call past 4 elements (the arguments before it hold 1)"},
      {{"[1 1]", "ones(2)"}, "argument 2 takes the call past 4 elements"},
      {{"zeros(1, 5)"},
       "argument 1 holds more than 4 elements, the most sigmex-call takes over all arguments of "
       "one call"},
      {{"1", "[1 2"}, "argument 2 is not a valid literal: \"[1 2\": missing ']' at position 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literals.back());
    try {
      const auto arrays = read_arguments(c.literals, 4);
      // Reached only when reading succeeded, which is right only for the cases without an expected
      // error.
      EXPECT_EQ(c.error, nullptr);
      // The sizes must agree before back() is used below; this also shows that empty arguments
      // still produce an array each.
      ASSERT_EQ(arrays.size(), c.literals.size());
      // Parsing the last literal by itself gives the element count expected of the last array.
      EXPECT_EQ(mxGetNumberOfElements(arrays.back().get()),
                parse_literal(c.literals.back()).count());
    } catch (const ArgumentError& e) {
      // Must come before the comparison below, which would otherwise search for a null string when
      // a case failed unexpectedly.
      ASSERT_NE(c.error, nullptr) << e.what();
      // rfind with position 0 can match only at the start, so this asks whether the message begins
      // with the expected text. Some cases give just the first part of it.
      EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
    }
  }
}

// A folder named with --modules or SIGMEX_MODULE_DIR is taken as given; otherwise the first
// folder that exists, and none at all when the build's folder is gone.
TEST(SigmexCall, FindsTheModulesFolderOrSaysWhereItLooked) {
  using sigmex::call::find_module_folder;
  namespace fs = std::filesystem;
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folders.
  const fs::path root =
      fs::temp_directory_path() / ("sigmex_call_folders_" + std::to_string(getpid()));
  // Only this folder is created. The two called gone and also_gone are paths without a folder, for
  // the search to pass over.
  fs::create_directories(root / "beside");
  const std::string beside = (root / "beside").string(), gone = (root / "gone").string(),
                    also_gone = (root / "also_gone").string();
  // The option wins over the environment variable, which wins over the candidates. Neither /x nor
  // /y is created here, because a folder that was named is not checked for existence at this
  // point.
  EXPECT_EQ(find_module_folder("/x", "/y", {beside}).path, "/x");
  EXPECT_EQ(find_module_folder("/x", "/y", {beside}).named_by, "--modules");
  EXPECT_EQ(find_module_folder("", "/y", {beside}).named_by, "SIGMEX_MODULE_DIR");
  EXPECT_EQ(find_module_folder("", "", {gone, beside}).path, beside);
  // An empty named_by marks a folder that was found by searching and not named by the user.
  EXPECT_EQ(find_module_folder("", "", {beside, gone}).named_by, "");
  // An empty candidate is left out of the message, a repeated one is named once, and two different
  // ones are joined by "and" with "do" in place of "does".
  const std::vector<std::pair<std::vector<std::string>, std::string>> missing = {
      {{gone}, gone + " does not exist"},
      {{gone, gone}, gone + " does not exist"},
      {{"", gone, also_gone}, gone + " and " + also_gone + " do not exist"},
  };
  for (const auto& [candidates, looked] : missing) {
    try {
      find_module_folder("", "", candidates);
      // Unlike FAIL this does not return from the test, so the other lists are still tried and the
      // folder is removed at the end.
      ADD_FAILURE() << looked;
    } catch (const sigmex::call::ModuleFolderError& e) {
      EXPECT_EQ(std::string(e.what()), "no modules folder found: " + looked +
                                           "; name the modules folder with --modules DIR or "
                                           "SIGMEX_MODULE_DIR=DIR");
    }
  }
  fs::remove_all(root);
}

// A copy of the program finds the modules folder beside it before the build's own.
TEST(SigmexCall, ProgramLoadsTheModulesBesideIt) {
  namespace fs = std::filesystem;
  const std::string program = SIGMEX_CALL_PROGRAM;
  // The macro may hold a launcher followed by the program. "runner /b/sigmex-call" splits at the
  // last blank into "runner " and "/b/sigmex-call", so the path of the program itself must not
  // contain a blank. Without a blank the launcher is empty.
  const std::size_t space = program.rfind(' ');
  const fs::path original = program.substr(space == std::string::npos ? 0 : space + 1);
  const std::string launcher = space == std::string::npos ? "" : program.substr(0, space + 1);
  const fs::path root =
      fs::temp_directory_path() / ("sigmex_call_beside_" + std::to_string(getpid()));
  fs::create_directories(root / "modules");
  // A real copy gives the program a location of its own, so that the folder beside it is the one
  // made here.
  fs::copy_file(original, root / "sigmex-call");
  // The folder gets a single module. A listing that shows only this one proves which folder was
  // used.
  fs::create_symlink(original.parent_path() / "modules" / "hadamard.so",
                     root / "modules" / "hadamard.so");
  auto run = [&](const std::string& args) {
    // The variable is removed from the environment of the program, since a folder named by it
    // would take the place of the search being tested. The launcher keeps its trailing blank and
    // can be put directly before the path.
    const std::string command = "env -u SIGMEX_MODULE_DIR " + launcher +
                                (root / "sigmex-call").string() + " " + args + " 2>&1";
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    std::array<char, 256> buffer{};
    // If the command could not be started, out stays empty and the comparisons below fail instead
    // of reading from a null stream.
    while (p != nullptr && std::fgets(buffer.data(), buffer.size(), p) != nullptr)
      out += buffer.data();
    if (p != nullptr) pclose(p);
    return out;
  };
  EXPECT_EQ(run("--list"), "hadamard\n");
  // The listing only needs file names, whereas this call has to load the linked module: the sum 1
  // + 1 and the difference 1 - 1 give 2 and 0.
  EXPECT_EQ(run("hadamard '[1; 1]'"), "ans =\n\n   2\n   0\n\n");
  EXPECT_NE(run("CircSplit 1 0 1")
                .find("unknown module 'CircSplit' (no CircSplit.so in " +
                      (root / "modules").string() + "); modules there: hadamard\n"),
            std::string::npos);
  fs::remove_all(root);
}

// Each of these used to exhaust the stack (exit status 139); now a malformed literal.
TEST(SigmexCall, ProgramRejectsDeeplyNestedLiterals) {
  // Three ways to nest far beyond the limit: brackets, parentheses and unary signs. The first is
  // never closed and has no value, but the depth is reported before the parser gets that far.
  const std::string texts[] = {std::string(10000, '['), std::string(10000, '(') + "1",
                               std::string(30000, '-') + "1"};
  for (const std::string& text : texts) {
    // The label shows the first 12 characters and the length, because the full text would flood
    // the report.
    SCOPED_TRACE(text.substr(0, 12) + "... (" + std::to_string(text.size()) + " characters)");
    // Single quotes keep the shell from interpreting the text, which works because none of the
    // texts contains a single quote itself.
    const ProgramRun r = run_program("hadamard '" + text + "'");
    EXPECT_EQ(r.status, 2);
    // The message quotes only the first 60 characters of a long literal, followed by three dots.
    // Each character opens one level here, so level 257 is reached at position 257.
    EXPECT_NE(r.out.find("argument 1 is not a valid literal: \"" + text.substr(0, 60) +
                         "...\": nested too deeply "
                         "(more than 256 levels) at position 257\n"),
              std::string::npos)
        << r.out.substr(0, 300);
  }
}

}  // namespace
