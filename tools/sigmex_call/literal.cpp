/*
 * Turns the text of one Octave-style literal into a Value by recursive descent. Each precedence
 * level calls the next tighter one, from ranges through sums, products, signs and powers down to
 * single operands, and brackets lead back up to ranges. Values are computed while the text is
 * read, so there is no syntax tree, and one shared position moves forward through the text. A
 * level that looks past blanks and finds no operator puts the position back, since inside [..]
 * those blanks may separate elements. Elements are held as doubles in column order whatever the
 * class, and a real value has an empty imaginary part.
 */
#include "literal.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <complex>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <utility>

namespace sigmex::call {
namespace {

using cplx = std::complex<double>;

constexpr int kMaxNesting = 256;

// Relies on the integer classes standing next to each other in mxClassID, from mxINT8_CLASS to
// mxUINT64_CLASS.
bool is_integer_class(mxClassID c) { return c >= mxINT8_CLASS && c <= mxUINT64_CLASS; }

// The names that act as class conversions when called. The table is built on first use and shared
// by all parsers afterwards.
const std::map<std::string, mxClassID>& conversions() {
  static const std::map<std::string, mxClassID> names = {
      {"double", mxDOUBLE_CLASS}, {"single", mxSINGLE_CLASS}, {"logical", mxLOGICAL_CLASS},
      {"char", mxCHAR_CLASS},     {"int8", mxINT8_CLASS},     {"uint8", mxUINT8_CLASS},
      {"int16", mxINT16_CLASS},   {"uint16", mxUINT16_CLASS}, {"int32", mxINT32_CLASS},
      {"uint32", mxUINT32_CLASS}, {"int64", mxINT64_CLASS},   {"uint64", mxUINT64_CLASS}};
  return names;
}

// Integer classes round half away from zero and saturate; NaN becomes 0.
double to_integer(double x, mxClassID c) {
  // NaN has to go first: clamp would hand it through unchanged, since its comparisons with both
  // bounds are false.
  if (std::isnan(x)) return 0.0;
  double lo = 0, hi = 0;
  switch (c) {
    case mxINT8_CLASS:
      lo = -128;
      hi = 127;
      break;
    case mxUINT8_CLASS:
      lo = 0;
      hi = 255;
      break;
    case mxINT16_CLASS:
      lo = -32768;
      hi = 32767;
      break;
    case mxUINT16_CLASS:
      lo = 0;
      hi = 65535;
      break;
    case mxINT32_CLASS:
      lo = -2147483648.0;
      hi = 2147483647.0;
      break;
    case mxUINT32_CLASS:
      lo = 0;
      hi = 4294967295.0;
      break;
    case mxINT64_CLASS:
      lo = -9223372036854775808.0;
      hi = 9223372036854775807.0;
      break;
    default:
      lo = 0;
      hi = 18446744073709551615.0;
      break;
  }
  // Rounding comes before the limits: for int8, 2.5 gives 3, -2.5 gives -3 and 300 gives 127.
  return std::clamp(std::round(x), lo, hi);
}

// Char codes round to 0 .. 65535; NaN becomes 0.
double to_char_code(double x) {
  return std::isnan(x) ? 0.0 : std::clamp(std::round(x), 0.0, 65535.0);
}

// A zero imaginary part is not stored, so the result is then a real value.
Value scalar(double re, double im = 0.0) {
  Value v = real_matrix(1, 1, {re});
  if (im != 0.0) v.im = {im};
  return v;
}

// A character for an error message: quoted when printable, else by its byte value.
std::string shown(char c) {
  // isprint is undefined for negative values other than EOF, hence the cast: a plain char may be
  // signed.
  if (std::isprint(static_cast<unsigned char>(c))) return std::string("'") + c + "'";
  char code[16];
  std::snprintf(code, sizeof code, "byte 0x%02X", static_cast<unsigned char>(c));
  return code;
}

// Drops an imaginary part that is zero everywhere, as the host does after arithmetic.
void narrow(Value& v) {
  // One non-zero element keeps the whole imaginary part, and so does a NaN, which does not compare
  // equal to 0.
  if (v.complex() && std::all_of(v.im.begin(), v.im.end(), [](double x) { return x == 0.0; }))
    v.im.clear();
}

// Serves one text and one parse() call. After an exception the position and the matrix depth stay
// where they were, so the object cannot be used again. The element bound is applied to each value
// where it can grow (ranges, filled matrices, concatenation), not to the sum of all intermediate
// values; a lone scalar is never checked.
class Parser {
 public:
  Parser(const std::string& text, std::size_t max_elements)
      : s_(text), max_elements_(max_elements) {}

