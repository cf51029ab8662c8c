// The fast Hartley engine against its plain transcription, its defining sum and its examples,
// and the behaviour of its twiddle cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "numeric_support.h"
#include "reference_trig.h"
#include "sigmex/simd.h"
#include "sigmex/trig.h"
#include "simd_paths.h"

namespace {
using namespace sigmex;
using test::same_bits;
using V = std::vector<double>;

constexpr double kGuard = -777.0;

// The engine on a copy of x, with a table of exactly the size it needs followed by a guard.
V hartley_of(const V& x, V& table) {
  V y = x;
  fast_hartley(y.data(), static_cast<std::uint32_t>(std::log2(x.size())), table.data());
  return y;
}

V engine_table(std::size_t n) {
  V t(n >= 8 ? n / 2 - 3 + 1 : 1, 0.0);
  t.back() = kGuard;
  return t;
}

// y[k] = n^(-1/2) sum_j x[j] cas(2 pi j k / n), summed in long double.
V defining_sum(const V& x) {
  const std::size_t n = x.size();
  std::vector<long double> cas(n);
  const long double pi = 3.141592653589793238462643383279502884L;
  for (std::size_t r = 0; r < n; ++r) {
    const long double a = 2 * pi * static_cast<long double>(r) / static_cast<long double>(n);
    cas[r] = std::cos(a) + std::sin(a);
  }
  V y(n);
  for (std::size_t k = 0; k < n; ++k) {
    long double s = 0;
    for (std::size_t j = 0; j < n; ++j) s += static_cast<long double>(x[j]) * cas[(j * k) % n];
    y[k] = static_cast<double>(s / std::sqrt(static_cast<long double>(n)));
  }
  return y;
}

double relative_error(const V& got, const V& want) {
  double d = 0, w = 0;
  for (std::size_t i = 0; i < got.size(); ++i) {
    d += (got[i] - want[i]) * (got[i] - want[i]);
    w += want[i] * want[i];
  }
  return std::sqrt(d / w);
}

class FastHartleyPaths : public test::SimdPathTest {};

// To 2^16, past the length where the permutation starts to move tiles.
TEST_P(FastHartleyPaths, MatchesPlainTranscriptionBitForBit) {
  for (int m = 0; m <= 16; ++m) {
    const std::size_t n = std::size_t{1} << m;
    SCOPED_TRACE("n=" + std::to_string(n));
    V table = engine_table(n);
    // The second and third inputs run on the kept table.
    for (unsigned seed = 1; seed <= 3; ++seed) {
      const V x = test::random_vector(n, 100 * static_cast<unsigned>(m) + seed);
      ASSERT_TRUE(same_bits(hartley_of(x, table), reference::hartley(x)));
      ASSERT_EQ(table.back(), kGuard);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllPaths, FastHartleyPaths,
                         ::testing::ValuesIn(test::available_simd_paths()), test::simd_path_name);

TEST(FastHartley, AgreesWithDefiningSum) {
  for (int m = 0; m <= 10; ++m) {
    const std::size_t n = std::size_t{1} << m;
    V table = engine_table(n);
    const V x = test::random_vector(n, 7 + static_cast<unsigned>(m));
    EXPECT_LT(relative_error(hartley_of(x, table), defining_sum(x)), 1e-13) << "n=" << n;
  }
}

// The twiddle angles are accumulated by repeated addition, so their error, and with it the
// round trip's, grows in proportion to n: a few 1e-15 up to n = 1024.
TEST(FastHartley, IsItsOwnInverseAndKeepsEnergy) {
  for (int m = 1; m <= 12; ++m) {
    const std::size_t n = std::size_t{1} << m;
    V table = engine_table(n);
    const V x = test::random_vector(n, 50 + static_cast<unsigned>(m));
    const V y = hartley_of(x, table);
    const double bound = 5e-15 * std::max(1.0, static_cast<double>(n) / 1024);
    EXPECT_LT(relative_error(hartley_of(y, table), x), bound) << "n=" << n;
    double ex = 0, ey = 0;
    for (std::size_t i = 0; i < n; ++i) {
      ex += x[i] * x[i];
      ey += y[i] * y[i];
    }
    EXPECT_NEAR(ey, ex, 1e-13 * ex) << "n=" << n;
  }
}

TEST(FastHartley, Examples) {
  V none(1, 0.0);
  EXPECT_EQ(hartley_of({1, 0}, none), V({0.707106781186547, 0.707106781186547}));
  EXPECT_EQ(hartley_of({1, 0, 0, 0}, none), V({0.5, 0.5, 0.5, 0.5}));
  EXPECT_EQ(hartley_of({1, 2, 3, 4}, none), V({5, -2, -1, 0}));

  // Impulses at 0 and at 1 for every length up to 4096.
  for (int m = 0; m <= 12; ++m) {
    const std::size_t n = std::size_t{1} << m;
    V table = engine_table(n);
    const double scale = 1 / std::sqrt(static_cast<double>(n));
    V e0(n, 0.0), want0(n, scale);
    e0[0] = 1;
    EXPECT_TRUE(test::near_all(hartley_of(e0, table), want0, 1e-15)) << "n=" << n;
    if (n < 2) continue;
    V e1(n, 0.0), want1(n);
    e1[1] = 1;
    for (std::size_t k = 0; k < n; ++k) {
      const double a = 2 * M_PI * static_cast<double>(k) / static_cast<double>(n);
      want1[k] = (std::cos(a) + std::sin(a)) * scale;
    }
    EXPECT_TRUE(test::near_all(hartley_of(e1, table), want1, 1e-14)) << "n=" << n;
  }
}

TEST(FastHartley, ShortLengthsLeaveTheTableAlone) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (std::size_t n : {1, 2, 4}) {
    V table = {nan};
    const V x = test::random_vector(n, 3);
    EXPECT_TRUE(same_bits(hartley_of(x, table), reference::hartley(x))) << "n=" << n;
    EXPECT_TRUE(std::isnan(table[0]));
  }
  // n = 8 needs the tag only.
  V tag(1, 0.0);
  const V x = test::random_vector(8, 4);
  EXPECT_TRUE(same_bits(hartley_of(x, tag), reference::hartley(x)));
  EXPECT_EQ(tag[0], 8.0);
}

TEST(FastHartley, KeptTableIsReusedAndOtherTagsRefill) {
  const std::size_t n = 256;
  const V x = test::random_vector(n, 9);
  V table = engine_table(n);
  hartley_of(x, table);
  EXPECT_EQ(table[0], 256.0);
  const std::size_t f = n / 8 - 1;
  for (std::size_t k : {std::size_t{1}, f / 2, f}) {
    const double a = 2 * M_PI * static_cast<double>(k) / static_cast<double>(n);
    EXPECT_NEAR(table[k], std::cos(a), 1e-15);
    EXPECT_NEAR(table[f + k], std::sin(a), 1e-15);
    EXPECT_NEAR(table[2 * f + k], std::cos(3 * a), 1e-14);
    EXPECT_NEAR(table[3 * f + k], std::sin(3 * a), 1e-14);
  }

  // A table tagged with n is trusted as it stands: spoil one twiddle and the result changes.
  V spoiled = table;
  spoiled[1] += 0.5;
  EXPECT_FALSE(same_bits(hartley_of(x, spoiled), reference::hartley(x)));
  EXPECT_EQ(spoiled[1], table[1] + 0.5);

  // Any other tag, NaN and fractions included, refills it; 256.9 truncates to the length.
  for (double tag : {0.0, 128.0, 512.0, -256.0, 255.9, std::nan("")}) {
    V t = spoiled;
    t[0] = tag;
    EXPECT_TRUE(same_bits(hartley_of(x, t), reference::hartley(x))) << "tag " << tag;
    EXPECT_TRUE(same_bits(t, table)) << "tag " << tag;
  }
  V fraction = spoiled;
  fraction[0] = 256.9;
  EXPECT_FALSE(same_bits(hartley_of(x, fraction), reference::hartley(x)));
}

}  // namespace
