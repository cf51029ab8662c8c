// Runs a kernel test once on every instruction-set path the processor has, the scalar one
// included: every path must give the same bits.
#ifndef SIGMEX_TESTS_SIMD_PATHS_H
#define SIGMEX_TESTS_SIMD_PATHS_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sigmex/simd.h"

namespace sigmex::test {

inline std::vector<SimdPath> available_simd_paths() {
  std::vector<SimdPath> all = {SimdPath::Scalar};
  for (SimdPath p : {SimdPath::Avx2, SimdPath::Avx512, SimdPath::Neon})
    if (simd_path_available(p)) all.push_back(p);
  return all;
}

inline std::string simd_path_name(const ::testing::TestParamInfo<SimdPath>& info) {
  switch (info.param) {
    case SimdPath::Avx2: return "Avx2";
    case SimdPath::Avx512: return "Avx512";
    case SimdPath::Neon: return "Neon";
    default: return "Scalar";
  }
}

class SimdPathTest : public ::testing::TestWithParam<SimdPath> {
 protected:
  void SetUp() override { force_simd_path(GetParam()); }
  void TearDown() override { force_simd_path(SimdPath::Automatic); }
};

}  // namespace sigmex::test

#endif
