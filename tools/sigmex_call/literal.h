// Octave literals on the command line: numbers (NaN, Inf, -0, 1e-3, 2i), [..] matrices with
// spaces or commas and ; rows, ranges a:b and a:s:b, ' and .' transposes, '..' and ".."
// strings, true/false, the class conversions int8(..) .. uint64(..), single, double,
// logical, char, and a little arithmetic (+ - .* ./ .^, * / ^ with a scalar, sqrt, pi ...).
#ifndef SIGMEX_CALL_LITERAL_H
#define SIGMEX_CALL_LITERAL_H

#include <stdexcept>
#include <string>

#include "value.h"

namespace sigmex::call {

// Thrown for text that is not a literal; what() says what is wrong and where.
class LiteralError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Value parse_literal(const std::string& text);

}  // namespace sigmex::call

#endif
