// Centred biorthogonal transforms: the centred kernels against their formulas, the
// expansions as exact transposes of the decimations (every filter length), the drivers
// against plain cascades, and DualSplit and DualJoin through the own host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "module_call.h"
#include "numeric_support.h"
#include "reference_filters.h"
#include "sigmex/dual_filters.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using reference::wrap;
using V = std::vector<double>;
using Kernel = void (*)(const double*, double*, int, const double*, int);

// Plain transcriptions: one modulo per sample, taps ascending.
V ref_mirror(const V& f) {
  const int L = static_cast<int>(f.size());
  // q is the index of the middle tap (the left one of the two middle taps for even L), and tap k
  // is negated when q + k is odd. The tap at q therefore keeps its sign whatever the length: {1,
  // 2, 1} has q = 1 and gives {-1, 2, -1}.
  const int q = (L - 1) / 2;
  V g(f.size());
  for (int k = 0; k < L; ++k)
    g[static_cast<std::size_t>(k)] =
        static_cast<double>(((q + k) % 2 == 0) ? 1 : -1) * f[static_cast<std::size_t>(k)];
  return g;
}

// Output i sums h[t] * x[2i - L/2 + t] with indices taken round the block, so three taps read x[2i
// - 1], x[2i] and x[2i + 1]. A signal of one sample has n / 2 = 0 and gives an empty result.
V ref_decimate_coarse(const V& x, const V& h) {
  const int n = static_cast<int>(x.size()), L = static_cast<int>(h.size());
  V y(static_cast<std::size_t>(n / 2));
  for (int i = 0; i < n / 2; ++i) {
    double s = 0.0;
    // The order of the taps is part of the reference: floating-point addition is not associative,
    // so a kernel that summed in another order could differ in the last bit and fail same_bits.
    for (int t = 0; t < L; ++t)
      s +=
          h[static_cast<std::size_t>(t)] * x[static_cast<std::size_t>(wrap(2L * i - L / 2 + t, n))];
    y[static_cast<std::size_t>(i)] = s;
  }
  return y;
}

// Here the taps run against the signal: tap t reads x[2i + (L + 1)/2 - t]. For L = 3 that is x[2i
// + 2], x[2i + 1], x[2i], so the middle tap sits on the odd sample 2i + 1, whereas the coarse sum
// is centred on the even sample 2i.
V ref_decimate_detail(const V& x, const V& g) {
  const int n = static_cast<int>(x.size()), L = static_cast<int>(g.size());
  V y(static_cast<std::size_t>(n / 2));
  for (int i = 0; i < n / 2; ++i) {
    double s = 0.0;
    for (int t = 0; t < L; ++t)
      s += g[static_cast<std::size_t>(t)] *
           x[static_cast<std::size_t>(wrap(2L * i + (L + 1) / 2 - t, n))];
    y[static_cast<std::size_t>(i)] = s;
  }
  return y;
}

// For odd L = 2k + 1 these are the expansions as stated (a = k, b = k + 1); for even L
// they are the same sums over the taps the decimations pair with p.
V ref_expand_coarse(const V& c, const V& h) {
  // Solving the coarse decimation's index p = 2i - L/2 + t for i gives i = (p + a - t) / 2, which
  // is an integer for every other tap only. The parity test also holds for negative sums, since an
  // odd one leaves -1 and not 0, and the division that follows is then exact.
  const int m = static_cast<int>(c.size()), L = static_cast<int>(h.size()), a = L / 2;
  V y(2 * c.size());
  for (int p = 0; p < 2 * m; ++p) {
    double s = 0.0;
    for (int t = 0; t < L; ++t)
      if ((p + a - t) % 2 == 0)
        s += h[static_cast<std::size_t>(t)] * c[static_cast<std::size_t>(wrap((p + a - t) / 2, m))];
    y[static_cast<std::size_t>(p)] = s;
  }
  return y;
}

