// ShiftSplit and ShiftJoin: the shift kernels and modules against plain transcriptions bit for
// bit, the bit-reversed meaning of the table's blocks, reconstruction, and every message.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "module_call.h"
#include "numeric_support.h"
#include "reference_filters.h"
#include "sigmex/filters.h"
#include "sigmex/wavelets.h"
#include "simd_paths.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using V = std::vector<double>;

// Returns the smallest J with 2^J >= n by doubling from 1, so n = 1 gives 0 and n = 256 gives 8.
// The tests pass powers of two, for which J is exactly log2(n).
int levels_of(int n) {
  int J = 0;
  while ((1 << J) < n) ++J;
  return J;
}

// Returns a copy, so a caller may overwrite the source range afterwards and still use the values.
// Nothing checks the range: from + count must not exceed a.size().
V slice(const V& a, std::size_t from, std::size_t count) {
  return V(a.begin() + static_cast<long>(from), a.begin() + static_cast<long>(from + count));
}
// Overwrites v.size() values in place and never grows a, so the target must already be long
// enough.
void put(V& a, std::size_t from, const V& v) {
  std::copy(v.begin(), v.end(), a.begin() + static_cast<long>(from));
}

// x delayed by k samples: x[i] moves to (i + k) mod n.
V delayed(const V& x, std::size_t k) {
  V y(x.size());
  // The modulo wraps the last k samples to the front: {1, 2, 3, 4} delayed by 1 becomes {4, 1, 2,
  // 3}. An empty x skips the loop, so the modulo never sees a zero size.
  for (std::size_t i = 0; i < x.size(); ++i) y[(i + k) % x.size()] = x[i];
  return y;
}
// Rotates the other way by one sample and so undoes delayed(x, 1): the last place takes x[0].
V advanced(const V& x) {
  V y(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) y[i] = x[(i + 1) % x.size()];
  return y;
}

// Plain transcriptions of the table cascades, one vector per block.
V shift_split(const V& x, int D, const V& h) {
  const V g = reference::mirror(h);
  const std::size_t n = x.size();
  // The table is column-major with n rows and D + 1 columns. Column 0 holds the coarse blocks of
  // the current stage, and column k + 1 receives the details of stage k.
  V T(n * static_cast<std::size_t>(D + 1));
  put(T, 0, x);
  std::size_t blocks = 1, m = n;
  for (int k = 0; k < D; ++k) {
    for (std::size_t j = 0; j < blocks; ++j) {
      // Both vectors have to be copies made before the writes below, because the two coarse halves
      // replace this very block in column 0.
      const V z = slice(T, j * m, m), zd = delayed(z, 1);
      const std::size_t column = static_cast<std::size_t>(k + 1) * n;
      // The undelayed phase fills the first half of the block and the delayed phase the second.
      // With x = {1, 2, 3, 4} and h = {1, 1} the details are {1, 1} and {-3, 1}, and the coarse
      // halves {3, 7} and {5, 5}, the second from {4, 1, 2, 3}.
      put(T, column + j * m, reference::decimate_detail(z, g));
      put(T, column + j * m + m / 2, reference::decimate_detail(zd, g));
      put(T, j * m, reference::decimate_coarse(z, h));
      put(T, j * m + m / 2, reference::decimate_coarse(zd, h));
    }
    // Each block has become two of half the length, so blocks * m stays n: for n = 8 the stages
    // split 1 block of 8, 2 of 4, then 4 of 2.
    blocks *= 2;
    m /= 2;
  }
  return T;
}

