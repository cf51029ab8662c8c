// The own host: array bookkeeping across calls, the error exit and the console.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "sigmex_host.h"

namespace {
using namespace sigmex::host;

// Loads one probe module and calls it with a scalar that selects its behaviour, then checks the
// call result, the console text and the number of live arrays. The module is a function-local
// static, so the first test to need it loads it and the others share it. The bookkeeping tests
// read live_arrays() once their inputs exist and compare again after the call, so the inputs
// cancel out and a difference comes from the call itself.
const Module& probe() {
  static Module m(std::string(SIGMEX_TEST_MODULE_DIR) + "/HostProbe.so");
  return m;
}

TEST(OwnHost, ReclaimsWhatACallNeitherReturnedNorDestroyed) {
  Array what = make_scalar(0);
  const std::size_t before = live_arrays();
  {
    // The result owns its outputs, so the inner block is there to destroy them before the last
    // count is taken.
    CallResult r = probe().call(1, {what.get()});
    ASSERT_FALSE(r.failed) << r.message;
    ASSERT_NE(r.outputs[0], nullptr);
    EXPECT_EQ(mxGetM(r.outputs[0].get()), 2u);
    EXPECT_EQ(mxGetN(r.outputs[0].get()), 3u);
    EXPECT_EQ(live_arrays(), before + 1);  // only the output survives
  }
  EXPECT_EQ(live_arrays(), before);
}

TEST(OwnHost, ErrorExitEndsTheCallAndLeavesNothing) {
  Array what = make_scalar(1);
  const std::size_t before = live_arrays();
  CallResult r = probe().call(1, {what.get()});
  EXPECT_TRUE(r.failed);
  EXPECT_EQ(r.message, "probe failed");
  EXPECT_EQ(r.outputs[0], nullptr);
  EXPECT_EQ(live_arrays(), before);

  Array with_id = make_scalar(4);
  r = probe().call(1, {with_id.get()});
  EXPECT_EQ(r.message, "bad value 7");
  EXPECT_EQ(r.identifier, "sigmex:HostProbe:value");
}

TEST(OwnHost, NoticesSlotsBeyondTheRequestedOutputs) {
  Array what = make_scalar(2);
  const std::size_t before = live_arrays();
  CallResult r = probe().call(1, {what.get()});
  EXPECT_TRUE(r.wrote_past_slots);
  // Dropping the outputs must bring the count back to the baseline, which shows that the array
  // written past the requested slots is not left alive either.
  r.outputs.clear();
  EXPECT_EQ(live_arrays(), before);
}

// Large blocks freed by one array are handed to the next: each must come back zero-filled,
// whether it was freed before the call, inside it, or reclaimed from a forgotten array.
TEST(OwnHost, ReusedLargeBlocksComeBackZeroFilled) {
  const std::size_t n = std::size_t{1} << 18;  // 2 MiB, large enough to be kept
  Array what = make_scalar(5), size = make_scalar(static_cast<double>(n));
  const std::size_t before = live_arrays();
  for (int round = 0; round < 3; ++round) {
    // Kept as an address to compare with later; the memory behind it is gone by then and is not
    // read.
    const double* freed = nullptr;
    {
      // The fill of 3.0 makes stale contents visible: a block handed on without clearing would
      // fail the zero count below.
      Array old = make_double(n, 1, std::vector<double>(n, 3.0));
      freed = mxGetPr(old.get());
    }
    CallResult r = probe().call(1, {what.get(), size.get()});
    ASSERT_FALSE(r.failed) << r.message;
    EXPECT_EQ(live_arrays(), before + 1);  // the output; the forgotten array is reclaimed
    const double* out = mxGetPr(r.outputs[0].get());
    // The address is compared only if the host says it reuses blocks; the zero-fill check below
    // holds either way.
    if (reuses_large_blocks()) {
      EXPECT_EQ(out, freed) << "round " << round;
    }
    const std::vector<double> values = real_values(r.outputs[0].get());
    EXPECT_EQ(std::count(values.begin(), values.end(), 0.0), static_cast<long>(n))
        << "round " << round;
  }
  EXPECT_EQ(live_arrays(), before);
}

// What a module creates uninitialised holds a NaN pattern, fresh or reused, small or large, so
// that the bit-exact tests fail on any element a kernel leaves unwritten; zero-filled arrays
// taking the same blocks afterwards are zero again. (Under valgrind the elements stay
// undefined instead, for memcheck to report.)
TEST(OwnHost, UninitialisedArraysHoldANaNPattern) {
  if (!reuses_large_blocks()) GTEST_SKIP() << "left undefined under a memory checker";
  const auto nan_pattern = [](const mxArray* a) {
    const std::vector<double> v = real_values(a);
    return std::all_of(v.begin(), v.end(), [](double x) { return x != x; });
  };
  for (std::size_t n : {std::size_t{1}, std::size_t{700}, std::size_t{1} << 18}) {
    for (int round = 0; round < 2; ++round) {
      { Array old = make_double(n, 1, std::vector<double>(n, 3.0)); }
      Array a(mxCreateUninitNumericMatrix(n, 1, mxDOUBLE_CLASS, mxREAL));
      EXPECT_TRUE(nan_pattern(a.get())) << n << " values, round " << round;
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(mxGetPr(a.get())) % 64, 0u) << n;
      a.reset();
      Array zeros(mxCreateDoubleMatrix(n, 1, mxREAL));
      const std::vector<double> v = real_values(zeros.get());
      EXPECT_EQ(std::count(v.begin(), v.end(), 0.0), static_cast<long>(n)) << n;
    }
  }
}

