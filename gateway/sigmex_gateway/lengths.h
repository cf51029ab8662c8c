// Sizes, the length rules, and the power-of-two and power-of-three tests.
#ifndef SIGMEX_GATEWAY_LENGTHS_H
#define SIGMEX_GATEWAY_LENGTHS_H

#include <cstdint>

#include "sigmex/operations.h"
#include "sigmex_gateway/fail.h"

namespace sigmex::gateway {

// The design holds sizes in 32-bit integers; anything past 2^30 elements is refused
// rather than truncated.
constexpr std::int64_t kMaxElements = std::int64_t{1} << 30;

struct Dims {
  std::int32_t m = 0;
  std::int32_t n = 0;
  std::int32_t count() const { return m * n; }
  bool empty() const { return m == 0 || n == 0; }
};

inline Dims dims_of(const char* module, const mxArray* a) {
  const auto m = static_cast<std::uint64_t>(mxGetM(a));
  const auto n = static_cast<std::uint64_t>(mxGetN(a));
  const auto limit = static_cast<std::uint64_t>(kMaxElements);
  constexpr const operations::Message& too_large = operations::shared_message("too_large");
  if (m > limit || n > limit || m * n > limit)
    failf(module, too_large.reason, too_large.text, module);
  return Dims{static_cast<std::int32_t>(m), static_cast<std::int32_t>(n)};
}

// An array with no elements has signal length 0 under every rule, so nothing is read
// from it.
inline std::int32_t length_row_or_column(Dims d) { return d.empty() ? 0 : (d.m == 1 ? d.n : d.m); }
inline std::int32_t length_columns_unless_single(Dims d) {
  return d.empty() ? 0 : (d.n == 1 ? d.m : d.n);
}
inline std::int32_t length_rows(Dims d) { return d.empty() ? 0 : d.m; }

// By doubling, in 64 bits so no 32-bit length can overflow the probe.
inline bool power_of_two(std::int64_t n, std::int32_t* levels) {
  std::int64_t p = 1;
  std::int32_t j = 0;
  while (p < n) {
    p *= 2;
    ++j;
  }
  *levels = j;
  return p == n;
}

inline bool power_of_three(std::int64_t n, std::int32_t* levels) {
  std::int64_t p = 1;
  std::int32_t k = 0;
  while (p < n) {
    p *= 3;
    ++k;
  }
  *levels = k;
  return p == n;
}

// The level count J of n = 2^J, or the module's length message.
inline std::int32_t require_dyadic(const char* module, std::int64_t n, const char* message) {
  std::int32_t levels = 0;
  if (!power_of_two(n, &levels)) fail(module, "length", message);
  return levels;
}

inline std::int32_t require_triadic(const char* module, std::int64_t n, const char* message) {
  std::int32_t levels = 0;
  if (!power_of_three(n, &levels)) fail(module, "length", message);
  return levels;
}

}  // namespace sigmex::gateway

#endif
