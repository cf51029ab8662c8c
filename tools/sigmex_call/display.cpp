/*
 * Turns a Value into display text by class: structs, char arrays, empty arrays, integer and
 * logical arrays, and floating-point arrays each leave display() by their own route. For
 * floating-point arrays, choose() scans the real and imaginary parts together and settles one
 * Format, element() renders each entry with it, and grid() lays the strings out in rows and column
 * blocks. Structs recurse into display() for their fields and indent the result. Element data is
 * indexed by columns, and no state is kept between calls.
 */
#include "display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace sigmex::call {
namespace {

constexpr int kPrecision = 5;    // significant digits of the short format
constexpr int kWidestFixed = 9;  // wider fixed-point fields switch to e-notation
constexpr int kTerminalWidth = 80;

std::string printf_string(const char* format, int width, int digits, double x) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, width, digits, x);
  return buffer;
}

// Digits before the decimal point of |x| (negative for small values), as the host counts.
int digits_of(double x) { return x == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(x))) + 1; }

// Leading and trailing digits for one magnitude at the short format's precision.
void lead_and_trail(int digits, int& ld, int& rd) {
  // For 3 digits this gives 3 leading and 2 trailing; for 0.05 (digits -1) it gives 1 and 6. From
  // 5 digits on the trailing count falls back to 5, so 12345.6 asks for 5 + 1 + 5 characters and
  // choose() moves it to e-notation.
  if (digits > 0) {
    ld = digits;
    rd = kPrecision > digits ? kPrecision - digits : kPrecision;
  } else if (digits < 0) {
    ld = 1;
    rd = kPrecision - digits;
  } else {
    ld = 1;
    rd = kPrecision > 1 ? kPrecision - 1 : kPrecision;
  }
}

// How every number of one array is written: fixed with `rd` decimals, integer, or e-notation.
struct Format {
  bool integer = false;
  bool exponent = false;
  int rd = 0;
  int width = 0;  // field of the magnitude, without the sign slot
};

Format choose(const std::vector<const std::vector<double>*>& parts) {
  bool all_integer = true, special = false;
  double max_abs = 0.0, min_abs = 0.0;
  bool any_finite = false;
  for (const auto* part : parts)
    for (double x : *part) {
      if (!std::isfinite(x)) {
        special = true;
        continue;
      }
      if (x != std::floor(x)) all_integer = false;
      const double a = std::fabs(x);
      max_abs = std::max(max_abs, a);
      // Zeros are left out of the minimum, since a 0 would hide the smallest nonzero magnitude;
      // min_abs stays 0 until the first nonzero value arrives.
      if (a != 0.0) min_abs = any_finite && min_abs != 0.0 ? std::min(min_abs, a) : a;
      any_finite = true;
    }
  const int x_max = digits_of(max_abs), x_min = digits_of(min_abs);
  Format f;
  if (all_integer) {
    const int digits = std::max(x_max, x_min);
    f.integer = true;
    f.width = digits <= 0 ? 1 : digits;
    if (special && f.width < 3) f.width = 3;
  } else {
    int ld_max, rd_max, ld_min, rd_min;
    lead_and_trail(x_max, ld_max, rd_max);
    lead_and_trail(x_min, ld_min, rd_min);
    // For 100.5 and 0.5 the magnitudes ask for 3 and 1 leading, 2 and 4 trailing digits; taking
    // the larger of each gives rd 4 and width 3 + 1 + 4 = 8.
    f.rd = std::max(rd_max, rd_min);
    f.width = std::max(ld_max, ld_min) + 1 + f.rd;
    if (special && f.width < 3) f.width = 3;
  }
  // The added 1 is the sign slot. Width 8 just fits, while 1000.5 beside 0.5 needs 4 + 1 + 4 = 9
  // and goes over; integers switch from nine digits on.
  if (f.width + 1 > kWidestFixed) {
    f.exponent = true;
    f.integer = false;
    f.rd = kPrecision - 1;
    f.width = 0;
    // Exponents can have two or three digits, so the width is measured on the formatted values;
    // the minimum of 3 leaves room for NaN and Inf.
    for (const auto* part : parts)
      for (double x : *part)
        if (std::isfinite(x))
          f.width = std::max(
              f.width, static_cast<int>(printf_string("%*.*e", 0, f.rd, std::fabs(x)).size()));
    f.width = std::max(f.width, 3);
  }
  return f;
}

