// Modules that read only real parts say so when an input is complex: one warning per call,
// sigmex:<Module>:imaginaryIgnored, which callers can switch off by identifier. Raised after
// the last check and before anything is created, so a call that fails reports its error
// alone, and a host that turns the warning into an error leaves nothing behind.
#ifndef SIGMEX_GATEWAY_IMAGINARY_H
#define SIGMEX_GATEWAY_IMAGINARY_H

#include <cstdio>

#include "mex.h"
#include "sigmex/operations.h"

namespace sigmex::gateway {

// Looks at the first `count` inputs (those the module reads).
inline void warn_imaginary_ignored(const char* module, int count, const mxArray* const prhs[]) {
  // Static texts: the host may leave through the warning without unwinding.
  static char identifier[128];
  static char list[64];
  int found = 0;
  int last = 0;
  int used = 0;
  list[0] = '\0';
  for (int k = 0; k < count; ++k) {
    if (!mxIsComplex(prhs[k])) continue;
    if (found > 0) {
      used += std::snprintf(list + used, sizeof list - static_cast<unsigned>(used), "%s%d",
                            found > 1 ? ", " : "", last);
      if (used >= static_cast<int>(sizeof list)) used = static_cast<int>(sizeof list) - 1;
    }
    last = k + 1;
    ++found;
  }
  if (found == 0) return;
  constexpr const operations::Message& one = operations::shared_message("imaginary_ignored");
  constexpr const operations::Message& many = operations::shared_message("imaginary_ignored_many");
  std::snprintf(identifier, sizeof identifier, "sigmex:%s:%s", module, one.reason);
  if (found == 1)
    mexWarnMsgIdAndTxt(identifier, one.text, module, last);
  else
    mexWarnMsgIdAndTxt(identifier, many.text, module, list, last);
}

}  // namespace sigmex::gateway

#endif
