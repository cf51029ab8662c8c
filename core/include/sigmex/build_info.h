// What the running build is: the vector path its kernels take, the flags its core was
// compiled with and the compiler, for sigmex.build_info() and sigmex_build_info. Header-only:
// SIGMEX_BUILD_FLAGS is defined where the module or the binding is compiled, not in the core.
#ifndef SIGMEX_BUILD_INFO_H
#define SIGMEX_BUILD_INFO_H

#include <string>

#include "sigmex/simd.h"

// Every build description passes the core's flags as SIGMEX_BUILD_FLAGS, plain tokens: quotes
// would not survive the shells between make, mkoctfile, mex and the compiler alike.
#define SIGMEX_SPELL_TOKENS(...) #__VA_ARGS__
#define SIGMEX_SPELL(...) SIGMEX_SPELL_TOKENS(__VA_ARGS__)

namespace sigmex {

// The names SIGMEX_SIMD_PATH takes.
inline const char* simd_path_name(SimdPath path) {
  switch (path) {
    case SimdPath::Avx2: return "avx2";
    case SimdPath::Avx512: return "avx512";
    case SimdPath::Neon: return "neon";
    default: return "scalar";
  }
}

inline const char* core_flags() {
#ifdef SIGMEX_BUILD_FLAGS
  return SIGMEX_SPELL(SIGMEX_BUILD_FLAGS);
#else
  return "unknown (built without SIGMEX_BUILD_FLAGS)";
#endif
}

inline std::string compiler_version() {
#if defined(__clang__)
  return "clang " __clang_version__;
#elif defined(__GNUC__)
  return "GCC " __VERSION__;
#elif defined(_MSC_VER)
  return "MSVC " + std::to_string(_MSC_FULL_VER);
#else
  return "unknown";
#endif
}

}  // namespace sigmex

#endif
