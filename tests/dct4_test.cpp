// The DCT-IV and its FFTs: bit for bit against the plain transcriptions, against their
// defining sums, and cos_four through the own host.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "module_call.h"
#include "numeric_support.h"
#include "reference_local_cosine.h"
#include "sigmex/dct4.h"
#include "sigmex/simd.h"
#include "simd_paths.h"

namespace {
using namespace sigmex;
using test::same_bits;
using V = std::vector<double>;
using LV = std::vector<long double>;

const long double kPi = 3.141592653589793238462643383279502884L;

V run_dct4(const V& x) {
  const int n = static_cast<int>(x.size());
  // Exactly the work it names, its contents on entry irrelevant, then a guard.
  V work(static_cast<std::size_t>(dct4_scratch_size(n)) + 1, 7.5);
  work.back() = -777.0;
  V y(x.size());
  dct4_transform(x.data(), y.data(), n, work.data());
  EXPECT_EQ(work.back(), -777.0) << "n=" << n;
  return y;
}

// The DCT-IV sum, its cosines from one table over the exactly reduced argument
// (2j+1)(2k+1) mod 8n.
LV dct4_sum(const V& x) {
  const long n = static_cast<long>(x.size());
  LV table(static_cast<std::size_t>(8 * n));
  for (long r = 0; r < 8 * n; ++r)
    table[r] = std::cos(kPi * static_cast<long double>(r) / static_cast<long double>(4 * n));
  LV y(x.size(), 0.0L);
  for (long k = 0; k < n; ++k)
    for (long j = 0; j < n; ++j) y[k] += x[j] * table[((2 * j + 1) * (2 * k + 1)) % (8 * n)];
  for (long double& v : y) v *= std::sqrt(2.0L / static_cast<long double>(n));
  return y;
}

// cos and sin of 2 pi r / N, r = 0..N-1.
struct Roots {
  LV cos, sin;
  explicit Roots(int N) : cos(static_cast<std::size_t>(N)), sin(static_cast<std::size_t>(N)) {
    for (int r = 0; r < N; ++r) {
      cos[r] = std::cos(2 * kPi * r / N);
      sin[r] = std::sin(2 * kPi * r / N);
    }
  }
};

// Largest error relative to the largest value of the exact result.
double relative_error(const V& got, const LV& want) {
  long double err = 0, scale = 0;
  for (std::size_t i = 0; i < got.size(); ++i) {
    err = std::fmax(err, std::fabs(got[i] - want[i]));
    scale = std::fmax(scale, std::fabs(want[i]));
  }
  return static_cast<double>(err / scale);
}

class Dct4KernelPaths : public test::SimdPathTest {};

TEST_P(Dct4KernelPaths, MatchPlainTranscriptionBitForBit) {
  // Up to nn = 2^15: the bit reversal both pair by pair and by tiles, the passes both
  // within blocks and across the array, with one and with several chunks of twiddles.
  unsigned seed = 1;
  for (int nn = 1; nn <= (1 << 15); nn *= 2) {
    SCOPED_TRACE("nn=" + std::to_string(nn));
    const V z = test::random_vector(2 * static_cast<std::size_t>(nn), seed++);
    V got = z, want = z;
    complex_fft(got.data(), nn);
    reference::complex_fft(want.data(), nn);
    ASSERT_TRUE(same_bits(got, want));
    if (nn >= 2) {
      got = z;
      want = z;
      real_fft(got.data(), 2 * nn);
      reference::real_fft(want.data(), 2 * nn);
      ASSERT_TRUE(same_bits(got, want));
    }
  }
  // The DCT-IV skips the FFT's zero inputs and unread outputs: up to n = 2^16 its passes run
  // within blocks, two at a time and alone, and across the array on copies of column runs.
  for (int n = 1; n <= (1 << 16); n *= 2) {
    SCOPED_TRACE("n=" + std::to_string(n));
    const V x = test::random_vector(static_cast<std::size_t>(n), seed++);
    const V want = reference::dct4(x.data(), n);
    ASSERT_TRUE(same_bits(run_dct4(x), want));
    V in_place = x, work(static_cast<std::size_t>(dct4_scratch_size(n)));
    dct4_transform(in_place.data(), in_place.data(), n, work.data());
    ASSERT_TRUE(same_bits(in_place, want));
  }
}

TEST_P(Dct4KernelPaths, SignedZerosInfinitiesAndNaNsAsTheFullTransformGives) {
  // The skipped butterflies act on exact zeros: what they would have done to -0, +0, an
  // infinity or a NaN must still reach y.
  struct Case {
    const char* name;
    double (*value)(int i, double random);
  };
  constexpr double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"all -0", [](int, double) { return -0.0; }},
      {"all +0", [](int, double) { return 0.0; }},
      {"-0 among values", [](int i, double r) { return i % 3 == 0 ? -0.0 : r; }},
      {"one infinity", [](int i, double r) { return i == 1 ? -inf : r; }},
      {"infinities of both signs",
       [](int i, double r) { return i % 5 == 2 ? (i % 2 ? inf : -inf) : r; }},
      {"one NaN",
       [](int i, double r) { return i == 2 ? std::numeric_limits<double>::quiet_NaN() : r; }},
  };
  for (const Case& c : cases)
    for (int n : {1, 2, 4, 8, 64, 4096}) {
      SCOPED_TRACE(std::string(c.name) + " n=" + std::to_string(n));
      V x = test::random_vector(static_cast<std::size_t>(n), static_cast<unsigned>(n));
      for (int i = 0; i < n; ++i) x[i] = c.value(i, x[i]);
      EXPECT_TRUE(same_bits(run_dct4(x), reference::dct4(x.data(), n)));
    }
}

