// Debug-build checks of what a kernel's caller promised: power-of-two lengths and buffers of
// the stated sizes that do not overlap. Kernels validate nothing in release builds (NDEBUG),
// where these compile to nothing; the checks are constant-time, so debug builds stay usable.
#ifndef SIGMEX_CORE_CONTRACTS_H
#define SIGMEX_CORE_CONTRACTS_H

#include <cassert>
#include <cstdint>

namespace sigmex::contracts {

constexpr bool power_of_two(std::int64_t n) { return n > 0 && (n & (n - 1)) == 0; }

// [a, a + na) and [b, b + nb) share no double. Compared as integers: the two buffers are
// usually separate objects, whose pointers C++ does not order.
inline bool disjoint(const double* a, std::int64_t na, const double* b, std::int64_t nb) {
  const auto pa = reinterpret_cast<std::uintptr_t>(a);
  const auto pb = reinterpret_cast<std::uintptr_t>(b);
  const auto bytes = [](std::int64_t count) {
    return static_cast<std::uintptr_t>(count) * sizeof(double);
  };
  return pa + bytes(na) <= pb || pb + bytes(nb) <= pa;
}

}  // namespace sigmex::contracts

#endif
