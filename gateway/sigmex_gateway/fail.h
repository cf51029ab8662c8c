// The error exit, with a formatted message for the texts that name the module.
#ifndef SIGMEX_GATEWAY_FAIL_H
#define SIGMEX_GATEWAY_FAIL_H

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "mex.h"

namespace sigmex::gateway {

[[noreturn]] inline void fail(const char* message) {
  mexErrMsgTxt(message);
  std::abort();  // not reached: the error exit ends the call
}

// The text lives in a static buffer: a host may leave the call without unwinding,
// so nothing that needs a destructor may be alive when the error exit runs.
[[noreturn]] inline void failf(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline void failf(const char* format, ...) {
  static char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  fail(text);
}

}  // namespace sigmex::gateway

#endif
