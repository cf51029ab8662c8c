// The DCT-II/III and DST-II/III kernels against their plain transcriptions and their defining
// matrices, the kept-table behaviour, and the four modules through the own host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "module_call.h"
#include "numeric_support.h"
#include "reference_trig.h"
#include "sigmex/simd.h"
#include "sigmex/trig.h"
#include "simd_paths.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using test::same_bits;
using V = std::vector<double>;
using Kernel = void (*)(double*, std::uint32_t, double*, double*);
using OutOfPlace = void (*)(const double*, double*, std::uint32_t, double*);

constexpr double kGuard = -777.0;

struct Transform {
  const char* module;
  Kernel kernel;
  OutOfPlace transform;  // the form that keeps no table, as the module calls it
  V (*reference)(const V&);
  const char* inverse;  // the module that undoes it
};

const Transform kTransforms[] = {
    {"cos_two", dct2_core, dct2_transform, reference::dct2, "cos_three"},
    {"sin_two", dst2_core, dst2_transform, reference::dst2, "sin_three"},
    {"cos_three", dct3_core, dct3_transform, reference::dct3, "cos_two"},
    {"sin_three", dst3_core, dst3_transform, reference::dst3, "sin_two"},
};

Kernel kernel_of(const std::string& module) {
  for (const Transform& t : kTransforms)
    if (module == t.module) return t.kernel;
  return nullptr;
}

std::uint32_t log2_of(std::size_t n) { return static_cast<std::uint32_t>(std::log2(n)); }

// A table of exactly the entries the kernels need, followed by a guard.
V fresh_table(std::size_t n) {
  V t(trig_table_size(log2_of(n)) + 1, 0.0);
  t.back() = kGuard;
  return t;
}

V apply(Kernel kernel, const V& x, V& table) {
  V y = x, work(x.size() + 1, kGuard);
  kernel(y.data(), log2_of(x.size()), work.data(), table.data());
  EXPECT_EQ(work.back(), kGuard);
  EXPECT_EQ(table.back(), kGuard);
  return y;
}

// The out-of-place form with stale contents in y and scratch, guards after both; x must stay
// as it was.
V apply(OutOfPlace transform, const V& x) {
  const std::uint32_t m = log2_of(x.size());
  const V kept = x;
  V y(x.size() + 1, 1.0e300), scratch(trig_transform_scratch_size(m) + 1, -3.0);
  y.back() = scratch.back() = kGuard;
  transform(x.data(), y.data(), m, scratch.data());
  EXPECT_EQ(y.back(), kGuard);
  EXPECT_EQ(scratch.back(), kGuard);
  EXPECT_TRUE(same_bits(x, kept));
  y.pop_back();
  return y;
}