  Value parse() {
    skip_space();
    if (at_end()) fail("nothing to read");
    Value v = range();
    skip_space();
    // The grammar stops at the first character it cannot use, so without this check "1 2" would be
    // read as 1 and the rest silently dropped.
    if (!at_end()) fail("unexpected " + shown(s_[pos_]));
    return v;
  }

 private:
  // Held by reference: the text must outlive the parser, as it does in parse_literal, where the
  // parser is a temporary.
  const std::string& s_;
  const std::size_t max_elements_;
  std::size_t pos_ = 0;
  int matrix_depth_ = 0;  // inside [..] (and not inside (..)) blanks separate elements
  int nesting_ = 0;       // open brackets, parentheses and unary signs around the current position

  // Each level is a few stack frames: a bound keeps absurd input from exhausting the stack.
  class Level {
   public:
    // When this throws, the destructor does not run and the count stays raised, which does no harm
    // because the exception ends the parse. The 256th open level is still accepted, the 257th
    // fails.
    explicit Level(Parser& p) : p_(p) {
      if (++p_.nesting_ > kMaxNesting)
        p_.fail("nested too deeply (more than " + std::to_string(kMaxNesting) + " levels)");
    }
    ~Level() { --p_.nesting_; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

   private:
    Parser& p_;
  };

  // Reports the current position counted from 1, so callers decide by where they leave pos_ which
  // character the message points to.
  [[noreturn]] void fail(const std::string& what) const {
    throw LiteralError(what + " at position " + std::to_string(pos_ + 1));
  }
  // Differs from fail() only in the exception type, by which read_arguments tells a size problem
  // from a malformed literal.
  [[noreturn]] void fail_size(const std::string& what) const {
    throw TooManyElements(what + " at position " + std::to_string(pos_ + 1));
  }
  bool at_end() const { return pos_ >= s_.size(); }
  // Past the end this gives a NUL, so lookahead needs no bounds check. A NUL byte in the text
  // looks the same; only at_end() tells the two apart.
  char peek(std::size_t ahead = 0) const {
    return pos_ + ahead < s_.size() ? s_[pos_ + ahead] : '\0';
  }
  static bool blank(char c) { return c == ' ' || c == '\t'; }
  // Skips blanks (and newlines outside matrices); tells whether any were skipped.
  bool skip_space() {
    const std::size_t start = pos_;
    while (!at_end() &&
           (blank(peek()) || (matrix_depth_ == 0 && (peek() == '\n' || peek() == '\r'))))
      ++pos_;
    return pos_ != start;
  }
  // In a matrix, "[1 -2]" holds two elements but "[1 - 2]" one: a sign after a blank and
  // directly before its operand starts a new element.
  bool element_ends_here(bool had_space) const {
    // Outside a matrix, or with no blank before it, a sign is always an operator: "[1-2]" is one
    // element.
    if (matrix_depth_ == 0 || !had_space) return false;
    const char c = peek();
    return (c == '+' || c == '-') && !blank(peek(1));
  }

  // Loosest level: a:b or a:step:b, whose bounds are whole sums, so 1:2+3 runs from 1 to 5.
  Value range() {
    Value first = additive();
    const std::size_t save = pos_;
    skip_space();
    if (peek() != ':') {
      // Gives the blanks back, so that an enclosing matrix still sees them as the gap before its
      // next element.
      pos_ = save;
      return first;
    }
    ++pos_;
    skip_space();
    Value second = additive();
    const std::size_t save2 = pos_;
    skip_space();
    if (peek() == ':') {
      ++pos_;
      skip_space();
      Value third = additive();
      // The middle operand is the step: 1:2:7 gives 1 3 5 7.
      return make_range(first, second, third);
    }
    pos_ = save2;
    return make_range(first, scalar(1.0), second);
  }