V ref_expand_detail(const V& d, const V& g) {
  // The same inversion for the detail decimation: p = 2i + b - t gives i = (p + t - b) / 2. The
  // tap enters with the opposite sign to the coarse expansion because the detail taps run
  // backwards over the signal.
  const int m = static_cast<int>(d.size()), L = static_cast<int>(g.size()), b = (L + 1) / 2;
  V y(2 * d.size());
  for (int p = 0; p < 2 * m; ++p) {
    double s = 0.0;
    for (int t = 0; t < L; ++t)
      if ((p + t - b) % 2 == 0)
        s += g[static_cast<std::size_t>(t)] * d[static_cast<std::size_t>(wrap((p + t - b) / 2, m))];
    y[static_cast<std::size_t>(p)] = s;
  }
  return y;
}

// Calls a kernel on the middle of a buffer that has one extra 123.0 at each end, so a write one
// sample before or after the output shows up. The checks are EXPECT, so the result is still
// returned and compared by the caller.
V run(Kernel kernel, const V& x, const V& f, std::size_t out) {
  V y(out + 2, 123.0);
  kernel(x.data(), y.data() + 1, static_cast<int>(x.size()), f.data(), static_cast<int>(f.size()));
  EXPECT_EQ(y.front(), 123.0);
  EXPECT_EQ(y.back(), 123.0);
  return V(y.begin() + 1, y.end() - 1);
}
// The kernels take only the input length, so the output size has to be derived here: half the
// input for a decimation, rounded down to 0 for one sample, and twice the input for an expansion.
V decimated(Kernel k, const V& x, const V& f) { return run(k, x, f, x.size() / 2); }
V expanded(Kernel k, const V& x, const V& f) { return run(k, x, f, 2 * x.size()); }

// Lets the library build the detail filter; the expected side uses ref_mirror, so the two sign
// rules are checked against each other.
V centred_mirror(const V& f) {
  V g(f.size());
  mirror_filter_centered(f.data(), g.data(), static_cast<int>(f.size()));
  return g;
}

TEST(DualKernels, CentredMirrorSigns) {
  EXPECT_EQ(centred_mirror({1, 2, 1}), V({-1, 2, -1}));
  EXPECT_EQ(centred_mirror({1, 2, 3, 4, 5}), V({1, -2, 3, -4, 5}));
  EXPECT_EQ(centred_mirror({1}), V({1}));
  // s0 = +1 for lengths 1, 2, 5, 6, 9, 10 and -1 for 3, 4, 7, 8.
  for (int L = 1; L <= 10; ++L) {
    // The first sign is + when (L - 1) / 2 is even. That quotient is 0 for L = 1, 2, then 1 for 3,
    // 4, then 2 for 5, 6, which makes the sign repeat with period 4 in L.
    const double s0 = (L % 4 == 1 || L % 4 == 2) ? 1.0 : -1.0;
    EXPECT_EQ(centred_mirror(V(static_cast<std::size_t>(L), 1.0))[0], s0) << L;
  }
  // An empty filter must pass through with nothing read or written.
  EXPECT_EQ(centred_mirror({}), V());
}

TEST(DualKernels, MatchPlainFormulasBitForBit) {
  unsigned seed = 1;
  for (int n : {1, 2, 4, 8, 16, 64, 512}) {
    // The lengths tied to n put the filter just below, at and just above the block length, and
    // then past two and four times it, where the index goes round the block more than once. Length
    // 0 must give sums of zero.
    for (int L : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 21, n - 1, n, n + 1, 2 * n + 3, 4 * n + 2}) {
      if (L < 0) continue;
      SCOPED_TRACE("n=" + std::to_string(n) + " L=" + std::to_string(L));
      const V x = random_vector(static_cast<std::size_t>(n), seed++);
      const V f = random_vector(static_cast<std::size_t>(L), seed++);
      const V g = centred_mirror(f);
      // The mirrored filter is checked first, and ASSERT stops the test on a mismatch, because g
      // is the input of both sides of the detail comparisons below.
      ASSERT_TRUE(same_bits(g, ref_mirror(f)));
      ASSERT_TRUE(same_bits(decimated(decimate_coarse_centered, x, f), ref_decimate_coarse(x, f)));
      ASSERT_TRUE(same_bits(decimated(decimate_detail_centered, x, g), ref_decimate_detail(x, g)));
      // The expansions take x as n coefficients and return 2n samples, so n = 1 is a real case for
      // them although the decimations then return nothing.
      ASSERT_TRUE(same_bits(expanded(expand_coarse_centered, x, f), ref_expand_coarse(x, f)));
      ASSERT_TRUE(same_bits(expanded(expand_detail_centered, x, g), ref_expand_detail(x, g)));
    }
  }
}

