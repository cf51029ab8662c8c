// The error exit. Every failure carries an identifier sigmex:<Module>:<reason> beside its
// fixed message, so callers can catch errors by identifier.
#ifndef SIGMEX_GATEWAY_FAIL_H
#define SIGMEX_GATEWAY_FAIL_H

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "mex.h"

namespace sigmex::gateway {

// Texts live in static buffers: a host may leave the call without unwinding, so nothing
// that needs a destructor may be alive when the error exit runs.
[[noreturn]] inline void fail(const char* module, const char* reason, const char* message) {
  static char identifier[128];
  std::snprintf(identifier, sizeof identifier, "sigmex:%s:%s", module, reason);
  mexErrMsgIdAndTxt(identifier, "%s", message);
  std::abort();  // not reached: the error exit ends the call
}

[[noreturn]] inline void failf(const char* module, const char* reason, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
inline void failf(const char* module, const char* reason, const char* format, ...) {
  static char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  fail(module, reason, text);
}

}  // namespace sigmex::gateway

#endif
