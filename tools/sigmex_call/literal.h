// Octave literals on the command line: numbers (NaN, Inf, -0, 1e-3, 2i), [..] matrices with
// spaces or commas and ; rows, ranges a:b and a:s:b, ' and .' transposes, '..' and ".."
// strings, true/false, the class conversions int8(..) .. uint64(..), single, double,
// logical, char, and a little arithmetic (+ - .* ./ .^, * / ^ with a scalar, sqrt, pi ...).
#ifndef SIGMEX_CALL_LITERAL_H
#define SIGMEX_CALL_LITERAL_H

#include <cstddef>
#include <stdexcept>
#include <string>

#include "value.h"

namespace sigmex::call {

// Thrown for text that is not a literal; what() says what is wrong and where.
class LiteralError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown when a value would hold more than the elements allowed.
class TooManyElements : public LiteralError {
 public:
  using LiteralError::LiteralError;
};

// Brackets, parentheses and unary signs nest at most 256 deep. No value (a range, zeros(..),
// a concatenation) may hold more than `max_elements` elements (TooManyElements).
constexpr std::size_t kMaxLiteralElements = 100000000;
Value parse_literal(const std::string& text, std::size_t max_elements = kMaxLiteralElements);

}  // namespace sigmex::call

#endif
