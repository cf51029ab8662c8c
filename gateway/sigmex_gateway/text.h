// Text arguments (filter names, rule names) of the toolbox functions.
#ifndef SIGMEX_GATEWAY_TEXT_H
#define SIGMEX_GATEWAY_TEXT_H

#include <cstddef>

#include "mex.h"
#include "sigmex_gateway/fail.h"

namespace sigmex::gateway {

// A one-row char array (or '') copied into `buf`, cut to size - 1 characters; returns
// whether it fitted. Anything else raises sigmex:<function>:<reason> with `message`.
inline bool read_text(const char* function, const mxArray* a, char* buf, std::size_t size,
                      const char* reason, const char* message) {
  const bool row = mxGetM(a) == 1 || mxGetNumberOfElements(a) == 0;
  if (!mxIsChar(a) || !row) fail(function, reason, message);
  return mxGetString(a, buf, size) == 0;
}

}  // namespace sigmex::gateway

#endif
