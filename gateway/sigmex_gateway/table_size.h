// Outputs whose size is not that of an input: refused past the 32-bit design, never truncated.
#ifndef SIGMEX_GATEWAY_TABLE_SIZE_H
#define SIGMEX_GATEWAY_TABLE_SIZE_H

#include <cstdint>

#include "sigmex/operations.h"
#include "sigmex_gateway/fail.h"
#include "sigmex_gateway/lengths.h"

namespace sigmex::gateway {

inline void require_output_size(const char* module, std::int64_t rows, std::int64_t cols) {
  constexpr const operations::Message& too_large = operations::shared_message("too_large");
  if (rows * cols > kMaxElements) failf(module, too_large.reason, too_large.text, module);
}

}  // namespace sigmex::gateway

#endif