  Value make_range(const Value& a, const Value& step, const Value& b) const {
    for (const Value* v : {&a, &step, &b})
      if (v->count() != 1 || v->complex()) fail("a range needs real scalar bounds");
    const double lo = a.re[0], s = step.re[0], hi = b.re[0];
    // A range that cannot advance, or whose step points away from its end, is an empty 1 by 0 row
    // and not an error: 5:1 gives (1 - 5) / 1 = -4.
    if (std::isnan(lo) || std::isnan(s) || std::isnan(hi) || std::isinf(s) || s == 0.0 ||
        (hi - lo) / s < 0)
      return real_matrix(1, 0, {});
    // The small allowance keeps an end point that rounding would lose: for 0:0.1:0.3 the quotient
    // comes out just under 3, and without it floor would give 2 steps and drop the last element.
    const double steps = std::floor((hi - lo) / s * (1.0 + 1e-15) + 1e-10);
    // Written as a negated comparison so that NaN and infinite step counts, from infinite bounds,
    // fail here too and never reach the cast below. As steps is less than the bound, steps + 1
    // elements still fit.
    if (!(steps < static_cast<double>(max_elements_))) fail_size("range too long");
    const auto count = static_cast<std::size_t>(steps) + 1;
    std::vector<double> values(count);
    // Each element is computed from the start and not from its neighbour, so rounding errors do
    // not add up along the range.
    for (std::size_t k = 0; k < count; ++k) values[k] = lo + static_cast<double>(k) * s;
    return real_matrix(1, count, std::move(values));
  }

  // Sums group left to right: 5 - 2 - 1 is (5 - 2) - 1 = 2. In a matrix the loop also stops at a
  // sign that begins the next element.
  Value additive() {
    Value left = multiplicative();
    for (;;) {
      const std::size_t save = pos_;
      const bool had_space = skip_space();
      const char c = peek();
      if ((c != '+' && c != '-') || element_ends_here(had_space)) {
        // Back before the blanks, because the matrix loop needs them to see that the element has
        // ended.
        pos_ = save;
        return left;
      }
      ++pos_;
      skip_space();
      Value right = multiplicative();
      left = elementwise(left, right, c);
    }
  }

  Value multiplicative() {
    Value left = unary();
    for (;;) {
      const std::size_t save = pos_;
      skip_space();
      std::string op;
      if (peek() == '.' && (peek(1) == '*' || peek(1) == '/'))
        op = s_.substr(pos_, 2);
      else if (peek() == '*' || peek() == '/')
        op = std::string(1, peek());
      if (op.empty()) {
        pos_ = save;
        return left;
      }
      pos_ += op.size();
      skip_space();
      Value right = unary();
      // The plain * and / need a scalar on one side, since matrix products and divisions are not
      // computed here; the dotted forms go on to the size check in elementwise.
      if (op.size() == 1 && left.count() != 1 && right.count() != 1)
        fail("only products with a scalar are supported (use .* or ./)");
      left = elementwise(left, right, op.back());
    }
  }

  // Signs bind looser than powers, as the operand is read by power(): -2^2 is -(2^2) = -4. Each
  // sign recurses once and so takes a Level. A minus turns logical and char operands into double
  // and refuses integer and single ones; a plus returns its operand unchanged, class included.
  Value unary() {
    if (peek() == '-' || peek() == '+') {
      const Level level(*this);
      const char sign = peek();
      ++pos_;
      skip_space();
      Value v = unary();
      if (sign == '-') {
        v = to_double(v);
        for (double& x : v.re) x = -x;
        for (double& x : v.im) x = -x;
      }
      return v;
    }
    return power();
  }

  // Powers group left to right, as in Octave: 2^3^2 is 64.
  Value power() {
    Value base = postfix();
    for (;;) {
      const std::size_t save = pos_;
      skip_space();
      std::string op;
      if (peek() == '.' && peek(1) == '^')
        op = ".^";
      else if (peek() == '^')
        op = "^";
      if (op.empty()) {
        pos_ = save;
        return base;
      }
      pos_ += op.size();
      skip_space();
      // Reads a single operand and not another power, which is what makes the loop group to the
      // left.
      Value exponent = signed_exponent();
      if (op == "^" && base.count() != 1 && exponent.count() != 1)
        fail("only powers with a scalar are supported (use .^)");
      base = elementwise(base, exponent, '^');
    }
  }

