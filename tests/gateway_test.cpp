// The shared gateway steps that need no module: rounding and the length tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "sigmex_gateway/lengths.h"
#include "sigmex_gateway/rounding.h"

namespace {
using namespace sigmex::gateway;
// Checks how doubles become 32-bit integers and how an array's dimensions become a length. These
// two limits are the values that out-of-range inputs must saturate to. The length tests cover
// exact powers of two and three, with the exponent returned through a pointer, and the rules that
// pick rows or columns.
constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

TEST(GatewayRounding, HalfUpTruncHalfAndTrunc) {
  struct Case {
    double x;
    std::int32_t half_up, trunc_half, trunc;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Adding 0.5 and then flooring or truncating separates the first two results: -0.7 + 0.5 = -0.2
  // floors to -1 but truncates to 0. NaN maps to the minimum.
  const Case cases[] = {
      {2.5, 3, 3, 2},          {2.49, 2, 2, 2},          {-0.5, 0, 0, 0},
      {-0.51, -1, 0, 0},       {-0.7, -1, 0, 0},         {1.5, 2, 2, 1},
      {2.4, 2, 2, 2},          {2.9, 3, 3, 2},           {-2.9, -3, -2, -2},
      {0.49, 0, 0, 0},         {0.5, 1, 1, 0},           {-0.0, 0, 0, 0},
      {NAN, kMin, kMin, kMin}, {inf, kMax, kMax, kMax},  {-inf, kMin, kMin, kMin},
      {3e9, kMax, kMax, kMax}, {-3e9, kMin, kMin, kMin}, {2147483646.6, kMax, kMax, 2147483646},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(round_half_up(c.x), c.half_up) << c.x;
    EXPECT_EQ(round_trunc_half(c.x), c.trunc_half) << c.x;
    EXPECT_EQ(round_trunc(c.x), c.trunc) << c.x;
  }
}

TEST(GatewayLengths, PowersOfTwoAndThreeForEvery32BitLength) {
  // Starting at -1 shows that the 0 for length 1 is really written by the call.
  std::int32_t levels = -1;
  EXPECT_TRUE(power_of_two(1, &levels));
  EXPECT_EQ(levels, 0);
  EXPECT_FALSE(power_of_two(0, &levels));
  EXPECT_TRUE(power_of_two(std::int64_t{1} << 30, &levels));
  EXPECT_EQ(levels, 30);
  for (std::int64_t n :
       {std::int64_t{3}, std::int64_t{12}, std::int64_t{(1 << 30) + 1}, std::int64_t{kMax}})
    EXPECT_FALSE(power_of_two(n, &levels)) << n;

  EXPECT_TRUE(power_of_three(1, &levels));
  EXPECT_EQ(levels, 0);
  EXPECT_TRUE(power_of_three(1162261467, &levels));  // 3^19, the largest in 32 bits
  EXPECT_EQ(levels, 19);
  for (std::int64_t n : {std::int64_t{0}, std::int64_t{2}, std::int64_t{6}, std::int64_t{kMax}})
    EXPECT_FALSE(power_of_three(n, &levels)) << n;
}

TEST(GatewayLengths, RulesChooseTheDimensionAndEmptyArraysHaveNoLength) {
  struct Case {
    Dims d;
    std::int32_t row_or_column, columns_unless_single, rows;
  };
  // An 8x3 array gives 8, 3 and 8: the first rule takes columns only for a single row, the second
  // takes rows only for a single column. A 4x0 array gives 0 even under the rule that counts rows.
  const Case cases[] = {
      {{1, 8}, 8, 8, 1}, {{8, 1}, 8, 8, 8}, {{8, 3}, 8, 3, 8},
      {{1, 1}, 1, 1, 1}, {{4, 0}, 0, 0, 0}, {{0, 5}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(length_row_or_column(c.d), c.row_or_column);
    EXPECT_EQ(length_columns_unless_single(c.d), c.columns_unless_single);
    EXPECT_EQ(length_rows(c.d), c.rows);
  }
}

}  // namespace