// Undoes the stages from the deepest up, merging pairs of half blocks in y until one block of n is
// left. With D = 0 the loop does not run and column 0 comes back unchanged.
V shift_join(const V& T, std::size_t n, int D, const V& h) {
  const V g = reference::mirror(h);
  V y = slice(T, 0, n);
  for (int k = D - 1; k >= 0; --k) {
    // Here m is the length of the block being rebuilt and q that of each of its halves. For n = 8
    // and k = 1, m = 4, q = 2, and the details start at 16, in column 2.
    const std::size_t m = n >> k, q = m / 2, column = static_cast<std::size_t>(k + 1) * n;
    for (std::size_t j = 0; j < (std::size_t{1} << k); ++j) {
      V B = reference::expand_coarse(slice(y, j * m, q), h);
      // The terms from the second half of a block were computed on a delayed signal, so they are
      // advanced by one sample before they can be added to the undelayed ones.
      const V terms[3] = {advanced(reference::expand_coarse(slice(y, j * m + q, q), h)),
                          reference::expand_detail(slice(T, column + j * m, q), g),
                          advanced(reference::expand_detail(slice(T, column + j * m + q, q), g))};
      // The order of the additions is part of the expected result: floating-point sums depend on
      // it, and the tests compare bits, not values within a tolerance.
      for (const V& t : terms)
        for (std::size_t i = 0; i < m; ++i) B[i] = t[i] + B[i];
      // The two phases each contribute a full reconstruction, so their sum is halved. Writing to y
      // waits until here because both halves of this block had to be read first.
      for (std::size_t i = 0; i < m; ++i) y[j * m + i] = 0.5 * B[i];
    }
  }
  return y;
}

// The level is a double so that tests can pass fractions, NaN-free or not whole, and see how the
// module rounds them. The filter goes in as a row, while join_table passes it as a column.
Array split_table(const V& x, double level, const V& h) {
  auto X = make_column(x);
  auto L = make_scalar(level);
  auto H = make_row(h);
  return output_of("ShiftSplit", {X.get(), L.get(), H.get()});
}

// T holds whole columns of n values, and T.size() / n gives the module its column count, D + 1.
V join_table(const V& T, std::size_t n, const V& h) {
  auto table = make_double(n, T.size() / n, T);
  auto H = make_column(h);
  Array y = output_of("ShiftJoin", {table.get(), H.get()});
  // Without an output array there is no shape or data to read, so the helper stops before
  // shape_of.
  if (!y) return V();
  // An ASSERT macro returns without a value and would not compile in a function that returns a
  // vector, hence EXPECT.
  EXPECT_EQ(shape_of(y.get()), (Shape{1, n}));
  return host::real_values(y.get());
}

// Reverses the lowest bits of b and drops the higher ones. For b = 6 (110) and bits = 3, r goes 0,
// 1, 3, so the result is 011.
std::size_t reversed_bits(std::size_t b, int bits) {
  std::size_t r = 0;
  for (int i = 0; i < bits; ++i) r = (r << 1) | ((b >> i) & 1);
  return r;
}

// Five values show that the rotations do not depend on a power-of-two length.
TEST(ShiftKernels, DelayAndAdvanceAreInverseRotations) {
  const V z = {1, 2, 3, 4, 5};
  V d(5), a(5);
  circular_delay(z.data(), d.data(), 5);
  EXPECT_EQ(d, V({5, 1, 2, 3, 4}));
  circular_advance(d.data(), a.data(), 5);
  EXPECT_EQ(a, z);
  V one(1);
  circular_delay(z.data(), one.data(), 1);
  EXPECT_EQ(one, V({1}));
  // A length of one must give back the value pointed at, even in the middle of a longer array:
  // here 3, with neither neighbour mixed in.
  circular_advance(z.data() + 2, one.data(), 1);
  EXPECT_EQ(one, V({3}));
}

TEST(ShiftSplit, BothDirectionsMatchPlainCascadesBitForBit) {
  unsigned seed = 500;
  for (int n : {1, 2, 4, 8, 16, 64, 256}) {
    const int J = levels_of(n);
    // The lengths run from no taps at all to filters longer than the signal; 2 * n + 3 taps wrap
    // around it more than twice.
    for (int taps : {0, 1, 2, 3, 6, 9, 20, n + 1, 2 * n + 3}) {
      for (int D = 0; D <= J; ++D) {
        SCOPED_TRACE("n=" + std::to_string(n) + " taps=" + std::to_string(taps) +
                     " D=" + std::to_string(D));
        // Each random array takes the next seed, so the data differ from case to case yet repeat
        // from run to run.
        const V x = random_vector(static_cast<std::size_t>(n), seed++);
        const V h = random_vector(static_cast<std::size_t>(taps), seed++);
        // The module takes the coarsest level and not the depth: for n = 8 (J = 3), D = 2 is
        // requested as level 1.
        Array T = split_table(x, J - D, h);
        ASSERT_TRUE(T);
        ASSERT_EQ(shape_of(T.get()),
                  (Shape{static_cast<std::size_t>(n), static_cast<std::size_t>(D + 1)}));
        ASSERT_TRUE(same_bits(host::real_values(T.get()), shift_split(x, D, h)));
        // A table of random values, not only one ShiftSplit made.
        const V table = random_vector(static_cast<std::size_t>(n * (D + 1)), seed++);
        // The n samples of x determine a whole table made by ShiftSplit, so such tables cover few
        // of the possible inputs. Independent random values exercise each term of the join on its
        // own.
        ASSERT_TRUE(same_bits(join_table(table, static_cast<std::size_t>(n), h),
                              shift_join(table, static_cast<std::size_t>(n), D, h)));
      }
    }
  }
}