INSTANTIATE_TEST_SUITE_P(AllPaths, Dct4KernelPaths,
                         ::testing::ValuesIn(test::available_simd_paths()), test::simd_path_name);

TEST(Dct4Kernels, MatchDefiningSums) {
  for (int nn = 1; nn <= 512; nn *= 2) {
    const V z =
        test::random_vector(2 * static_cast<std::size_t>(nn), 40u + static_cast<unsigned>(nn));
    // Complex: G[k] = sum_j z_j exp(+2 pi i jk/nn).
    V got = z;
    complex_fft(got.data(), nn);
    const Roots w(nn);
    LV want(got.size(), 0.0L);
    for (int k = 0; k < nn; ++k)
      for (int j = 0; j < nn; ++j) {
        const int r = (j * k) % nn;
        want[2 * k] += z[2 * j] * w.cos[r] - z[2 * j + 1] * w.sin[r];
        want[2 * k + 1] += z[2 * j] * w.sin[r] + z[2 * j + 1] * w.cos[r];
      }
    EXPECT_LT(relative_error(got, want), 1e-13) << "complex_fft nn=" << nn;
    // Real, packed: F[0], F[N/2], then Re and Im of F[1..N/2-1].
    const int N = 2 * nn;
    if (N < 4) continue;
    got = z;
    real_fft(got.data(), N);
    const Roots v(N);
    LV re(static_cast<std::size_t>(N / 2 + 1), 0.0L), im(re.size(), 0.0L);
    for (int k = 0; k <= N / 2; ++k)
      for (int j = 0; j < N; ++j) {
        re[k] += z[j] * v.cos[(j * k) % N];
        im[k] += z[j] * v.sin[(j * k) % N];
      }
    LV packed(static_cast<std::size_t>(N));
    packed[0] = re[0];
    packed[1] = re[N / 2];
    for (int k = 1; k < N / 2; ++k) {
      packed[2 * k] = re[k];
      packed[2 * k + 1] = im[k];
    }
    EXPECT_LT(relative_error(got, packed), 1e-13) << "real_fft N=" << N;
  }
  for (int n = 1; n <= 4096; n *= 2) {
    const V x = test::random_vector(static_cast<std::size_t>(n), 90u + static_cast<unsigned>(n));
    EXPECT_LT(relative_error(run_dct4(x), dct4_sum(x)), 1e-13) << "dct4 n=" << n;
  }
}

