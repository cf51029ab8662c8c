/*
 * Holds the choice of vector path in one function-local static that the kernels' use_* queries
 * read. Its first reader triggers initial(), which weighs the environment against what detect()
 * finds in the processor. force_simd_path later overwrites the same variable, so kernels follow
 * the new path from their next query.
 */
#include "sigmex/simd.h"

#include <cstdlib>
#include <cstring>

#include "simd_internal.h"

namespace sigmex {
namespace {
SimdPath detect() {
#if SIGMEX_SIMD_X86
  // Tested before AVX2 because a processor passing this test would also pass the next one.
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx2")) return SimdPath::Avx512;
  if (__builtin_cpu_supports("avx2")) return SimdPath::Avx2;
#elif SIGMEX_SIMD_NEON
  return SimdPath::Neon;  // part of every aarch64 processor
#endif
  return SimdPath::Scalar;
}

// SIGMEX_SIMD_PATH=scalar|avx2|avx512|neon picks the path for a whole process, modules
// included (each module carries its own copy of the core); a path the processor lacks
// gives scalar.
SimdPath initial() {
  const char* want = std::getenv("SIGMEX_SIMD_PATH");
  if (want == nullptr || *want == '\0') return detect();
  const struct {
    const char* name;
    SimdPath path;
  } names[] = {{"scalar", SimdPath::Scalar},
               {"avx2", SimdPath::Avx2},
               {"avx512", SimdPath::Avx512},
               {"neon", SimdPath::Neon}};
  for (const auto& n : names) {
    if (std::strcmp(want, n.name) != 0) continue;
    const SimdPath best = detect();
    // With detect() giving Avx512, "avx2" is kept as a narrower choice; with Avx2, "avx512"
    // becomes Scalar.
    const bool ok = n.path == SimdPath::Scalar ||
                    (n.path == SimdPath::Avx2 && best == SimdPath::Avx512) || n.path == best;
    return ok ? n.path : SimdPath::Scalar;
  }
  // An unknown name, such as "AVX2" in capitals, counts as unset.
  return detect();
}

SimdPath& current() {
  static SimdPath path = initial();
  return path;
}
}  // namespace

bool simd_path_available(SimdPath path) {
  const SimdPath best = detect();
  if (path == SimdPath::Avx512) return best == SimdPath::Avx512;
  if (path == SimdPath::Avx2) return best == SimdPath::Avx2 || best == SimdPath::Avx512;
  if (path == SimdPath::Neon) return best == SimdPath::Neon;
  // Scalar and Automatic end here.
  return true;
}

void force_simd_path(SimdPath path) {
  // Automatic returns to detect(), not initial(), so it drops an environment choice too.
  if (path == SimdPath::Automatic)
    current() = detect();
  else
    current() = simd_path_available(path) ? path : SimdPath::Scalar;
}

SimdPath active_simd_path() { return current(); }

namespace detail {
bool use_avx2() { return current() == SimdPath::Avx2 || current() == SimdPath::Avx512; }
bool use_avx512() { return current() == SimdPath::Avx512; }
bool use_neon() { return current() == SimdPath::Neon; }
}  // namespace detail

}  // namespace sigmex