  // An exponent's signs bind to it alone: 2^-1^2 is (2^-1)^2.
  Value signed_exponent() {
    bool negate = false;
    while (peek() == '-' || peek() == '+') {
      // Flips once per minus and ignores plus: 2^--1 is 2^1. Signs are consumed in a loop, so a
      // long run of them uses no stack here.
      negate = negate != (peek() == '-');
      ++pos_;
      skip_space();
    }
    Value v = postfix();
    if (negate) {
      v = to_double(v);
      for (double& x : v.re) x = -x;
      for (double& x : v.im) x = -x;
    }
    return v;
  }

  // Does not skip blanks before the quote: in a matrix, "[a' b']" transposes, while a quote after
  // a blank starts a string as the next element. Repeated quotes apply one after another.
  Value postfix() {
    Value v = primary();
    for (;;) {
      if (peek() == '\'') {
        ++pos_;
        v = transpose(v, true);
      } else if (peek() == '.' && peek(1) == '\'') {
        pos_ += 2;
        v = transpose(v, false);
      } else {
        return v;
      }
    }
  }

  Value primary() {
    const char c = peek();
    if (std::isdigit(static_cast<unsigned char>(c)) ||
        (c == '.' && std::isdigit(static_cast<unsigned char>(peek(1)))))
      return number();
    if (c == '\'' || c == '"') return string();
    if (c == '[') return matrix();
    if (c == '(') {
      const Level level(*this);
      ++pos_;
      const int depth = matrix_depth_;
      // Inside parentheses blanks no longer separate elements, so "[(1 -2)]" holds the single
      // element -1. The former depth comes back after the closing parenthesis.
      matrix_depth_ = 0;
      skip_space();
      Value v = range();
      skip_space();
      if (peek() != ')') fail("missing ')'");
      ++pos_;
      matrix_depth_ = depth;
      return v;
    }
    if (std::isalpha(static_cast<unsigned char>(c))) return name();
    if (at_end()) fail("unexpected end of the literal");
    fail("unexpected " + shown(c));
  }

  Value number() {
    const std::size_t start = pos_;
    while (std::isdigit(static_cast<unsigned char>(peek()))) ++pos_;
    // A dot followed by *, /, ^ or a quote belongs to an operator: "1./2" is 1 ./ 2, whereas "1.5"
    // and "1." take the dot into the number.
    if (peek() == '.' && peek(1) != '*' && peek(1) != '/' && peek(1) != '^' && peek(1) != '\'') {
      ++pos_;
      while (std::isdigit(static_cast<unsigned char>(peek()))) ++pos_;
    }
    std::string digits = s_.substr(start, pos_ - start);
    if (peek() == 'e' || peek() == 'E' || peek() == 'd' || peek() == 'D') {
      const std::size_t sign = (peek(1) == '+' || peek(1) == '-') ? 1 : 0;
      if (!std::isdigit(static_cast<unsigned char>(peek(1 + sign)))) fail("malformed exponent");
      // strtod does not know d as an exponent mark, so each accepted letter is stored as e: "1d3"
      // becomes "1e3", which is 1000.
      digits += 'e';
      ++pos_;
      if (sign) digits += s_[pos_++];
      while (std::isdigit(static_cast<unsigned char>(peek()))) digits += s_[pos_++];
    }
    const double x = std::strtod(digits.c_str(), nullptr);
    if (peek() == 'i' || peek() == 'j' || peek() == 'I' || peek() == 'J') {
      ++pos_;
      if (std::isalnum(static_cast<unsigned char>(peek())) || peek() == '_')
        fail("malformed number");
      Value v = scalar(0.0);
      // Set directly and not through scalar(), so even "0i" starts out with an imaginary part;
      // later arithmetic drops it when it is zero.
      v.im = {x};
      return v;
    }
    // Rejects letters and second dots that touch the number, so "2x" and "1.2.3" get a message of
    // their own.
    if (std::isalpha(static_cast<unsigned char>(peek())) || peek() == '_' ||
        (peek() == '.' && std::isdigit(static_cast<unsigned char>(peek(1)))))
      fail("malformed number");
    return scalar(x);
  }