// The analysis kernel on every path: vector blocks and their wrapping edges for short and long
// filters, shallow and deep tables.
class ShiftAnalysisPaths : public SimdPathTest {};

TEST_P(ShiftAnalysisPaths, MatchesPlainCascadeBitForBit) {
  unsigned seed = 900;
  struct Case {
    int n, D;
    std::vector<int> taps;
  };
  // The full-depth cases (2 with D = 1, 128 with 7, 4096 with 12) end in blocks of a single value.
  // The lengths 5 and 130 exceed their signals of 2 and 128 samples.
  const Case cases[] = {{2, 1, {0, 1, 2, 5}},
                        {128, 7, {0, 1, 2, 3, 4, 8, 9, 17, 40, 130}},
                        {256, 2, {2, 8, 31}},
                        {1 << 12, 12, {3, 8}},
                        {1 << 12, 1, {8}}};
  for (const Case& c : cases)
    for (int taps : c.taps) {
      SCOPED_TRACE("n=" + std::to_string(c.n) + " D=" + std::to_string(c.D) +
                   " taps=" + std::to_string(taps));
      const V x = random_vector(static_cast<std::size_t>(c.n), seed++);
      const V h = random_vector(static_cast<std::size_t>(taps), seed++);
      V g(h.size());
      mirror_filter(h.data(), g.data(), taps);
      V T(static_cast<std::size_t>(c.n) * static_cast<std::size_t>(c.D + 1));
      // The scratch size depends on n alone, so the same amount has to serve each depth and filter
      // length.
      V s(static_cast<std::size_t>(shift_analysis_scratch_size(c.n)));
      shift_analysis(x.data(), T.data(), c.n, c.D, h.data(), g.data(), taps, s.data());
      // The kernel was given g from mirror_filter, while shift_split derives its own from
      // reference::mirror, so a difference between the two mirrors would also show here.
      ASSERT_TRUE(same_bits(T, shift_split(x, c.D, h)));
    }
}

// The filter lengths with a vector form of their own, and the longest whose block edges take
// the vector loop on copies of the wrapped values, in blocks of 1024 down to 128 values.
TEST_P(ShiftAnalysisPaths, FilterLengthsWithVectorFormsMatchBitForBit) {
  unsigned seed = 950;
  // Four stages split blocks of 1024, 512, 256 and 128 values.
  const int n = 1 << 10, D = 4;
  for (int taps : {6, 10, 12, 16, 20, 32, 33}) {
    SCOPED_TRACE("taps=" + std::to_string(taps));
    const V x = random_vector(static_cast<std::size_t>(n), seed++);
    const V h = random_vector(static_cast<std::size_t>(taps), seed++);
    V g(h.size());
    mirror_filter(h.data(), g.data(), taps);
    V T(static_cast<std::size_t>(n) * (D + 1));
    V s(static_cast<std::size_t>(shift_analysis_scratch_size(n)));
    shift_analysis(x.data(), T.data(), n, D, h.data(), g.data(), taps, s.data());
    ASSERT_TRUE(same_bits(T, shift_split(x, D, h)));
  }
}

