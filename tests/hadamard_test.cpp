// walsh_hadamard against its stage-by-stage transcription and its defining sum; the
// hadamard module through the own host.
#include <gtest/gtest.h>

#include <bitset>
#include <cstdint>
#include <string>

#include "module_call.h"
#include "numeric_support.h"
#include "sigmex/hadamard.h"
#include "sigmex/simd.h"
#include "simd_paths.h"

namespace {
using namespace sigmex;
using test::same_bits;
using V = std::vector<double>;

// The butterflies as written: bit 0 from x into y, then every higher bit a, i ascending.
V reference_hadamard(const V& x) {
  const std::size_t n = x.size();
  V y(n);
  for (std::size_t j = 0; j < n / 2; ++j) {
    y[2 * j] = x[2 * j] + x[2 * j + 1];
    y[2 * j + 1] = x[2 * j] - x[2 * j + 1];
  }
  for (std::size_t a = 2; a < n; a *= 2)
    for (std::size_t i = 0; i < n; ++i)
      if ((i & a) == 0) {
        const double t = y[i], u = y[i + a];
        y[i] = t + u;
        y[i + a] = t - u;
      }
  return y;
}

// The output starts `shift` values (1 to 8) past a 64-byte boundary, with guards on both
// sides: the vector paths start their vectors on cache-line boundaries, so each shift gives
// rows a different masked head and tail.
V run_kernel(const V& x, std::size_t shift = 1) {
  V y(x.size() + 16, 123.0);
  const std::size_t start =
      (64 - reinterpret_cast<std::uintptr_t>(y.data()) % 64) % 64 / sizeof(double) + shift;
  walsh_hadamard(x.data(), y.data() + start, static_cast<int>(x.size()));
  for (std::size_t i = 0; i < y.size(); ++i) {
    if (i < start || i >= start + x.size()) {
      EXPECT_EQ(y[i], 123.0) << "guard " << i;
    }
  }
  return V(y.begin() + static_cast<std::ptrdiff_t>(start),
           y.begin() + static_cast<std::ptrdiff_t>(start + x.size()));
}

class WalshHadamardPaths : public test::SimdPathTest {};

TEST_P(WalshHadamardPaths, MatchesStageOrderBitForBit) {
  // Past every cache block too, with every count of stages above them that a sweep groups.
  for (int p = 1; p <= 20; ++p) {
    const V x = test::random_vector(std::size_t{1} << p, static_cast<unsigned>(p));
    const V expected = reference_hadamard(x);
    // Every shift while it is cheap, then one shift per size, each in turn.
    for (std::size_t shift = 1; shift <= 8; ++shift) {
      if (p <= 12 || shift == 1 + static_cast<std::size_t>(p) % 8) {
        ASSERT_TRUE(same_bits(run_kernel(x, shift), expected))
            << "n = 2^" << p << ", shift " << shift;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllPaths, WalshHadamardPaths,
                         ::testing::ValuesIn(test::available_simd_paths()), test::simd_path_name);

TEST(WalshHadamard, IsTheSylvesterSumAndItsOwnInverseUpToN) {
  for (int n : {2, 4, 8, 32, 128}) {
    V x(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) x[static_cast<std::size_t>(j)] = (j * 37 % 11) - 5.0;
    const V y = run_kernel(x);
    for (int k = 0; k < n; ++k) {
      double s = 0;
      for (int j = 0; j < n; ++j)
        s += (std::bitset<32>(static_cast<unsigned>(j & k)).count() % 2 ? -1.0 : 1.0) *
             x[static_cast<std::size_t>(j)];
      EXPECT_EQ(y[static_cast<std::size_t>(k)], s) << "n " << n << " k " << k;
    }
    V nx = x;
    for (double& v : nx) v *= n;
    EXPECT_EQ(run_kernel(y), nx);
  }
}

using test::call;
using test::error_of;
using test::output_of;

TEST(HadamardModule, Examples) {
  struct Case {
    std::size_t m, n;
    V x, y;
  };
  const std::vector<Case> cases = {
      {2, 1, {3, 5}, {8, -2}},
      {4, 1, {1, 2, 3, 4}, {10, -2, -4, 0}},
      {4, 1, {0, 1, 0, 0}, {1, -1, 1, -1}},
      {4, 1, {0, 0, 1, 0}, {1, 1, -1, -1}},
      // Each column on its own.
      {4, 3, {1, 2, 3, 4, 1, 0, 0, 0, 0, 1, 0, 0}, {10, -2, -4, 0, 1, 1, 1, 1, 1, -1, 1, -1}},
      {4, 0, {}, {}},
  };
  for (const Case& c : cases) {
    test::Array x = test::make_double(c.m, c.n, c.x);
    test::Array y = output_of("hadamard", {x.get()});
    ASSERT_TRUE(y);
    EXPECT_EQ(test::shape_of(y.get()), (test::Shape{c.m, c.n}));
    EXPECT_EQ(host::real_values(y.get()), c.y);
  }
  // No output requested is a normal call.
  test::Array x = test::make_column({1, 2});
  host::CallResult r = call("hadamard", 0, {x.get()});
  EXPECT_FALSE(r.failed) << r.message;
}

TEST(HadamardModule, MessagesInOrder) {
  const std::string count =
      "One and only one input required; must be a column vector or matrix, with # rows a power of "
      "2.";
  test::Array col4 = test::make_column({1, 2, 3, 4});
  test::Array row = test::make_row({1, 2, 3, 4});
  test::Array empty = test::make_double(0, 0, {});
  test::Array six = test::make_column(V(6, 1.0));
  test::Array twelve = test::make_double(12, 2, V(24, 1.0));
  test::Array complex4 = test::make_double(4, 1, {1, 2, 3, 4}, {1, 0, 0, 0});
  test::Array complex3 = test::make_double(3, 1, {1, 2, 3}, {1, 0, 0});
  test::Array ints = host::make_of_class(mxINT32_CLASS, 4, 1);
  test::Array sparse = host::make_sparse(4, 1);
  struct Case {
    int nlhs;
    std::vector<const mxArray*> in;
    std::string message;
  };
  const std::vector<Case> cases = {
      {1, {}, count},
      {1, {col4.get(), col4.get()}, count},
      {2, {col4.get(), col4.get()}, count},  // inputs first
      {2, {col4.get()}, "Too many output arguments."},
      {1, {row.get()}, "Vector length must be greater than 1."},
      {1, {empty.get()}, "Vector length must be greater than 1."},
      {1, {six.get()}, "Vector length must be power of 2."},
      {1, {twelve.get()}, "Vector length must be power of 2."},
      {1, {complex4.get()}, "Input must be real."},
      {1, {complex3.get()}, "Vector length must be power of 2."},  // rows before complexity
      {1, {ints.get()}, "hadamard requires argument 1 to be a full double array"},
      {1, {sparse.get()}, "hadamard requires argument 1 to be a full double array"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of("hadamard", c.nlhs, c.in), c.message);
}

}  // namespace