// The transform by its defining sum, in long double: entry (k, j) of the DCT-II matrix is
// sqrt(2/n) c_k cos(pi k (2j + 1) / (2n)), the DST-II's uses sin and k + 1, and the type-III
// matrices are their transposes.
V by_definition(const std::string& module, const V& x) {
  const std::size_t n = x.size();
  const bool sine = module[0] == 's';
  const bool transposed = module.find("three") != std::string::npos;
  const long double pi = 3.141592653589793238462643383279502884L;
  const long double nn = static_cast<long double>(n);
  std::vector<long double> wave(4 * n);  // the angles are multiples of pi / (2n)
  for (std::size_t r = 0; r < 4 * n; ++r) {
    const long double a = pi * static_cast<long double>(r) / (2 * nn);
    wave[r] = std::sqrt(2 / nn) * (sine ? std::sin(a) : std::cos(a));
  }
  auto entry = [&](std::size_t k, std::size_t j) {
    const std::size_t kk = sine ? k + 1 : k;
    long double v = wave[(kk * (2 * j + 1)) % (4 * n)];
    if ((!sine && k == 0) || (sine && k == n - 1)) v /= std::sqrt(2.0L);
    return v;
  };
  V y(n);
  for (std::size_t k = 0; k < n; ++k) {
    long double s = 0;
    for (std::size_t j = 0; j < n; ++j)
      s += (transposed ? entry(j, k) : entry(k, j)) * static_cast<long double>(x[j]);
    y[k] = static_cast<double>(s);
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

class TrigKernelPaths : public test::SimdPathTest {};

TEST_P(TrigKernelPaths, MatchPlainTranscriptionsBitForBit) {
  for (const Transform& t : kTransforms) {
    for (int m = 0; m <= 12; ++m) {
      const std::size_t n = std::size_t{1} << m;
      SCOPED_TRACE(std::string(t.module) + " n=" + std::to_string(n));
      V table = fresh_table(n);
      // The later inputs run on the kept table.
      for (unsigned seed = 1; seed <= 3; ++seed) {
        const V x = test::random_vector(n, 1000 * static_cast<unsigned>(m) + seed);
        ASSERT_TRUE(same_bits(apply(t.kernel, x, table), t.reference(x)));
        ASSERT_TRUE(same_bits(apply(t.transform, x), t.reference(x)));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllPaths, TrigKernelPaths,
                         ::testing::ValuesIn(test::available_simd_paths()), test::simd_path_name);

TEST(TrigKernels, AgreeWithDefiningMatrices) {
  for (const Transform& t : kTransforms) {
    for (int m = 0; m <= 10; ++m) {
      const std::size_t n = std::size_t{1} << m;
      const V x = test::random_vector(n, 77 + static_cast<unsigned>(m));
      V table = fresh_table(n);
      EXPECT_LT(relative_error(apply(t.kernel, x, table), by_definition(t.module, x)), 1e-13)
          << t.module << " n=" << n;
    }
  }
}

TEST(TrigKernels, InversePairsRoundTrip) {
  for (const Transform& t : kTransforms) {
    for (int m = 0; m <= 12; ++m) {
      const std::size_t n = std::size_t{1} << m;
      const V x = test::random_vector(n, 5 + static_cast<unsigned>(m));
      V table = fresh_table(n);  // one table for both directions
      const V back = apply(kernel_of(t.inverse), apply(t.kernel, x, table), table);
      const double bound = 5e-15 * std::max(1.0, static_cast<double>(n) / 512);
      EXPECT_LT(relative_error(back, x), bound) << t.module << " n=" << n;
    }
  }
}

// A kept table that goes through other lengths and comes back gives the bits of a fresh one.
TEST(TrigKernels, KeptTableAcrossLengths) {
  const std::vector<std::vector<int>> sequences = {
      {3, 2, 3}, {3, 1, 3}, {4, 1, 4}, {5, 2, 5}, {6, 3, 6, 2, 6}, {2, 3, 2}, {1, 2, 1}, {0, 4, 0}};
  for (const Transform& t : kTransforms) {
    for (const auto& sequence : sequences) {
      V table(trig_table_size(12) + 1, 0.0);
      table.back() = kGuard;
      unsigned seed = 1;
      for (int m : sequence) {
        const V x = test::random_vector(std::size_t{1} << m, seed++);
        EXPECT_TRUE(same_bits(apply(t.kernel, x, table), t.reference(x)))
            << t.module << " m=" << m << " in sequence starting " << sequence[0];
      }
    }
  }
}

TEST(TrigKernels, KeptTableOfOneLengthIsReused) {
  const std::size_t n = 64;
  V table = fresh_table(n);
  apply(dct2_core, test::random_vector(n, 1), table);
  EXPECT_EQ(table[0], 64.5);  // twiddles and rotations of 64
  EXPECT_NEAR(table[n / 2 + 5], std::cos(5 * M_PI / 128 + M_PI / 4), 1e-15);
  EXPECT_NEAR(table[n + 5], std::sin(5 * M_PI / 128 + M_PI / 4), 1e-15);
  // Trusted as it stands: a spoiled rotation shows in the next result.
  V spoiled = table;
  spoiled[n / 2 + 5] = 0.0;
  const V x = test::random_vector(n, 2);
  EXPECT_TRUE(same_bits(apply(dct3_core, x, table), reference::dct3(x)));
  EXPECT_FALSE(same_bits(apply(dct3_core, x, spoiled), reference::dct3(x)));
}

// fast_hartley fills only its twiddles; a DCT core given that table must still fill its
// rotations, not trust the tag the engine wrote.
TEST(TrigKernels, TableFromTheEngineAloneGetsItsRotations) {
  for (const Transform& t : kTransforms) {
    for (std::uint32_t m : {1u, 2u, 3u, 4u, 6u, 9u}) {
      const std::size_t n = std::size_t{1} << m;
      V table = fresh_table(n);
      V h = test::random_vector(n, 5);
      fast_hartley(h.data(), m, table.data());
      const V x = test::random_vector(n, m + 11);
      EXPECT_TRUE(same_bits(apply(t.kernel, x, table), t.reference(x))) << t.module << " n=" << n;
      // Afterwards the engine still trusts the table, and so does the next DCT call.
      EXPECT_TRUE(same_bits(apply(t.kernel, x, table), t.reference(x))) << t.module << " n=" << n;
      V again = test::random_vector(n, 5);
      fast_hartley(again.data(), m, table.data());
      EXPECT_TRUE(same_bits(again, reference::hartley(test::random_vector(n, 5)))) << "n=" << n;
    }
  }
}

TEST(TrigModules, Examples) {
  const double h = 0.707106781186547;
  for (const Transform& t : kTransforms) {
    SCOPED_TRACE(t.module);
    EXPECT_EQ(host::real_values(output_of(t.module, {make_scalar(-2.5).get()}).get()), V({-2.5}));
    EXPECT_EQ(host::real_values(output_of(t.module, {make_row({3, 1}).get()}).get()),
              V({(3.0 + 1.0) * h, (3.0 - 1.0) * h}));
  }
  struct Case {
    const char* module;
    V x, y;
  };
  const double r3 = std::cos(3 * M_PI / 8) / std::sqrt(2.0),
               r1 = std::cos(M_PI / 8) / std::sqrt(2.0);
  const V alt8 = {1, -1, 1, -1, 1, -1, 1, -1};
  const double q8 = 1 / std::sqrt(8.0);
  const std::vector<Case> cases = {
      {"cos_two", V(8, 3.0), {3 * std::sqrt(8.0), 0, 0, 0, 0, 0, 0, 0}},
      {"cos_two", {0, 1, 0, 0}, {0.5, r3, -0.5, -r1}},
      {"sin_two", alt8, {0, 0, 0, 0, 0, 0, 0, std::sqrt(8.0)}},
      {"cos_three", {1, 0, 0, 0, 0, 0, 0, 0}, V(8, q8)},
      {"sin_three", {0, 0, 0, 0, 0, 0, 0, 1}, {q8, -q8, q8, -q8, q8, -q8, q8, -q8}},
  };
  for (const Case& c : cases) {
    const V got = host::real_values(output_of(c.module, {make_row(c.x).get()}).get());
    EXPECT_TRUE(test::near_all(got, c.y, 1e-14)) << c.module;
  }
}

// The module returns the kernel's bits in the input's shape; of a matrix only the first column
// is transformed and the rest is zero; an imaginary part is ignored.
TEST(TrigModules, ShapesAndFirstColumn) {
  for (const Transform& t : kTransforms) {
    SCOPED_TRACE(t.module);
    const V x = test::random_vector(16, 3);
    V table = fresh_table(16);
    const V want = apply(t.kernel, x, table);

    const Array row = output_of(t.module, {make_row(x).get()});
    const Array column = output_of(t.module, {make_column(x).get()});
    EXPECT_EQ(shape_of(row.get()), (test::Shape{1, 16}));
    EXPECT_EQ(shape_of(column.get()), (test::Shape{16, 1}));
    EXPECT_TRUE(same_bits(host::real_values(row.get()), want));
    EXPECT_TRUE(same_bits(host::real_values(column.get()), want));

    const V z = test::random_vector(16, 4);
    EXPECT_TRUE(same_bits(
        host::real_values(output_of(t.module, {make_double(16, 1, x, z).get()}).get()), want));

    V matrix = test::random_vector(16 * 3, 5);
    std::copy(x.begin(), x.end(), matrix.begin());
    const Array out = output_of(t.module, {make_double(16, 3, matrix).get()});
    EXPECT_EQ(shape_of(out.get()), (test::Shape{16, 3}));
    V expected(16 * 3, 0.0);
    std::copy(want.begin(), want.end(), expected.begin());
    EXPECT_TRUE(same_bits(host::real_values(out.get()), expected));
  }
}

TEST(TrigModules, Errors) {
  for (const Transform& t : kTransforms) {
    const std::string name = t.module;
    SCOPED_TRACE(name);
    const Array x = make_row({1, 2, 3, 4});
    EXPECT_EQ(error_of(name, 1, {}), name + " requires one input argument.");
    EXPECT_EQ(error_of(name, 1, {x.get(), x.get()}), name + " requires one input argument.");
    EXPECT_EQ(error_of(name, 0, {x.get()}), name + " requires one output argument.");
    EXPECT_EQ(error_of(name, 2, {x.get()}), name + " requires one output argument.");
    const std::string dyadic = name + " requires dyadic length";
    for (const auto& shape :
         std::vector<test::Shape>{{1, 3}, {6, 1}, {12, 2}, {0, 0}, {1, 0}, {4, 0}, {0, 8}}) {
      const Array bad = make_double(shape.m, shape.n, V(shape.m * shape.n, 1.0));
      EXPECT_EQ(error_of(name, 1, {bad.get()}), dyadic) << shape;
    }
    const std::string cls = name + " requires argument 1 to be a full double array";
    for (mxClassID id :
         {mxSINGLE_CLASS, mxINT32_CLASS, mxLOGICAL_CLASS, mxCHAR_CLASS, mxCELL_CLASS})
      EXPECT_EQ(error_of(name, 1, {host::make_of_class(id, 1, 4).get()}), cls) << id;
    EXPECT_EQ(error_of(name, 1, {host::make_sparse(4, 1).get()}), cls);
  }
}

}  // namespace
