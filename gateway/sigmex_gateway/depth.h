// The depth test of the table modules: D above the level count, then D below 0.
#ifndef SIGMEX_GATEWAY_DEPTH_H
#define SIGMEX_GATEWAY_DEPTH_H

#include "sigmex_gateway/fail.h"

namespace sigmex::gateway {

inline void require_depth(const char* module, int depth, int levels, const char* too_deep,
                          const char* negative) {
  if (depth > levels) fail(module, "depth", too_deep);
  if (depth < 0) fail(module, "depth", negative);
}

}  // namespace sigmex::gateway

#endif
