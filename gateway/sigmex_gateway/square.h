// The square-image length rule of the two-dimensional modules.
#ifndef SIGMEX_GATEWAY_SQUARE_H
#define SIGMEX_GATEWAY_SQUARE_H

#include <cstdint>

#include "sigmex_gateway/fail.h"
#include "sigmex_gateway/lengths.h"

namespace sigmex::gateway {

// The side n of a square array, or the module's square-array message. A 0 by 0 array passes
// with side 0 and is left to the length test.
inline std::int32_t require_square(const char* module, Dims d, const char* message) {
  if (d.m != d.n) fail(module, "shape", message);
  return d.m;
}

}  // namespace sigmex::gateway

#endif
