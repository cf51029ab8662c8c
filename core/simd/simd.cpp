#include "sigmex/simd.h"

#include "simd_internal.h"

namespace sigmex {
namespace {
SimdPath detect() {
#if defined(__x86_64__) || defined(__i386__)
  if (__builtin_cpu_supports("avx2")) return SimdPath::Avx2;
#endif
  return SimdPath::Scalar;
}

SimdPath& current() {
  static SimdPath path = detect();
  return path;
}
}  // namespace

bool simd_path_available(SimdPath path) {
  return path != SimdPath::Avx2 || detect() == SimdPath::Avx2;
}

void force_simd_path(SimdPath path) {
  if (path == SimdPath::Automatic)
    current() = detect();
  else
    current() = simd_path_available(path) ? path : SimdPath::Scalar;
}

SimdPath active_simd_path() { return current(); }

namespace detail {
bool use_avx2() { return current() == SimdPath::Avx2; }
}  // namespace detail

}  // namespace sigmex
