// Named choices ('soft', 'sure', ...) and real scalars given to the toolbox functions.
#ifndef SIGMEX_GATEWAY_CHOICES_H
#define SIGMEX_GATEWAY_CHOICES_H

#include <cctype>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "mex.h"
#include "sigmex_gateway/fail.h"
#include "sigmex_gateway/text.h"

namespace sigmex::gateway {

// The position of the text `a` among `names`, compared without regard to case; anything
// else raises sigmex:<function>:<reason> with `message`.
inline int read_choice(const char* function, const mxArray* a,
                       std::initializer_list<const char*> names, const char* reason,
                       const char* message) {
  static char text[32];
  if (!read_text(function, a, text, sizeof text, reason, message)) fail(function, reason, message);
  for (char* c = text; *c; ++c)
    *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  int index = 0;
  for (const char* name : names) {
    if (std::strcmp(text, name) == 0) return index;
    ++index;
  }
  fail(function, reason, message);
}

// Full double arrays with no imaginary part: the values a toolbox function reads.
inline void require_real_double(const char* function, const mxArray* a, const char* message) {
  if (!mxIsDouble(a) || mxIsSparse(a) || mxIsComplex(a)) fail(function, "argumentClass", message);
}

// One real number that is not negative (so not NaN either).
inline double read_nonnegative(const char* function, const mxArray* a, const char* reason,
                               const char* message) {
  if (!(mxIsNumeric(a) || mxIsLogical(a)) || mxIsSparse(a) || mxIsComplex(a) ||
      mxGetNumberOfElements(a) != 1)
    fail(function, reason, message);
  const double v = mxGetScalar(a);
  if (!(v >= 0)) fail(function, reason, message);
  return v;
}

}  // namespace sigmex::gateway

#endif