  Value string() {
    const char quote = peek();
    ++pos_;
    std::vector<double> codes;
    for (;;) {
      if (at_end()) fail("unterminated string");
      char c = s_[pos_++];
      if (c == quote) {
        // A doubled quote stands for one quote inside the string: 'it''s' has 4 characters.
        if (peek() == quote) {
          codes.push_back(static_cast<unsigned char>(quote));
          ++pos_;
          continue;
        }
        break;
      }
      if (quote == '"' && c == '\\' && !at_end()) {
        const char e = s_[pos_++];
        c = e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e == '0' ? '\0' : e;
      }
      // Each byte becomes one element; the cast keeps bytes above 127 from turning negative.
      codes.push_back(static_cast<unsigned char>(c));
    }
    // A string without characters is 0 by 0, so concatenate drops it; any other is a single row.
    Value v = real_matrix(codes.empty() ? 0 : 1, codes.size(), codes);
    v.cls = mxCHAR_CLASS;
    return v;
  }

  Value matrix() {
    const Level level(*this);
    ++pos_;  // '['
    const int depth = matrix_depth_;
    // Blanks separate elements from here on. The value is set, not counted up, and the saved one
    // is restored after the closing bracket.
    matrix_depth_ = 1;
    std::vector<std::vector<Value>> rows(1);
    for (;;) {
      skip_space();
      const char c = peek();
      if (at_end()) fail("missing ']'");
      if (c == ']') {
        ++pos_;
        break;
      }
      if (c == ';' || c == '\n' || c == '\r') {
        ++pos_;
        // A blank line, a trailing semicolon or the second half of a CR LF pair only adds an empty
        // row, which becomes 0 by 0 and drops out when the rows are stacked.
        rows.emplace_back();
        continue;
      }
      if (c == ',') {
        if (rows.back().empty()) fail("unexpected ','");
        ++pos_;
        skip_space();
        if (peek() == ',' || peek() == ']') fail("missing element after ','");
        continue;
      }
      rows.back().push_back(range());
      const std::size_t save = pos_;
      const bool had_space = skip_space();
      const char next = peek();
      // An element must be followed by a blank, a separator or the closing bracket; otherwise
      // "[[1][2]]" would pass as two elements.
      if (!had_space && next != ',' && next != ';' && next != ']' && next != '\n' && next != '\r' &&
          !at_end())
        fail("unexpected " + shown(next));
      pos_ = save;
    }
    matrix_depth_ = depth;
    std::vector<Value> stacked;
    // Rows are joined first and then stacked, so every row must have equal heights within it and
    // all rows must agree in width. For "[1 2; 3 4]" two 1 by 2 rows become one 2 by 2 matrix.
    for (auto& row : rows) stacked.push_back(concatenate(row, true));
    return concatenate(stacked, false);
  }

  Value name() {
    const std::size_t start = pos_;
    while (std::isalnum(static_cast<unsigned char>(peek())) || peek() == '_') ++pos_;
    const std::string id = s_.substr(start, pos_ - start);
    const std::size_t save = pos_;
    std::vector<Value> args;
    bool called = false;
    if (peek() == '(') {
      const Level level(*this);
      called = true;
      ++pos_;
      const int depth = matrix_depth_;
      // Arguments are read as in parentheses: blanks do not split them and only commas do, even
      // when the call stands inside a matrix.
      matrix_depth_ = 0;
      skip_space();
      if (peek() != ')') {
        for (;;) {
          args.push_back(range());
          skip_space();
          if (peek() == ',') {
            ++pos_;
            skip_space();
            continue;
          }
          if (peek() == ')') break;
          fail("expected ',' or ')' in the arguments of " + id);
        }
      }
      ++pos_;
      matrix_depth_ = depth;
    } else {
      pos_ = save;
    }
    return apply(id, args, called);
  }

