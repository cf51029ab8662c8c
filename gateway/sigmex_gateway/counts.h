// Argument-count checks.
#ifndef SIGMEX_GATEWAY_COUNTS_H
#define SIGMEX_GATEWAY_COUNTS_H

#include "sigmex_gateway/fail.h"

namespace sigmex::gateway {

inline void require_inputs(int nrhs, int count, const char* message) {
  if (nrhs != count) fail(message);
}

inline void require_outputs(int nlhs, int count, const char* message) {
  if (nlhs != count) fail(message);
}

}  // namespace sigmex::gateway

#endif
