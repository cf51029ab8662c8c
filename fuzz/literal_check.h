// What every parse of a literal must end in, whatever the text: a value whose shape, class
// and values agree and which converts to a host array and displays, or an error that says
// what is wrong and where. Each check returns the broken rule, or "" when none is.
#ifndef SIGMEX_FUZZ_LITERAL_CHECK_H
#define SIGMEX_FUZZ_LITERAL_CHECK_H

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "arrays.h"
#include "display.h"
#include "value.h"

namespace sigmex::fuzz {

// Judges the two ways a parse can end: value_problem takes a parsed value, error_problem the
// message of a failed parse. value_problem compares lengths first, lets class_problem test the
// elements, and only then builds the host array, reads doubles back and displays the value. The
// first broken rule ends the check. Doubles are compared by their bits, so a NaN matches an
// identical NaN while 0.0 and -0.0 differ.
inline bool same_bits(const std::vector<double>& x, const std::vector<double>& y) {
  return x.size() == y.size() &&
         (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(double)) == 0);
}

// What the values of each class may hold once parsed.
inline std::string class_problem(const call::Value& v) {
  // Looks at the real part only; value_problem has already turned away complex values of any class
  // but double. An empty value passes.
  auto all = [&v](auto ok) {
    for (double x : v.re)
      if (!ok(x)) return false;
    return true;
  };
  auto whole_in = [](double lo, double hi) {
    // NaN fails because it never equals its own floor, and the infinities fail the range test. The
    // bounds are captured by value since this lambda outlives the call that made it.
    return [lo, hi](double x) { return x == std::floor(x) && x >= lo && x <= hi; };
  };
  switch (v.cls) {
    case mxDOUBLE_CLASS: return "";
    case mxSINGLE_CLASS:
      // NaN needs its own test because it compares unequal even to itself. 0.5 survives the trip
      // through float, but 0.1 comes back as about 0.100000001 and is reported.
      return all([](double x) {
        return std::isnan(x) || static_cast<double>(static_cast<float>(x)) == x;
      })
                 ? ""
                 : "a single value that is not a float";
    case mxLOGICAL_CLASS: return all(whole_in(0, 1)) ? "" : "a logical value other than 0 and 1";
    case mxCHAR_CLASS: return all(whole_in(0, 65535)) ? "" : "a char code outside 0..65535";
    case mxINT8_CLASS: return all(whole_in(-128, 127)) ? "" : "an int8 value out of range";
    case mxUINT8_CLASS: return all(whole_in(0, 255)) ? "" : "a uint8 value out of range";
    case mxINT16_CLASS: return all(whole_in(-32768, 32767)) ? "" : "an int16 value out of range";
    case mxUINT16_CLASS: return all(whole_in(0, 65535)) ? "" : "a uint16 value out of range";
    case mxINT32_CLASS:
      return all(whole_in(-2147483648.0, 2147483647.0)) ? "" : "an int32 value out of range";
    case mxUINT32_CLASS: return all(whole_in(0, 4294967295.0)) ? "" : "a uint32 value out of range";
    case mxINT64_CLASS:
      // The upper bound is 2^63, one above the largest int64, because that largest value has no
      // exact double and rounds up to 2^63. The uint64 bound of 2^64 has the same reason.
      return all(whole_in(-9223372036854775808.0, 9223372036854775808.0))
                 ? ""
                 : "an int64 value out of range";
    case mxUINT64_CLASS:
      return all(whole_in(0, 18446744073709551616.0)) ? "" : "a uint64 value out of range";
    default: return "a value of a class literals do not make";
  }
}

inline std::string value_problem(const call::Value& v, std::size_t max_elements) {
  // This must hold before the later steps, which take re to have one element per position of the
  // shape.
  if (v.re.size() != v.count()) return "values do not fill the shape";
  if (v.count() > max_elements) return "more elements than the limit";
  if (v.complex() && v.im.size() != v.re.size()) return "imaginary part of another length";
  if (v.complex() && v.cls != mxDOUBLE_CLASS) return "a complex value that is not double";
  std::string p = class_problem(v);
  if (!p.empty()) return p;
  const sigmex::host::Array a = sigmex::call::to_array(v);
  if (a == nullptr || mxGetClassID(a.get()) != v.cls || mxGetM(a.get()) != v.m ||
      mxGetN(a.get()) != v.n)
    return "the host array differs in class or shape";
  // Only doubles are read back and compared; for other classes the check of the host array ends
  // with class and shape.
  if (v.cls == mxDOUBLE_CLASS) {
    const call::Value back = sigmex::call::from_array(a.get());
    if (!same_bits(back.re, v.re) || !same_bits(back.im, v.im))
      return "the host array holds other values";
  }
  // A result of 0 from rfind with start 0 means the text begins with "x =".
  if (sigmex::call::display("x", v).rfind("x =", 0) != 0)
    return "the display does not start with \"x =\"";
  return "";
}

// "<what> at position N" with N within the text or just past its end.
inline std::string error_problem(const std::string& text, const std::string& message) {
  const std::string marker = " at position ";
  // The last marker counts, so a message that quotes the same words earlier is still split at its
  // end. A marker at 0 would leave nothing to say what is wrong.
  const std::size_t at = message.rfind(marker);
  if (at == std::string::npos || at == 0) return "an error message without what and where";
  const std::string digits = message.substr(at + marker.size());
  // Tested before strtoul, which would otherwise accept leading spaces or a sign and ignore
  // trailing text.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
    return "an error message that does not end in a position";
  const unsigned long position = std::strtoul(digits.c_str(), nullptr, 10);
  // Positions count from 1: a text of 3 characters allows 1 to 4, and an empty text only 1. A
  // number too large for strtoul becomes its maximum and fails here.
  if (position < 1 || position > text.size() + 1) return "an error position outside the text";
  return "";
}

}  // namespace sigmex::fuzz

#endif
