// Turning level, depth and mode parameters into integers. Every double has a defined
// result: NaN counts as the most negative value, and values beyond the 32-bit range
// saturate.
#ifndef SIGMEX_GATEWAY_ROUNDING_H
#define SIGMEX_GATEWAY_ROUNDING_H

#include <cmath>
#include <cstdint>
#include <limits>

namespace sigmex::gateway {

// Truncation toward zero, saturated.
inline std::int32_t saturate_trunc(double x) {
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(x) || x <= static_cast<double>(lo)) return lo;
  if (x >= static_cast<double>(hi)) return hi;
  return static_cast<std::int32_t>(x);
}

// floor(x + 0.5): 2.5 -> 3, -0.5 -> 0, -0.51 -> -1.
inline std::int32_t round_half_up(double x) { return saturate_trunc(std::floor(x + 0.5)); }

// x + 0.5 truncated toward zero: -0.7 -> 0.
inline std::int32_t round_trunc_half(double x) { return saturate_trunc(x + 0.5); }

inline std::int32_t round_trunc(double x) { return saturate_trunc(x); }

}  // namespace sigmex::gateway

#endif