TEST(DualKernels, WorkedExamples) {
  const V impulse4 = {1, 0, 0, 0};
  // A unit coefficient at 0 reads out one column of the expansion. With a = 1, p = 0 meets tap 1
  // (value 2), p = 1 meets tap 2 (value 3), and p = 7 meets tap 0 at index (7 + 1) / 2 = 4, which
  // wraps to 0 and gives the 1 at the end.
  EXPECT_EQ(expanded(expand_coarse_centered, impulse4, {1, 2, 3}), V({2, 3, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(expanded(expand_detail_centered, impulse4, {1, 2, 3}), V({3, 2, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(expanded(expand_coarse_centered, impulse4, {1, 2, 3, 4, 5}),
            V({3, 4, 5, 0, 0, 0, 1, 2}));
  // With b = 3 the taps come out reversed: p = 0 to 3 pick taps 3, 2, 1, 0, and p = 7 picks tap 4
  // at (7 + 4 - 3) / 2 = 4, wrapped to 0.
  EXPECT_EQ(expanded(expand_detail_centered, impulse4, {1, 2, 3, 4, 5}),
            V({4, 3, 2, 1, 0, 0, 0, 5}));
  const V impulse8 = {1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(decimated(decimate_coarse_centered, impulse8, {1, 2, 3}), V({2, 0, 0, 0}));
  // Output 0 reads samples 2, 1, 0 and finds the impulse under its last tap, 3; output 3 reads
  // samples 8, 7, 6, where 8 wraps to 0, and finds it under its first tap, 1.
  EXPECT_EQ(decimated(decimate_detail_centered, impulse8, {1, 2, 3}), V({3, 0, 0, 1}));
}

// Column by column on unit vectors: the expansion matrix is the decimation matrix
// transposed, entry for entry, for odd and even lengths and filters longer than the block.
TEST(DualKernels, ExpansionsAreExactTransposesOfDecimations) {
  for (int n : {2, 4, 8}) {
    const int m = n / 2;
    for (int L = 1; L <= 2 * n + 3; ++L) {
      SCOPED_TRACE("n=" + std::to_string(n) + " L=" + std::to_string(L));
      // The seed depends on L alone, so f stays the same over all p and i. The detail kernels get
      // f without mirroring it, since the transpose relation holds for arbitrary taps.
      const V f = random_vector(static_cast<std::size_t>(L), static_cast<unsigned>(40 + L));
      for (int p = 0; p < n; ++p) {
        V e(static_cast<std::size_t>(n), 0.0);
        e[static_cast<std::size_t>(p)] = 1.0;
        const V dc = decimated(decimate_coarse_centered, e, f);
        const V dd = decimated(decimate_detail_centered, e, f);
        for (int i = 0; i < m; ++i) {
          V u(static_cast<std::size_t>(m), 0.0);
          u[static_cast<std::size_t>(i)] = 1.0;
          // Entry (p, i) of the expansion must equal entry (i, p) of the decimation. When the
          // filter is longer than the block several taps land on one entry, and exact equality
          // then also needs both kernels to add them in the same order.
          EXPECT_EQ(expanded(expand_coarse_centered, u, f)[static_cast<std::size_t>(p)],
                    dc[static_cast<std::size_t>(i)]);
          EXPECT_EQ(expanded(expand_detail_centered, u, f)[static_cast<std::size_t>(p)],
                    dd[static_cast<std::size_t>(i)]);
        }
      }
    }
  }
}

// The cascades as written, on one signal.
V ref_split(V q, int L, const V& f1, const V& f2) {
  // The signal length is a power of two, 2^J, and the rounds stop when 2^L coarse values are left.
  // Length 8 with L = 2 takes one round, with L = 0 three; a negative L counts as 0.
  const int J = static_cast<int>(std::log2(static_cast<double>(q.size())));
  if (L > J - 1) return q;
  // The detail filter comes from f2 while the coarse one is f1. ref_join crosses them the other
  // way, mirroring f1 and expanding the coarse part with f2, so both take the filters in the same
  // order.
  const V g = ref_mirror(f2);
  std::size_t m = q.size();
  for (int r = 0; r < J - std::max(L, 0); ++r) {
    // Both decimations read this copy, because the results are written back over the same first m
    // values: coarse in the first half, detail in the second. The next round touches only the
    // coarse half.
    const V s(q.begin(), q.begin() + static_cast<long>(m));
    const V c = ref_decimate_coarse(s, f1), d = ref_decimate_detail(s, g);
    std::copy(c.begin(), c.end(), q.begin());
    std::copy(d.begin(), d.end(), q.begin() + static_cast<long>(m / 2));
    m /= 2;
  }
  return q;
}

// L must already lie in 0..J, as it is used as a shift and as the size of the copied coarse part.
// With L = J that copy is the whole signal and no round runs.
V ref_join(const V& q, int L, const V& f1, const V& f2) {
  const int J = static_cast<int>(std::log2(static_cast<double>(q.size())));
  const V g = ref_mirror(f1);
  V y(q.size());
  std::size_t m = std::size_t{1} << L;
  std::copy(q.begin(), q.begin() + static_cast<long>(m), y.begin());
  for (int r = 0; r < J - L; ++r) {
    // The coarse part comes from y, which grows from round to round, and the details from q, where
    // those for a block of m values lie in [m, 2m). Both expansions are finished before y is
    // overwritten.
    const V s0 = ref_expand_coarse(V(y.begin(), y.begin() + static_cast<long>(m)), f2);
    const V s1 = ref_expand_detail(
        V(q.begin() + static_cast<long>(m), q.begin() + static_cast<long>(2 * m)), g);
    m *= 2;
    for (std::size_t k = 0; k < m; ++k) y[k] = s1[k] + s0[k];
  }
  return y;
}

TEST(DualModules, MatchPlainCascadesBitForBit) {
  unsigned seed = 500;
  for (int n : {1, 2, 8, 64}) {
    const int J = static_cast<int>(std::log2(static_cast<double>(n)));
    // The pairs mix odd, even and empty filters and some longer than twice the signal; the two
    // lengths of a pair differ, so exchanged filters would show. One filter is passed as a row and
    // the other as a column, and both forms must be accepted.
    for (auto lengths :
         {std::pair<int, int>{5, 3}, {3, 5}, {4, 2}, {0, 7}, {9, 2 * n + 1}, {2 * n + 2, 6}}) {
      const V f1 = random_vector(static_cast<std::size_t>(lengths.first), seed++);
      const V f2 = random_vector(static_cast<std::size_t>(lengths.second), seed++);
      const Array a1 = make_row(f1), a2 = make_column(f2);
      // A 1 by 3 array would be one signal of length 3, so n = 1 takes a single column.
      const std::size_t signals = n == 1 ? 1 : 3;
      const V xv = random_vector(signals * static_cast<std::size_t>(n), seed++);
      const Array x = make_double(static_cast<std::size_t>(n), signals, xv);
      // Levels -1 and J + 1 lie just outside the useful range and check how the modules treat
      // them.
      for (int L = -1; L <= J + 1; ++L) {
        SCOPED_TRACE("n=" + std::to_string(n) + " f1=" + std::to_string(lengths.first) +
                     " f2=" + std::to_string(lengths.second) + " L=" + std::to_string(L));
        const Array level = make_scalar(L);
        const V w = host::real_values(
            output_of("DualSplit", {x.get(), level.get(), a1.get(), a2.get()}).get());
        // DualJoin gets the random x and not the output of DualSplit, so an error in one module
        // cannot hide an error in the other.
        const V y = host::real_values(
            output_of("DualJoin", {x.get(), level.get(), a1.get(), a2.get()}).get());
        // Each column is a signal of its own, stored as n consecutive values.
        for (std::size_t j = 0; j < signals; ++j) {
          const V col(xv.begin() + static_cast<long>(j) * n,
                      xv.begin() + static_cast<long>(j + 1) * n);
          const V wj(w.begin() + static_cast<long>(j) * n,
                     w.begin() + static_cast<long>(j + 1) * n);
          const V yj(y.begin() + static_cast<long>(j) * n,
                     y.begin() + static_cast<long>(j + 1) * n);
          ASSERT_TRUE(same_bits(wj, ref_split(col, L, f1, f2)));
          // ref_split handles levels outside 0..J itself, but ref_join cannot, so the level is
          // clamped here: -1 becomes 0, and J + 1 becomes J, which returns the column as it is.
          ASSERT_TRUE(same_bits(yj, ref_join(col, std::clamp(L, 0, J), f1, f2)));
        }
      }
    }
  }
}

TEST(DualModules, WorkedExamplesAndReconstruction) {
  const Array x = make_row({1, 2, 3, 4, 5, 6, 7, 8});
  const Array l2 = make_scalar(2), l0 = make_scalar(0);
  const Array b121 = make_row({1, 2, 1});
  // One round, since 8 = 2^3 and the level is 2. The first coarse value is 8 + 2*1 + 2 = 12, with
  // 8 wrapped in from the end. The details vanish on the straight ramp except at the wrap: -1 +
  // 2*8 - 7 = 8.
  EXPECT_EQ(
      host::real_values(output_of("DualSplit", {x.get(), l2.get(), b121.get(), b121.get()}).get()),
      V({12, 12, 20, 28, 0, 0, 0, 8}));

  const Array f1 = make_row({-1.0 / 8, 1.0 / 4, 3.0 / 4, 1.0 / 4, -1.0 / 8});
  const Array f2 = make_column({0.5, 1, 0.5});
  const Array w = output_of("DualSplit", {x.get(), l2.get(), f1.get(), f2.get()});
  EXPECT_EQ(shape_of(w.get()), (Shape{1, 8}));
  EXPECT_EQ(host::real_values(w.get()), V({2, 3, 5, 8, 0, 0, 0, 4}));
  // Exact equality is possible because the taps are small binary fractions and the samples small
  // integers, so no sum here is rounded.
  EXPECT_EQ(host::real_values(output_of("DualJoin", {w.get(), l2.get(), f1.get(), f2.get()}).get()),
            host::real_values(x.get()));

  // The pair, either way round, reconstructs at every level (clamped outside 0..J).
  const V sv = random_vector(64, 9);
  const Array s = make_column(sv);
  for (int swap = 0; swap < 2; ++swap) {
    const Array& a = swap ? f2 : f1;
    const Array& b = swap ? f1 : f2;
    // With 64 samples J is 6, so these levels pass both ends of the range. Split and join get the
    // filters in the same order, and random samples do round, hence a tolerance in place of
    // equality.
    for (int L = -3; L <= 8; ++L) {
      const Array level = make_scalar(L);
      const Array c = output_of("DualSplit", {s.get(), level.get(), a.get(), b.get()});
      const Array r = output_of("DualJoin", {c.get(), level.get(), a.get(), b.get()});
      EXPECT_EQ(shape_of(r.get()), (Shape{64, 1}));
      EXPECT_TRUE(near_all(host::real_values(r.get()), sv, 1e-12)) << "swap " << swap << " L " << L;
    }
  }

  // A NaN level acts as 0 (and returns at once); L >= J returns the input.
  const Array nan = make_scalar(NAN), l9 = make_scalar(9);
  EXPECT_EQ(
      host::real_values(output_of("DualSplit", {s.get(), nan.get(), f1.get(), f2.get()}).get()),
      host::real_values(output_of("DualSplit", {s.get(), l0.get(), f1.get(), f2.get()}).get()));
  EXPECT_EQ(
      host::real_values(output_of("DualSplit", {s.get(), l9.get(), f1.get(), f2.get()}).get()), sv);
  EXPECT_EQ(
      host::real_values(output_of("DualJoin", {s.get(), nan.get(), f1.get(), f2.get()}).get()),
      host::real_values(output_of("DualJoin", {s.get(), l0.get(), f1.get(), f2.get()}).get()));
  EXPECT_EQ(host::real_values(output_of("DualJoin", {s.get(), l9.get(), f1.get(), f2.get()}).get()),
            sv);
}

// One level of DualJoin with the filters swapped is the transpose of one level of
// DualSplit, also for even lengths where no expansion formula is stated.
TEST(DualModules, JoinIsTheTransposeOfSplitForEveryFilterLength) {
  // Length 8 at level 2 is exactly one round, so the outputs are single columns of the two
  // matrices: four coarse rows followed by four detail rows.
  const int n = 8;
  const Array level = make_scalar(2);
  for (auto lengths : {std::pair<int, int>{5, 3}, {4, 4}, {2, 6}, {6, 3}, {20, 17}}) {
    const Array f1 = make_row(random_vector(static_cast<std::size_t>(lengths.first), 61));
    const Array f2 = make_row(random_vector(static_cast<std::size_t>(lengths.second), 62));
    for (int p = 0; p < n; ++p) {
      V e(n, 0.0);
      e[static_cast<std::size_t>(p)] = 1.0;
      const Array ep = make_column(e);
      const V split = host::real_values(
          output_of("DualSplit", {ep.get(), level.get(), f1.get(), f2.get()}).get());
      for (int i = 0; i < n; ++i) {
        V u(n, 0.0);
        u[static_cast<std::size_t>(i)] = 1.0;
        const Array ui = make_column(u);
        // The filters must be swapped: DualSplit uses its first filter for the coarse half and
        // mirrors its second, DualJoin mirrors its first and uses its second for the coarse half.
        // After the swap each half meets the same taps in both modules.
        const V join = host::real_values(
            output_of("DualJoin", {ui.get(), level.get(), f2.get(), f1.get()}).get());
        EXPECT_EQ(join[static_cast<std::size_t>(p)], split[static_cast<std::size_t>(i)])
            << lengths.first << "," << lengths.second << " p " << p << " i " << i;
      }
    }
  }
}

TEST(DualModules, RefuseBadCallsWithTheirMessages) {
  // Every bad call below starts from these valid arguments and spoils one thing, so the message
  // can be traced to that fault.
  const Array x = make_row({1, 2, 3, 4}), l = make_scalar(1), f = make_row({1, 2, 1});
  const Array empty = make_double(0, 0, {}), x3 = make_row({1, 2, 3}),
              x12 = make_double(12, 2, V(24, 1.0));
  const Array rows4by0 = make_double(4, 0, {});
  // Their shapes are those of a valid signal and a valid filter, so only the class can be the
  // ground for refusal. The one-character text below serves the level in the same way.
  const Array integers = host::make_of_class(mxINT32_CLASS, 1, 4),
              logical = host::make_of_class(mxLOGICAL_CLASS, 1, 3);
  const Array text = host::make_of_class(mxCHAR_CLASS, 1, 1);
  // The inputs are plain pointers into the arrays declared above, which must outlive the list of
  // cases.
  struct Case {
    const char* module;
    int nlhs;
    std::vector<const mxArray*> inputs;
    std::string message;
  };
  std::vector<Case> cases;
  for (const char* m : {"DualSplit", "DualJoin"}) {
    const std::string name(m);
    cases.push_back({m, 1, {x.get(), l.get(), f.get()}, name + " requires four input arguments."});
    cases.push_back({m,
                     1,
                     {x.get(), l.get(), f.get(), f.get(), f.get()},
                     name + " requires four input arguments."});
    cases.push_back(
        {m, 0, {x.get(), l.get(), f.get(), f.get()}, name + " requires one output argument."});
    cases.push_back(
        {m, 2, {x.get(), l.get(), f.get(), f.get()}, name + " requires one output argument."});
    // Neither the empty array nor 4 by 0 holds a signal, and 3 and 12 are not powers of two; the
    // 12 by 2 case shows that the column length is what counts for a matrix.
    for (const Array* bad : {&empty, &x3, &x12, &rows4by0})
      cases.push_back(
          {m, 1, {bad->get(), l.get(), f.get(), f.get()}, name + " requires dyadic length"});
    cases.push_back({m,
                     1,
                     {integers.get(), l.get(), f.get(), f.get()},
                     name + " requires argument 1 to be a full double array"});
    cases.push_back({m,
                     1,
                     {x.get(), empty.get(), f.get(), f.get()},
                     name + " requires argument 2 to be a numeric scalar"});
    cases.push_back({m,
                     1,
                     {x.get(), text.get(), f.get(), f.get()},
                     name + " requires argument 2 to be a numeric scalar"});
    cases.push_back({m,
                     1,
                     {x.get(), l.get(), f.get(), logical.get()},
                     name + " requires argument 4 to be a full double array"});
  }
  for (const Case& c : cases)
    EXPECT_EQ(error_of(c.module, c.nlhs, c.inputs), c.message) << c.module;
}

}  // namespace
