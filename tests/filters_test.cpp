// The filter-bank kernels against their plain formulas, bit for bit, and their examples.
#include <gtest/gtest.h>

#include <cmath>

#include "numeric_support.h"
#include "reference_filters.h"
#include "sigmex/filters.h"
#include "sigmex/simd.h"
#include "simd_paths.h"

namespace {
using namespace sigmex;
using test::same_bits;
using V = std::vector<double>;

// Hands the kernel a pointer one element into y, so its y[0] lies just behind the front guard, and
// returns what lies between the guards. The length is x.size() / 2 rounded down: a signal of one
// value leaves only the two guards and gives an empty result.
V run_decimate(void (*kernel)(const double*, double*, int, const double*, int), const V& x,
               const V& f) {
  // Guards on both sides catch writes outside y[0..n/2-1].
  V y(x.size() / 2 + 2, 123.0);
  kernel(x.data(), y.data() + 1, static_cast<int>(x.size()), f.data(), static_cast<int>(f.size()));
  EXPECT_EQ(y.front(), 123.0);
  EXPECT_EQ(y.back(), 123.0);
  return V(y.begin() + 1, y.end() - 1);
}

// Counterpart of run_decimate for kernels that double the length: n is still the input's length,
// so the kernel must fill 2n values between the guards.
V run_expand(void (*kernel)(const double*, double*, int, const double*, int), const V& x,
             const V& f) {
  V y(2 * x.size() + 2, 123.0);
  kernel(x.data(), y.data() + 1, static_cast<int>(x.size()), f.data(), static_cast<int>(f.size()));
  EXPECT_EQ(y.front(), 123.0);
  EXPECT_EQ(y.back(), 123.0);
  return V(y.begin() + 1, y.end() - 1);
}

// The detail kernels take this filter, not h. It is h with every odd-indexed sign flipped: {1, 2,
// 3} gives {1, -2, 3}.
V mirrored(const V& h) {
  V g(h.size());
  mirror_filter(h.data(), g.data(), static_cast<int>(h.size()));
  return g;
}

class FilterKernelPaths : public test::SimdPathTest {};

TEST_P(FilterKernelPaths, MatchPlainFormulasBitForBit) {
  // Every n to 64, then powers of two to 4096; filter lengths from 0 to beyond 2n.
  std::vector<int> lengths;
  for (int n = 1; n <= 64; ++n) lengths.push_back(n);
  for (int n = 128; n <= 4096; n *= 2) lengths.push_back(n);
  unsigned seed = 1;
  for (int n : lengths) {
    // 6, 10, 12 and 16 also reach the interiors specialised for those lengths.
    std::vector<int> taps = {0,  1,  2,  3,  4,     5, 6,     7,     8,        9,
                             10, 12, 16, 20, n - 1, n, n + 1, 2 * n, 2 * n + 3};
    for (int L : taps) {
      // The cap of 2100 still admits 2n + 3 = 2051 at n = 1024; for 2048 and 4096 only filters of
      // up to 20 taps run, which bounds the time spent in the plain formulas.
      if (L < 0 || L > 2100 || (n > 1024 && L > 20)) continue;
      SCOPED_TRACE("n=" + std::to_string(n) + " L=" + std::to_string(L));
      // The seed advances with every vector, so each case has its own data and a failing one
      // repeats exactly on the next run.
      const V x = test::random_vector(static_cast<std::size_t>(n), seed++);
      const V h = test::random_vector(static_cast<std::size_t>(L), seed++);
      const V g = mirrored(h);
      // Checked before the kernels run, because g goes to both sides of the detail comparisons
      // below: a wrong mirror would cancel out there.
      ASSERT_TRUE(same_bits(g, reference::mirror(h)));
      ASSERT_TRUE(same_bits(run_decimate(decimate_coarse, x, h), reference::decimate_coarse(x, h)));
      ASSERT_TRUE(same_bits(run_decimate(decimate_detail, x, g), reference::decimate_detail(x, g)));
      // Both filters in one pass, by chunks of outputs from 2048 values on.
      V c(x.size() / 2), e(x.size() / 2);
      decimate_pair(x.data(), c.data(), e.data(), n, h.data(), g.data(), L);
      ASSERT_TRUE(same_bits(c, reference::decimate_coarse(x, h)));
      ASSERT_TRUE(same_bits(e, reference::decimate_detail(x, g)));
      ASSERT_TRUE(same_bits(run_expand(expand_coarse, x, h), reference::expand_coarse(x, h)));
      ASSERT_TRUE(same_bits(run_expand(expand_detail, x, g), reference::expand_detail(x, g)));
      // One synthesis level in one pass: the detail expansion plus the coarse one.
      const V d = test::random_vector(static_cast<std::size_t>(n), seed++);
      // The coarse input x and the detail input d are independent, so a join that swapped its
      // inputs or filters would show.
      const V a = reference::expand_coarse(x, h), b = reference::expand_detail(d, g);
      V joined(2 * x.size() + 2, 123.0), want(2 * x.size());
      expand_join(x.data(), d.data(), joined.data() + 1, n, h.data(), g.data(), L);
      // Each expansion is summed completely and the two totals are added once. Accumulating one
      // expansion's terms into the other's running sum would round differently and fail the
      // bitwise comparison.
      for (std::size_t k = 0; k < want.size(); ++k) want[k] = b[k] + a[k];
      ASSERT_EQ(joined.front(), 123.0);
      ASSERT_EQ(joined.back(), 123.0);
      ASSERT_TRUE(same_bits(V(joined.begin() + 1, joined.end() - 1), want));
    }
  }
}

// From 2^16 outputs on decimate_pair writes the details past the caches, from the first
// 64-byte boundary of d: details placed at every offset from one, guards around both outputs.
TEST_P(FilterKernelPaths, LongPairsMatchPlainFormulasAtEveryPlaceOfTheDetails) {
  // half is 65536 = 2^16, the smallest output length that reaches the separate path for the
  // details.
  const int n = 1 << 17, half = n / 2;
  unsigned seed = 5000;
  for (int L : {2, 7, 8, 20}) {
    const V x = test::random_vector(static_cast<std::size_t>(n), seed++);
    const V h = test::random_vector(static_cast<std::size_t>(L), seed++);
    const V g = mirrored(h);
    const V want_c = reference::decimate_coarse(x, h), want_d = reference::decimate_detail(x, g);
    // Eight doubles fill 64 bytes, so offsets 0 to 7 cover every place relative to a boundary,
    // wherever the vector's storage begins. Only L = 8 tries them all; the other lengths try 0, 3
    // and 6.
    for (int offset = 0; offset < 8; offset += L == 8 ? 1 : 3) {
      SCOPED_TRACE("L=" + std::to_string(L) + " offset=" + std::to_string(offset));
      // The 9 spare elements of d are the largest offset, 7, plus a guard on each side.
      V c(static_cast<std::size_t>(half) + 2, 123.0), d(static_cast<std::size_t>(half) + 9, 123.0);
      double* at = d.data() + 1 + offset;
      decimate_pair(x.data(), c.data() + 1, at, n, h.data(), g.data(), L);
      ASSERT_TRUE(same_bits(V(c.begin() + 1, c.end() - 1), want_c));
      ASSERT_TRUE(same_bits(V(at, at + half), want_d));
      ASSERT_EQ(c.front(), 123.0);
      ASSERT_EQ(c.back(), 123.0);
      // The guards move with the offset: at offset 3 the details fill d[4] to d[65539], so d[3]
      // and d[65540] must keep their value.
      ASSERT_EQ(d[static_cast<std::size_t>(offset)], 123.0);
      ASSERT_EQ(d[static_cast<std::size_t>(offset + 1 + half)], 123.0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllPaths, FilterKernelPaths,
                         ::testing::ValuesIn(test::available_simd_paths()), test::simd_path_name);

TEST(FilterKernels, WorkedExamples) {
  struct Case {
    V x, h, coarse, detail;
  };
  // Coarse output i sums h[k] * x[(2i + k) mod n], detail output i sums g[k] * x[(2i + 1 - k) mod
  // n]. For {5, 7} with four taps, the coarse value is 1*5 + 2*7 + 3*5 + 4*7 = 62 and the detail
  // 1*7 - 2*5 + 3*7 - 4*5 = -2.
  const std::vector<Case> decimation = {
      {{1, 2, 3, 4}, {1, 1}, {3, 7}, {1, 1}},
      {{1, 0, 0, 0}, {1, 2, 3}, {1, 3}, {-2, 0}},  // g[2] meets x[3] through the wrap
      {{5, 7}, {1, 2, 3, 4}, {62}, {-2}},          // filter longer than the signal
      {{5}, {1, 2, 3}, {}, {}},
  };
  for (const Case& c : decimation) {
    EXPECT_EQ(run_decimate(decimate_coarse, c.x, c.h), c.coarse);
    EXPECT_EQ(run_decimate(decimate_detail, c.x, mirrored(c.h)), c.detail);
  }
  struct Expansion {
    V x, h, coarse, detail;
  };
  // Input i adds x[i] * h[k] at 2i + k, or x[i] * g[k] at 2i + 1 - k, modulo 2n. With {5} and
  // three taps the third wraps onto an occupied place: coarse 5 + 15 = 20 and 10, detail -10 and 5
  // + 15 = 20. An empty filter must still write zeros.
  const std::vector<Expansion> expansion = {
      {{1, 0}, {1, 2, 3}, {1, 2, 3, 0}, {-2, 1, 0, 3}},
      {{1, 0, 0, 0}, {1, 2, 3, 4}, {1, 2, 3, 4, 0, 0, 0, 0}, {-2, 1, 0, 0, 0, 0, -4, 3}},
      {{5}, {1, 2, 3}, {20, 10}, {-10, 20}},
      {{1, 2}, {}, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Expansion& c : expansion) {
    EXPECT_EQ(run_expand(expand_coarse, c.x, c.h), c.coarse);
    EXPECT_EQ(run_expand(expand_detail, c.x, mirrored(c.h)), c.detail);
  }
  EXPECT_EQ(run_expand(expand_coarse, {3, 7}, {1, 1}), V({3, 3, 7, 7}));
  // {1, -1} is passed as g directly: g[0] lands on the odd place and g[1] on the even one before
  // it.
  EXPECT_EQ(run_expand(expand_detail, {1, 1}, {1, -1}), V({-1, 1, -1, 1}));
}

// Checks dot(D z, x) = dot(z, E x) for each decimation D and expansion E with the same filter.
// This ties the index rules of both directions together, wraps included: 40 taps exceed even the
// longest z, 32 values.
TEST(FilterKernels, ExpansionIsTheTransposeOfDecimation) {
  for (int n : {1, 2, 4, 16}) {
    for (int L : {1, 3, 4, 9, 40}) {
      const V z = test::random_vector(static_cast<std::size_t>(2 * n), 5);
      const V x = test::random_vector(static_cast<std::size_t>(n), 6);
      const V h = test::random_vector(static_cast<std::size_t>(L), 7), g = mirrored(h);
      auto dot = [](const V& a, const V& b) {
        double s = 0;
        for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
        return s;
      };
      // The two sides add the same products in different orders, so they agree only up to
      // rounding.
      EXPECT_NEAR(dot(run_decimate(decimate_coarse, z, h), x),
                  dot(z, run_expand(expand_coarse, x, h)), 1e-12);
      EXPECT_NEAR(dot(run_decimate(decimate_detail, z, g), x),
                  dot(z, run_expand(expand_detail, x, g)), 1e-12);
    }
  }
}

// With an orthonormal h the coarse and detail decimations together form an orthogonal matrix, so
// their transposes, the two expansions, add up to the identity. Arbitrary filters as in the tests
// above would not give z back.
TEST(FilterKernels, OneLevelReconstructsWithOrthonormalFilters) {
  for (int taps = 2; taps <= 20; taps += 2) {
    const V h = test::orthonormal_filter(taps), g = mirrored(h);
    for (int n : {2, 4, 8, 64}) {  // includes filters longer than the signal
      const V z = test::random_vector(static_cast<std::size_t>(n), static_cast<unsigned>(taps + n));
      const V a = run_expand(expand_coarse, run_decimate(decimate_coarse, z, h), h);
      const V b = run_expand(expand_detail, run_decimate(decimate_detail, z, g), g);
      V sum(z.size());
      for (std::size_t i = 0; i < z.size(); ++i) sum[i] = a[i] + b[i];
      EXPECT_TRUE(test::near_all(sum, z, 1e-13)) << "taps " << taps << " n " << n;
    }
  }
}

}  // namespace
