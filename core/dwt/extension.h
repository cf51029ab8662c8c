// Internal to the filter bank of dwt.h: the line as the kernels read it and its extension by
// each mode (both from boundary/boundary.h), and the integer steps the edge regions share.
#ifndef SIGMEX_CORE_DWT_EXTENSION_H
#define SIGMEX_CORE_DWT_EXTENSION_H

#include <cstdint>

#include "../boundary/boundary.h"
#include "sigmex/dwt.h"

namespace sigmex::dwt_detail {

// The boundary rules, from their one home.
using boundary::ceil_div;
using boundary::extended;
using boundary::floor_div;
using boundary::floor_mod;
using boundary::Line;
using boundary::Mode;
using boundary::with_mode;

inline std::int64_t clamp(std::int64_t v, std::int64_t low, std::int64_t high) {
  return v < low ? low : v > high ? high : v;
}

// Debug checks: [a, a + na) and [b, b + nb) share no value.
template <class T>
bool disjoint(const T* a, std::int64_t na, const T* b, std::int64_t nb) {
  const auto pa = reinterpret_cast<std::uintptr_t>(a);
  const auto pb = reinterpret_cast<std::uintptr_t>(b);
  const auto bytes = [](std::int64_t count) {
    return static_cast<std::uintptr_t>(count) * sizeof(T);
  };
  return pa + bytes(na) <= pb || pb + bytes(nb) <= pa;
}

}  // namespace sigmex::dwt_detail

#endif