  // Gives a name its value. The flag called separates a bare name from one with parentheses: i is
  // the imaginary unit only when bare, while pi and pi() are the same scalar.
  Value apply(const std::string& id, const std::vector<Value>& args, bool called) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto constant = [&](double x) {
      // Sizes make a constant fill a matrix: NaN(2,3) is 2 by 3.
      if (called && !args.empty()) return filled(args, x, id);
      return scalar(x);
    };
    if (id == "NaN" || id == "nan" || id == "NA") return constant(nan);
    if (id == "Inf" || id == "inf") return constant(inf);
    if (id == "pi") return constant(3.141592653589793);
    if (id == "e") return constant(2.718281828459045);
    if (id == "eps") return constant(std::numeric_limits<double>::epsilon());
    if ((id == "i" || id == "j" || id == "I" || id == "J") && !called) return scalar(0.0, 1.0);
    if (id == "true" || id == "false") {
      Value v = called && !args.empty() ? filled(args, id == "true" ? 1.0 : 0.0, id)
                                        : scalar(id == "true" ? 1.0 : 0.0);
      v.cls = mxLOGICAL_CLASS;
      return v;
    }
    if (id == "zeros" || id == "ones") return filled(args, id == "ones" ? 1.0 : 0.0, id);
    const auto conv = conversions().find(id);
    if (conv != conversions().end()) {
      if (args.size() != 1) fail(id + "(..) takes one argument");
      return convert(args[0], conv->second, id);
    }
    if (id == "reshape") {
      if (args.size() != 3) fail("reshape(x, m, n) takes three arguments");
      const auto m = dimension(args[1], id), n = dimension(args[2], id);
      // Each size is at most 1e8, so the product stays within 1e16 and cannot wrap a 64-bit size.
      // Elements keep their column order; only the shape changes.
      if (m * n != args[0].count()) fail("reshape: the sizes do not hold as many elements");
      Value v = args[0];
      v.m = m;
      v.n = n;
      return v;
    }
    // One function in a real and a complex form. The lambdas capture nothing, which lets them
    // convert to plain function pointers.
    struct Function {
      double (*real)(double);
      cplx (*complex)(const cplx&);
    };
    static const std::map<std::string, Function> functions = {
        {"sqrt",
         {[](double x) { return std::sqrt(x); }, [](const cplx& z) { return std::sqrt(z); }}},
        {"exp", {[](double x) { return std::exp(x); }, [](const cplx& z) { return std::exp(z); }}},
        {"sin", {[](double x) { return std::sin(x); }, [](const cplx& z) { return std::sin(z); }}},
        {"cos", {[](double x) { return std::cos(x); }, [](const cplx& z) { return std::cos(z); }}},
        {"abs",
         {[](double x) { return std::fabs(x); }, [](const cplx& z) { return cplx(std::abs(z)); }}}};
    const auto fn = functions.find(id);
    if (fn != functions.end()) {
      if (args.size() != 1) fail(id + "(..) takes one argument");
      Value v = to_double(args[0]);
      // Must be noted before the resize below, which gives real values an imaginary part as well.
      const bool was_complex = v.complex();
      v.im.resize(v.re.size(), 0.0);
      for (std::size_t k = 0; k < v.re.size(); ++k) {
        // Real elements take the real form, except negative ones under sqrt: sqrt([4 -4]) gives 2
        // and 2i, the first with a zero imaginary part. narrow() removes that part again if no
        // element needed it.
        if (!was_complex && !(id == "sqrt" && v.re[k] < 0)) {
          v.re[k] = fn->second.real(v.re[k]);
          continue;
        }
        const cplx z = fn->second.complex(cplx(v.re[k], v.im[k]));
        v.re[k] = z.real();
        v.im[k] = z.imag();
      }
      narrow(v);
      return v;
    }
    pos_ -= id.size();
    fail("unknown name '" + id + "'");
  }

  std::size_t dimension(const Value& v, const std::string& id) const {
    // The negated >= also catches NaN, and the upper limit keeps the cast to size_t in range.
    if (v.count() != 1 || v.complex() || !(v.re[0] >= 0) || v.re[0] > 1e8 ||
        v.re[0] != std::floor(v.re[0]))
      fail(id + ": sizes must be non-negative integers");
    return static_cast<std::size_t>(v.re[0]);
  }

  // No size gives a scalar, one size n a square n by n matrix, two sizes m by n. The bound is
  // checked before anything is allocated.
  Value filled(const std::vector<Value>& args, double x, const std::string& id) const {
    std::size_t m = 1, n = 1;
    if (args.size() == 1)
      m = n = dimension(args[0], id);
    else if (args.size() == 2)
      m = dimension(args[0], id), n = dimension(args[1], id);
    else if (!args.empty())
      fail(id + " takes at most two sizes");
    if (m * n > max_elements_) fail_size(id + ": too many elements");
    return real_matrix(m, n, std::vector<double>(m * n, x));
  }