TEST(Dct4Kernels, WorkedExamples) {
  const double c1 = std::cos(std::acos(-1.0) / 8), c3 = std::cos(3 * std::acos(-1.0) / 8);
  EXPECT_TRUE(test::near_all(run_dct4({2.5}), {2.5}, 1e-15));
  EXPECT_TRUE(
      test::near_all(run_dct4({0.3, -1.7}), {0.3 * c1 + -1.7 * c3, 0.3 * c3 - -1.7 * c1}, 4e-15));
  // A unit impulse gives sqrt(2/n) cos(pi (2k+1) / (4n)).
  for (int n : {4, 64}) {
    V x(static_cast<std::size_t>(n), 0.0), want(x.size());
    x[0] = 1;
    for (int k = 0; k < n; ++k)
      want[k] = std::sqrt(2.0 / n) * std::cos(std::acos(-1.0) * (2 * k + 1) / (4 * n));
    EXPECT_TRUE(test::near_all(run_dct4(x), want, 1e-15)) << n;
  }
  // Twice is the identity, and the energy is kept.
  for (int n : {1, 8, 1024}) {
    const V x = test::random_vector(static_cast<std::size_t>(n), 5);
    const V y = run_dct4(x);
    EXPECT_LT(relative_error(run_dct4(y), LV(x.begin(), x.end())), 5e-14) << n;
    double ex = 0, ey = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
      ex += x[i] * x[i];
      ey += y[i] * y[i];
    }
    EXPECT_NEAR(ey, ex, 1e-13 * ex) << n;
  }
  // The real FFT of an impulse: every real entry 1, every imaginary entry 0.
  V d(16, 0.0);
  d[0] = 1;
  real_fft(d.data(), 16);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(d[k], k < 2 || k % 2 == 0 ? 1.0 : 0.0) << k;
}

TEST(CosFour, ShapesAndValues) {
  using test::output_of;
  using test::Shape;
  const V x = test::random_vector(16, 3);
  const V want = run_dct4(x);
  test::Array row = test::make_row(x), column = test::make_column(x);
  test::Array y = output_of("cos_four", {row.get()});
  EXPECT_EQ(test::shape_of(y.get()), (Shape{1, 16}));
  EXPECT_TRUE(same_bits(host::real_values(y.get()), want));
  y = output_of("cos_four", {column.get()});
  EXPECT_EQ(test::shape_of(y.get()), (Shape{16, 1}));
  EXPECT_TRUE(same_bits(host::real_values(y.get()), want));

  // A matrix: its first column transformed, every other element 0; imaginary parts ignored.
  const V m = test::random_vector(12, 4);
  test::Array matrix = test::make_double(4, 3, m, test::random_vector(12, 5));
  y = output_of("cos_four", {matrix.get()});
  EXPECT_EQ(test::shape_of(y.get()), (Shape{4, 3}));
  V expected(12, 0.0);
  const V first = run_dct4(V(m.begin(), m.begin() + 4));
  std::copy(first.begin(), first.end(), expected.begin());
  EXPECT_TRUE(same_bits(host::real_values(y.get()), expected));
  EXPECT_TRUE(host::imag_values(y.get()).empty());

  test::Array one = test::make_scalar(-3.25);
  EXPECT_NEAR(host::real_values(output_of("cos_four", {one.get()}).get())[0], -3.25, 1e-15);
}

TEST(CosFour, Errors) {
  test::Array x = test::make_row({1, 2, 3, 4});
  test::Array three = test::make_row({1, 2, 3}), six = test::make_column(V(6, 1.0));
  test::Array empty = test::make_double(0, 0, {}), four_by_zero = test::make_double(4, 0, {});
  test::Array single = host::make_of_class(mxSINGLE_CLASS, 1, 4);
  test::Array sparse = host::make_sparse(4, 1);
  struct Case {
    int nlhs;
    std::vector<const mxArray*> inputs;
    std::string message;
  };
  const std::string args = "COSFOUR requires one input arguments.";
  const std::string outs = "COSFOUR requires one output argument.";
  const std::string dyadic = "COSFOUR requires dyadic length";
  const std::string cls = "cos_four requires argument 1 to be a full double array";
  const std::vector<Case> cases = {
      {1, {}, args},
      {1, {x.get(), x.get()}, args},
      {0, {x.get()}, outs},
      {2, {x.get()}, outs},
      {1, {empty.get()}, dyadic},
      {1, {four_by_zero.get()}, dyadic},
      {1, {three.get()}, dyadic},
      {1, {six.get()}, dyadic},
      {1, {single.get()}, cls},
      {1, {sparse.get()}, cls},
      {0, {three.get(), x.get()}, args},  // counts come first
  };
  for (const Case& c : cases) EXPECT_EQ(test::error_of("cos_four", c.nlhs, c.inputs), c.message);
}

}  // namespace