// Kernels' speed follows the alignment of their outputs, so every array's data starts on a
// cache line, small or large, fresh or reused (not under the memory checkers, which get
// exact-size blocks).
TEST(OwnHost, ArrayDataStartsOnACacheLine) {
  if (!reuses_large_blocks()) GTEST_SKIP() << "exact-size blocks under a memory checker";
  for (int round = 0; round < 2; ++round)
    for (std::size_t n :
         {std::size_t{1}, std::size_t{3}, std::size_t{1000}, std::size_t{1} << 18}) {
      Array a = make_double(n, 1, std::vector<double>(n, 1.0));
      Array c = make_double(n, 2, std::vector<double>(2 * n, 2.0), std::vector<double>(2 * n, 3.0));
      for (const double* p : {mxGetPr(a.get()), mxGetPr(c.get()), mxGetPi(c.get())})
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 64, 0u) << n << " values, round " << round;
    }
}

TEST(OwnHost, ConsoleCapturesPrintf) {
  // Console text accumulates across calls, so it is emptied before the exact comparison.
  clear_console();
  Array what = make_scalar(3);
  probe().call(0, {what.get()});
  EXPECT_EQ(console(), "hello 42\n");
}

TEST(OwnHost, ArraysKnowTheirClassAndParameterValues) {
  struct Case {
    mxClassID cls;
    bool numeric, logical;
  };
  for (const Case& c : {Case{mxSINGLE_CLASS, true, false}, Case{mxINT32_CLASS, true, false},
                        Case{mxUINT8_CLASS, true, false}, Case{mxLOGICAL_CLASS, false, true},
                        Case{mxCHAR_CLASS, false, false}, Case{mxCELL_CLASS, false, false}}) {
    Array a = make_of_class(c.cls, 2, 3);
    EXPECT_FALSE(mxIsDouble(a.get()));
    EXPECT_EQ(mxIsNumeric(a.get()), c.numeric);
    EXPECT_EQ(mxIsLogical(a.get()), c.logical);
    EXPECT_EQ(mxGetNumberOfElements(a.get()), 6u);
  }
  Array s = make_sparse(4, 4);
  EXPECT_TRUE(mxIsDouble(s.get()) && mxIsSparse(s.get()));
  Array z = make_double(2, 2, {1, 2, 3, 4}, {5, 6, 7, 8});
  EXPECT_TRUE(mxIsComplex(z.get()));
  // Index 3 is the last element of the 2 by 2 array, whose imaginary part was given as 8.
  EXPECT_EQ(mxGetPi(z.get())[3], 8.0);
  EXPECT_EQ(mxGetScalar(z.get()), 1.0);
}

}  // namespace