  Value convert(const Value& a, mxClassID cls, const std::string& id) const {
    // Only double(..) accepts a complex value, because the loop below converts the real parts
    // alone.
    if (a.complex() && cls != mxDOUBLE_CLASS) fail(id + "(..) of a complex value is not supported");
    Value v = a;
    v.cls = cls;
    for (double& x : v.re) {
      // The value passes through float to lose the digits a single cannot hold, and is then stored
      // as a double like the rest.
      if (cls == mxSINGLE_CLASS)
        x = static_cast<double>(static_cast<float>(x));
      else if (cls == mxLOGICAL_CLASS) {
        if (std::isnan(x)) fail("logical(..) of NaN is not defined");
        x = x != 0.0 ? 1.0 : 0.0;
      } else if (cls == mxCHAR_CLASS)
        x = to_char_code(x);
      else if (is_integer_class(cls))
        x = to_integer(x, cls);
    }
    return v;
  }

  // Gate for all arithmetic: logical and char become double with the same numbers, so 'a' + 1 is
  // 98, while integer and single values are refused because their own rounding rules are not
  // applied here.
  Value to_double(const Value& a) const {
    if (is_integer_class(a.cls) || a.cls == mxSINGLE_CLASS)
      fail("arithmetic is supported on double values only");
    Value v = a;
    v.cls = mxDOUBLE_CLASS;
    return v;
  }

  Value transpose(const Value& a, bool conjugate) const {
    Value v = a;
    std::swap(v.m, v.n);
    for (std::size_t i = 0; i < a.m; ++i)
      for (std::size_t j = 0; j < a.n; ++j) {
        // Row i, column j moves to row j, column i. In a 2 by 3 value, the element in row 0,
        // column 2 goes from index 0 + 2*2 = 4 to 2 + 0*3 = 2.
        v.re[j + i * a.n] = a.re[i + j * a.m];
        if (a.complex()) v.im[j + i * a.n] = conjugate ? -a.im[i + j * a.m] : a.im[i + j * a.m];
      }
    return v;
  }

  Value elementwise(const Value& a0, const Value& b0, char op) const {
    const Value a = to_double(a0), b = to_double(b0);
    if (a.count() != 1 && b.count() != 1 && (a.m != b.m || a.n != b.n))
      fail("operands of different sizes");
    // A scalar operand takes the shape of the other one, even an empty one: 1 + zeros(0,3) is 0 by
    // 3.
    const Value& shape = a.count() == 1 ? b : a;
    Value v = real_matrix(shape.m, shape.n, std::vector<double>(shape.count()));
    const bool complex = a.complex() || b.complex();
    if (complex) v.im.assign(shape.count(), 0.0);
    for (std::size_t k = 0; k < shape.count(); ++k) {
      const std::size_t ka = a.count() == 1 ? 0 : k, kb = b.count() == 1 ? 0 : k;
      if (!complex) {
        const double x = a.re[ka], y = b.re[kb];
        v.re[k] = op == '+'   ? x + y
                  : op == '-' ? x - y
                  : op == '*' ? x * y
                  : op == '/' ? x / y
                              : std::pow(x, y);
        // The real pow yields NaN here, so the element is computed again as complex: (-4)^0.5 is
        // about 2i. The resize adds zeros for all elements the first time and changes nothing
        // later.
        if (op == '^' && x < 0 && y != std::floor(y)) {  // a negative base with a fractional power
          const cplx z = std::pow(cplx(x, 0.0), cplx(y, 0.0));
          v.im.resize(shape.count(), 0.0);
          v.re[k] = z.real();
          v.im[k] = z.imag();
        }
        continue;
      }
      const cplx x(a.re[ka], a.complex() ? a.im[ka] : 0.0),
          y(b.re[kb], b.complex() ? b.im[kb] : 0.0);
      const cplx z = op == '+'   ? x + y
                     : op == '-' ? x - y
                     : op == '*' ? x * y
                     : op == '/' ? x / y
                                 : std::pow(x, y);
      v.re[k] = z.real();
      v.im[k] = z.imag();
    }
    narrow(v);
    return v;
  }

