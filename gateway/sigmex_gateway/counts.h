// Argument-count checks.
#ifndef SIGMEX_GATEWAY_COUNTS_H
#define SIGMEX_GATEWAY_COUNTS_H

#include "sigmex_gateway/fail.h"

namespace sigmex::gateway {

// Compares a call's argument counts with what a module accepts and leaves through fail on a
// mismatch, so code after an input check can rely on that many entries in prhs.
inline void require_inputs(const char* module, int nrhs, int count, const char* message) {
  if (nrhs != count) fail(module, "inputCount", message);
}

// Both ends are included: 2 and 3 accept two or three inputs.
inline void require_inputs_between(const char* module, int nrhs, int least, int most,
                                   const char* message) {
  if (nrhs < least || nrhs > most) fail(module, "inputCount", message);
}

// The match is exact, so with count 1 a call requesting no output fails.
inline void require_outputs(const char* module, int nlhs, int count, const char* message) {
  if (nlhs != count) fail(module, "outputCount", message);
}

}  // namespace sigmex::gateway

#endif