// One number right-aligned in `width` characters; exact zeros are written "0".
std::string number(double x, const Format& f, int width) {
  std::string text;
  if (std::isnan(x))
    text = "NaN";
  else if (std::isinf(x))
    text = x < 0 ? "-Inf" : "Inf";
  else if (x == 0.0)
    text = "0";
  else if (f.integer)
    text = printf_string("%*.*f", 0, 0, x);
  else if (f.exponent)
    text = printf_string("%*.*e", 0, f.rd, x);
  else
    text = printf_string("%*.*f", 0, f.rd, x);
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

// An element of a double array; real ones carry a sign slot in front.
std::string element(const Value& v, std::size_t k, const Format& f) {
  if (!v.complex()) return number(v.re[k], f, f.width + 1);
  const double im = v.im[k];
  // The sign moves into the joining operator, so the imaginary magnitude needs no sign slot.
  // signbit also catches negative zero, and NaN is joined with a plus whatever its sign bit.
  const bool minus = std::signbit(im) && !std::isnan(im);
  return number(v.re[k], f, f.width + 1) + (minus ? " - " : " + ") +
         number(minus ? -im : im, f, f.width) + "i";
}

std::string columns_header(std::size_t first, std::size_t last, std::size_t total) {
  if (first == last) return " Column " + std::to_string(first + 1) + ":\n\n";
  // The word "and" is kept for a final block of exactly two columns: zero-based 8 and 9 of 10
  // print as "Columns 9 and 10".
  const bool final_pair = last + 1 == total && last == first + 1;
  return " Columns " + std::to_string(first + 1) + (final_pair ? " and " : " through ") +
         std::to_string(last + 1) + ":\n\n";
}

// Rows of pre-formatted elements, split into column blocks that fit the terminal.
std::string grid(const Value& v, const std::vector<std::string>& cells, int field, int gap) {
  const int column = field + gap;
  // With field 7 and gap 2, ten columns need 90 characters, so blocks of 80 / 9 = 8 are used; the
  // minimum of 1 keeps the loop advancing when one column is wider than the terminal.
  const std::size_t per_block =
      static_cast<std::size_t>(v.n) * static_cast<std::size_t>(column) >
              static_cast<std::size_t>(kTerminalWidth)
          ? std::max<std::size_t>(1, static_cast<std::size_t>(kTerminalWidth / column))
          : v.n;
  std::string out;
  for (std::size_t first = 0; first < v.n; first += per_block) {
    const std::size_t last = std::min(v.n, first + per_block) - 1;
    if (per_block < v.n) out += columns_header(first, last, v.n);
    for (std::size_t i = 0; i < v.m; ++i) {
      for (std::size_t j = first; j <= last; ++j) {
        const std::string& cell = cells[i + j * v.m];
        // The subtraction is unsigned, so a cell must not exceed gap + field. The gap absorbs
        // growth from rounding: -9.99999 in a field of 7 prints as -10.0000, 8 characters.
        out += std::string(
                   static_cast<std::size_t>(gap) + static_cast<std::size_t>(field) - cell.size(),
                   ' ') +
               cell;
      }
      out += '\n';
    }
    out += '\n';
  }
  return out;
}

// Char codes below 256 are the bytes the literal was written in; larger ones go out as UTF-8.
void append_char(std::string& out, double code) {
  // Three bytes reach up to 0xFFFF, so codes must lie in 0 .. 65535. Code 955 (0x3BB) becomes 0xCE
  // 0xBB.
  const auto c = static_cast<unsigned>(code);
  if (c < 0x100)
    out += static_cast<char>(static_cast<unsigned char>(c));
  else if (c < 0x800)
    out += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
  else
    out += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

std::string display_text(const std::string& name, const Value& v) {
  std::string out = name + (v.m <= 1 ? " = " : " =\n\n");
  // A 0 by 0 value still gets one pass, which writes just the newline.
  for (std::size_t i = 0; i < std::max<std::size_t>(v.m, 1); ++i) {
    for (std::size_t j = 0; j < v.n; ++j) append_char(out, v.re[i + j * v.m]);
    out += '\n';
  }
  return v.m <= 1 ? out : out + "\n";
}

// Integer and logical classes: plain integers, two blanks apart.
std::string display_integers(const std::string& name, const Value& v) {
  std::vector<std::string> cells;
  int digits = 0;
  bool negative = false;
  for (double x : v.re) {
    cells.push_back(printf_string("%*.*f", 0, 0, std::fabs(x)));
    // Digits are counted before the minus is inserted, so one sign column serves the whole array:
    // -5 and 10 give 2 digits and a field of 3.
    digits = std::max(digits, static_cast<int>(cells.back().size()));
    if (x < 0) cells.back().insert(0, 1, '-');
    negative = negative || x < 0;
  }
  const int field = digits + (negative ? 1 : 0);
  if (v.count() == 1) return name + " = " + cells[0] + "\n";
  return name + " =\n\n" + grid(v, cells, field, 2);
}

// A 1 by 1 struct: each field displayed as on its own, four blanks in.
std::string display_struct(const std::string& name, const Value& v) {
  std::string out = name + " =\n\n  scalar structure containing the fields:\n\n";
  for (const Field& f : v.fields) {
    const std::string text = display(f.name, f.value);
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find('\n', start);
      const std::string line = text.substr(start, end - start);
      out += (line.empty() ? "" : "    ") + line + "\n";
      start = end == std::string::npos ? text.size() : end + 1;
    }
  }
  return out + "\n";
}

}  // namespace

std::string display(const std::string& name, const Value& v) {
  if (v.cls == mxSTRUCT_CLASS) return display_struct(name, v);
  // This test must precede the empty check: an empty char row prints as empty text, while a 0 by 3
  // char array falls through to the [](0x3) form.
  if (v.cls == mxCHAR_CLASS && (v.m == 1 || (v.m == 0 && v.n == 0))) return display_text(name, v);
  if (v.count() == 0)
    return name + " = [](" + std::to_string(v.m) + "x" + std::to_string(v.n) + ")\n";
  if (v.cls == mxCHAR_CLASS) return display_text(name, v);
  if (v.cls != mxDOUBLE_CLASS && v.cls != mxSINGLE_CLASS) return display_integers(name, v);
  std::vector<const std::vector<double>*> parts = {&v.re};
  if (v.complex()) parts.push_back(&v.im);
  const Format f = choose(parts);
  if (v.count() == 1) {
    std::string one = element(v, 0, f);
    if (!v.complex()) one.erase(0, one.find_first_not_of(' '));
    return name + " = " + one + "\n";
  }
  std::vector<std::string> cells;
  cells.reserve(v.count());
  for (std::size_t k = 0; k < v.count(); ++k) cells.push_back(element(v, k, f));
  // Complex cells are a signed part (width + 1), a three-character operator, a magnitude (width)
  // and the "i": 2 * width + 5.
  const int field = v.complex() ? 2 * f.width + 5 : f.width + 1;
  return name + " =\n\n" + grid(v, cells, field, 2);
}

}  // namespace sigmex::call