  // Horizontal (within a row) or vertical concatenation; [] elements drop out.
  Value concatenate(std::vector<Value>& parts, bool horizontal) const {
    // Only 0 by 0 parts go, before class and sizes are decided. Other empty shapes stay and must
    // match: "[1:0; 1 2]" fails, as 0 columns do not match 2.
    parts.erase(std::remove_if(parts.begin(), parts.end(),
                               [](const Value& p) { return p.m == 0 && p.n == 0; }),
                parts.end());
    Value out = real_matrix(0, 0, {});
    if (parts.empty()) return out;
    std::size_t total = 0;
    for (const Value& p : parts) total += p.count();
    // Checked on the sum, before the result is allocated: the parts may each fit the bound and
    // still exceed it together.
    if (total > max_elements_) fail_size("too many elements");
    // The result's class: char wins, then integers, then single; logical only if all are.
    mxClassID cls = mxLOGICAL_CLASS;
    // Among integer classes the first one wins: [int8(1) int16(300)] is int8, and the rounding at
    // the end makes 300 into 127.
    for (const Value& p : parts) {
      if (p.cls == mxCHAR_CLASS || cls == mxCHAR_CLASS)
        cls = mxCHAR_CLASS;
      else if (is_integer_class(p.cls) || is_integer_class(cls))
        cls = is_integer_class(cls) ? cls : p.cls;
      else if (p.cls == mxSINGLE_CLASS || cls == mxSINGLE_CLASS)
        cls = mxSINGLE_CLASS;
      else if (p.cls == mxDOUBLE_CLASS)
        cls = mxDOUBLE_CLASS;
    }
    const bool complex =
        std::any_of(parts.begin(), parts.end(), [](const Value& p) { return p.complex(); });
    if (complex && cls != mxDOUBLE_CLASS) fail("complex values mix only with double values");
    out.cls = cls;
    if (horizontal) {
      out.m = parts[0].m;
      for (const Value& p : parts) {
        if (p.m != out.m)
          fail("horizontal dimensions mismatch (" + dims(parts[0]) + " vs " + dims(p) + ")");
        out.n += p.n;
        // Columns are stored one after another, so joining side by side is plain appending.
        out.re.insert(out.re.end(), p.re.begin(), p.re.end());
        if (complex) {
          if (p.complex())
            out.im.insert(out.im.end(), p.im.begin(), p.im.end());
          else
            out.im.insert(out.im.end(), p.count(), 0.0);
        }
      }
    } else {
      out.n = parts[0].n;
      for (const Value& p : parts) {
        if (p.n != out.n)
          fail("vertical dimensions mismatch (" + dims(parts[0]) + " vs " + dims(p) + ")");
        out.m += p.m;
      }
      out.re.assign(out.m * out.n, 0.0);
      if (complex) out.im.assign(out.m * out.n, 0.0);
      std::size_t row0 = 0;
      for (const Value& p : parts) {
        for (std::size_t j = 0; j < p.n; ++j)
          for (std::size_t i = 0; i < p.m; ++i) {
            // Stacking spreads each part's columns over the taller result: a 1 by 2 part placed at
            // row 1 of a 2 by 2 result fills indices 1 and 3.
            out.re[row0 + i + j * out.m] = p.re[i + j * p.m];
            if (p.complex()) out.im[row0 + i + j * out.m] = p.im[i + j * p.m];
          }
        row0 += p.m;
      }
    }
    // Values were copied unconverted, so they are fitted to the common class only now: ['a' 66.4]
    // stores 97 and 66.
    if (is_integer_class(cls))
      for (double& x : out.re) x = to_integer(x, cls);
    else if (cls == mxCHAR_CLASS)
      for (double& x : out.re) x = to_char_code(x);
    else if (cls == mxSINGLE_CLASS)
      for (double& x : out.re) x = static_cast<double>(static_cast<float>(x));
    return out;
  }

  static std::string dims(const Value& v) {
    return std::to_string(v.m) + "x" + std::to_string(v.n);
  }
};

}  // namespace

Value parse_literal(const std::string& text, std::size_t max_elements) {
  return Parser(text, max_elements).parse();
}

}  // namespace sigmex::call
