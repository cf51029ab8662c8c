// Calls that fuzzing once found misbehaving, kept as they stand. They prove most under the
// sanitizer build (scripts/robustness), where undefined behaviour stops the suite.
#include <gtest/gtest.h>

#include <vector>

#include "module_call.h"
#include "sigmex/dual_filters.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using V = std::vector<double>;

// An empty filter has no storage: the centred kernels once offset its null tap pointer.
TEST(RobustnessRegressions, CentredKernelsTakeAnEmptyFilterWithoutStorage) {
  const V x = {1, 2, 3, 4};
  V y(8, 9.0);
  expand_coarse_centered(x.data(), y.data(), 4, nullptr, 0);
  EXPECT_EQ(y, V(8, 0.0));
  y.assign(8, 9.0);
  expand_detail_centered(x.data(), y.data(), 4, nullptr, 0);
  EXPECT_EQ(y, V(8, 0.0));
  y.assign(2, 9.0);
  decimate_coarse_centered(x.data(), y.data(), 4, nullptr, 0);
  decimate_detail_centered(x.data(), y.data() + 1, 4, nullptr, 0);
  EXPECT_EQ(y, V(2, 0.0));

  // Through the modules: an empty filter acts as a single zero tap (its channel adds zeros).
  const V f = {0.5, 1, 0.5}, zero = {0};
  const V pairs[][4] = {{{}, {}, zero, zero}, {f, {}, f, zero}, {{}, f, zero, f}};
  for (const char* module : {"DualSplit", "DualJoin"}) {
    for (const auto& p : pairs) {
      Array w = make_row({1, 2, 3, 4, 5, 6, 7, 8}), level = make_scalar(0);
      Array e1 = make_row(p[0]), e2 = make_row(p[1]), z1 = make_row(p[2]), z2 = make_row(p[3]);
      Array got = output_of(module, {w.get(), level.get(), e1.get(), e2.get()});
      Array want = output_of(module, {w.get(), level.get(), z1.get(), z2.get()});
      ASSERT_TRUE(got && want) << module;
      EXPECT_EQ(host::real_values(got.get()), host::real_values(want.get())) << module;
    }
  }
}

}  // namespace