// Tables of 2^16 values on write their details past the caches, each long block's from its
// first 64-byte boundary, short blocks through the caches: the table at several places from
// one, guards around it, shallow and full depth.
TEST_P(ShiftAnalysisPaths, LargeTablesMatchBitForBitAtEveryPlace) {
  const int n = 1 << 16;
  unsigned seed = 970;
  // The first pair is spelled out because the type of the list is deduced from it; the braces
  // after it could not be deduced by themselves. D = 16 is the full depth for 2^16 samples.
  for (auto [taps, D] : {std::pair{8, 3}, {20, 3}, {7, 3}, {2, 16}, {40, 16}}) {
    const std::size_t size = static_cast<std::size_t>(n) * static_cast<std::size_t>(D + 1);
    const V x = random_vector(static_cast<std::size_t>(n), seed++);
    const V h = random_vector(static_cast<std::size_t>(taps), seed++);
    V g(h.size());
    mirror_filter(h.data(), g.data(), taps);
    // The expected table does not depend on where the output lies, so one computation serves the
    // three offsets.
    const V want = shift_split(x, D, h);
    for (int offset : {0, 1, 6}) {
      SCOPED_TRACE("taps=" + std::to_string(taps) + " D=" + std::to_string(D) +
                   " offset=" + std::to_string(offset));
      // The largest offset needs 1 guard + 6 + size + 1 guard = size + 8 values, which fit in size
      // + 9.
      V T(size + 9, 123.0);
      V s(static_cast<std::size_t>(shift_analysis_scratch_size(n)));
      // The table starts 1, 2 or 7 doubles into the buffer, that is 8, 16 or 56 bytes, leaving at
      // least one guard value in front.
      double* at = T.data() + 1 + offset;
      shift_analysis(x.data(), at, n, D, h.data(), g.data(), taps, s.data());
      ASSERT_TRUE(same_bits(V(at, at + size), want));
      // These two elements lie directly before and directly after the table, so a store one value
      // too far on either side changes a 123.
      ASSERT_EQ(T[static_cast<std::size_t>(offset)], 123.0);
      ASSERT_EQ(T[static_cast<std::size_t>(offset) + 1 + size], 123.0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, ShiftAnalysisPaths, ::testing::ValuesIn(available_simd_paths()),
                         simd_path_name);

TEST(ShiftSplit, BlocksAreTransformsOfBitReversedDelays) {
  // Each block is exactly what CircSplit computes for a delayed signal, whatever the filter.
  const std::size_t n = 32;
  const int J = 5;
  const V x = random_vector(n, 41);
  for (int taps : {2, 5, 8, 40}) {
    const V h = random_vector(static_cast<std::size_t>(taps), 42);
    for (int D = 1; D <= J; ++D) {
      const V T = host::real_values(split_table(x, J - D, h).get());
      for (int c = 1; c <= D; ++c) {
        const std::size_t size = n >> c;
        for (std::size_t b = 0; b < (std::size_t{1} << c); ++b) {
          // The first stage is the highest bit of b, but its delay counts single samples. In
          // column 2, block 1 (01) was delayed only at the second stage, worth 2 samples, and
          // block 2 (10) only at the first, worth 1.
          const V w = reference::circ_split(delayed(x, reversed_bits(b, c)), J - c, h);
          // At level J - c, circ_split ends with size coarse values followed by size details, so
          // the details of its last stage start at index size.
          EXPECT_TRUE(same_bits(slice(T, static_cast<std::size_t>(c) * n + b * size, size),
                                slice(w, size, size)))
              << "taps " << taps << " D " << D << " column " << c << " block " << b;
        }
      }
      // The coarse blocks exist only for the deepest stage, in column 0, and are compared with the
      // first size values of the same transform.
      const std::size_t size = n >> D;
      for (std::size_t b = 0; b < (std::size_t{1} << D); ++b) {
        const V w = reference::circ_split(delayed(x, reversed_bits(b, D)), J - D, h);
        EXPECT_TRUE(same_bits(slice(T, b * size, size), slice(w, 0, size))) << "coarse block " << b;
      }
    }
  }
}

TEST(ShiftSplit, WorkedExamples) {
  const V x = {1, 2, 3, 4};
  struct Case {
    double L;
    V table;  // column-major
  };
  // At level 0 the second stage splits {3, 7} and {5, 5}: the sums are all 10, and the details are
  // 7 - 3 = 4, 3 - 7 = -4, then 0 and 0.
  const std::vector<Case> cases = {
      {1, {3, 7, 5, 5, 1, 1, -3, 1}},
      {0.5, {3, 7, 5, 5, 1, 1, -3, 1}},  // rounds half up to 1
      {0, {10, 10, 10, 10, 1, 1, -3, 1, 4, -4, 0, 0}},
      {0.49, {10, 10, 10, 10, 1, 1, -3, 1, 4, -4, 0, 0}},
      {2, x},  // D = 0: x itself, as a column
  };
  for (const Case& c : cases)
    EXPECT_EQ(host::real_values(split_table(x, c.L, {1, 1}).get()), c.table) << c.L;

  // Level 2 is J for four samples, so D = 0; the row still comes back as a 4 x 1 column.
  auto row = make_row(x), level = make_scalar(2), h = make_row({1, 1});
  Array T = output_of("ShiftSplit", {row.get(), level.get(), h.get()});
  EXPECT_EQ(shape_of(T.get()), (Shape{4, 1}));
  // Of a matrix only the first column is read.
  const V m = random_vector(24, 8);
  auto matrix = make_double(8, 3, m);
  auto one = make_scalar(1);
  Array Tm = output_of("ShiftSplit", {matrix.get(), one.get(), h.get()});
  // The three columns here are D + 1 with D = 3 - 1, not the three columns of the input.
  EXPECT_EQ(shape_of(Tm.get()), (Shape{8, 3}));
  EXPECT_TRUE(same_bits(host::real_values(Tm.get()), shift_split(slice(m, 0, 8), 2, {1, 1})));
  auto single = make_scalar(5), zero = make_scalar(0);
  EXPECT_EQ(host::real_values(output_of("ShiftSplit", {single.get(), zero.get(), h.get()}).get()),
            V({5}));

  // Each phase alone rebuilds twice the signal with (1, 1); so does their mean.
  EXPECT_EQ(join_table({3, 7, 5, 5, 1, 1, -3, 1}, 4, {1, 1}), V({2, 4, 6, 8}));
  EXPECT_EQ(join_table({3, 7, 5, 5}, 4, {1, 1}), V({3, 7, 5, 5}));  // one column: as a row
}

TEST(ShiftSplit, OrthonormalFiltersReconstructAtEveryLevel) {
  // Orthonormal filters have even length, hence the step of 2. Lengths up to 20 also meet signals
  // of 1, 2 and 8 samples, where the filter wraps around.
  for (int taps = 2; taps <= 20; taps += 2) {
    const V h = orthonormal_filter(taps, static_cast<unsigned>(taps) + 3);
    for (int n : {1, 2, 8, 64, 512}) {
      const V x = random_vector(static_cast<std::size_t>(n), static_cast<unsigned>(n * taps));
      for (int L = 0; L <= levels_of(n); ++L) {
        const V T = host::real_values(split_table(x, L, h).get());
        EXPECT_TRUE(near_all(join_table(T, static_cast<std::size_t>(n), h), x, 1e-12))
            << "taps " << taps << " n " << n << " L " << L;
      }
    }
  }
  // Without the delayed phase, one stage gives back half of x.
  const V h = orthonormal_filter(8);
  const V x = random_vector(16, 9);
  V T = host::real_values(split_table(x, 3, h).get());
  // With n = 16 and D = 1 the table has two columns of 16. Places 8 to 15 of each hold the delayed
  // phase, so this clears its coarse values and its details.
  for (std::size_t i = 8; i < 16; ++i) T[i] = T[16 + i] = 0.0;
  V half = x;
  for (double& v : half) v *= 0.5;
  EXPECT_TRUE(near_all(join_table(T, 16, h), half, 1e-14));
}

TEST(ShiftSplit, RejectsBadCallsWithTheirMessages) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // These three arguments form a valid call with J = 2 and D = 1, and most cases below replace
  // just one of them.
  auto x = make_row({1, 2, 3, 4}), h = make_row({1, 1}), level = make_scalar(1);
  auto three = make_row({1, 2, 3}), twelve = make_double(12, 2, V(24, 1.0)),
       none = make_double(0, 0, {});
  // For four samples, level -1 asks for D = 3, more than J, and level 3 for D = -1, below zero.
  auto minus = make_scalar(-1), beyond = make_scalar(3), nan_level = make_scalar(nan);
  auto huge = make_scalar(1e300), empty_level = make_double(1, 0, {});
  auto ints = host::make_of_class(mxINT32_CLASS, 1, 4), sparse = host::make_sparse(4, 1);
  // Four columns mean D = 3, one more than four rows allow, and six rows are no power of two.
  auto t44 = make_double(4, 4, V(16, 0.0)), t40 = make_double(4, 0, {}),
       t62 = make_double(6, 2, V(12, 0.0));
  auto t42 = make_double(4, 2, V(8, 0.0)), logical = host::make_of_class(mxLOGICAL_CLASS, 1, 2);
  struct Case {
    std::string module;
    int nlhs;
    // These pointers do not own their arrays, so the arrays declared above must outlive the table
    // of cases.
    std::vector<const mxArray*> inputs;
    std::string message, identifier;
  };
  const std::vector<Case> cases = {
      {"ShiftSplit",
       1,
       {x.get(), level.get()},
       "ShiftSplit requires three input arguments.",
       "inputCount"},
      {"ShiftSplit",
       0,
       {x.get(), level.get(), h.get()},
       "ShiftSpilt requires one output argument.",
       "outputCount"},
      {"ShiftSplit",
       2,
       {x.get(), level.get(), h.get()},
       "ShiftSpilt requires one output argument.",
       "outputCount"},
      {"ShiftSplit",
       1,
       {three.get(), level.get(), h.get()},
       "ShiftSpilt requires dyadic length",
       "length"},
      {"ShiftSplit",
       1,
       {twelve.get(), level.get(), h.get()},
       "ShiftSpilt requires dyadic length",
       "length"},
      {"ShiftSplit",
       1,
       {none.get(), level.get(), h.get()},
       "ShiftSpilt requires dyadic length",
       "length"},
      {"ShiftSplit",
       1,
       {x.get(), minus.get(), h.get()},
       "UndecimatedSplit requires D < log_2(n)",
       "level"},
      {"ShiftSplit",
       1,
       {x.get(), nan_level.get(), h.get()},
       "UndecimatedSplit requires D < log_2(n)",
       "level"},
      {"ShiftSplit",
       1,
       {x.get(), beyond.get(), h.get()},
       "UndecimatedSplit requires D >= 0",
       "level"},
      {"ShiftSplit",
       1,
       {x.get(), huge.get(), h.get()},
       "UndecimatedSplit requires D >= 0",
       "level"},
      {"ShiftSplit",
       1,
       {ints.get(), level.get(), h.get()},
       "ShiftSplit requires argument 1 to be a full double array",
       "argumentClass"},
      {"ShiftSplit",
       1,
       {sparse.get(), level.get(), h.get()},
       "ShiftSplit requires argument 1 to be a full double array",
       "argumentClass"},
      {"ShiftSplit",
       1,
       {x.get(), empty_level.get(), h.get()},
       "ShiftSplit requires argument 2 to be a numeric scalar",
       "parameterClass"},
      {"ShiftSplit",
       1,
       {x.get(), level.get(), logical.get()},
       "ShiftSplit requires argument 3 to be a full double array",
       "argumentClass"},
      {"ShiftJoin", 1, {t42.get()}, "ShiftJoin requires two input arguments.", "inputCount"},
      {"ShiftJoin",
       0,
       {t42.get(), h.get()},
       "ShiftJoin requires one output argument.",
       "outputCount"},
      {"ShiftJoin", 1, {t62.get(), h.get()}, "ShiftJoin requires dyadic length", "length"},
      {"ShiftJoin", 1, {t44.get(), h.get()}, "ShiftJoin requires D <= log_2(n)", "depth"},
      // No columns means no rows to read: the length test answers first.
      {"ShiftJoin", 1, {t40.get(), h.get()}, "ShiftJoin requires dyadic length", "length"},
      {"ShiftJoin",
       1,
       {sparse.get(), h.get()},
       "ShiftJoin requires argument 1 to be a full double array",
       "argumentClass"},
      {"ShiftJoin",
       1,
       {t42.get(), ints.get()},
       "ShiftJoin requires argument 2 to be a full double array",
       "argumentClass"},
  };
  for (const Case& c : cases) {
    host::CallResult r = call(c.module, c.nlhs, c.inputs);
    EXPECT_TRUE(r.failed) << c.message;
    // Message and identifier are compared whole, so a change of wording in a module has to be made
    // here as well.
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.identifier, "sigmex:" + c.module + ":" + c.identifier) << c.message;
  }
}

}  // namespace
