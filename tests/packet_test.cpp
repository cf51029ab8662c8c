// Wavelet packet tables: the kernels against plain transcriptions of the table steps, and
// PacketSplit and PacketJoin through the own host.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "module_call.h"
#include "numeric_support.h"
#include "reference_filters.h"
#include "sigmex/packets.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using V = std::vector<double>;

// Rounds up: the loop stops at the smallest J with 2^J >= n, so 8 gives 3, 1 gives 0 and 12 would
// give 4. The tests pass only powers of two, where the result is the exact logarithm and serves as
// the largest depth tried.
int log2_of(std::size_t n) {
  int J = 0;
  while ((std::size_t{1} << J) < n) ++J;
  return J;
}

// The table as written: copy each packet to scratch, split it, place the halves, toggling
// the order for odd packets.
V reference_split(const V& x, int D, const V& h) {
  const std::size_t n = x.size();
  const V g = reference::mirror(h);
  // One block of n values per depth, D + 1 blocks in all. Depth d starts at d * n and holds 2^d
  // packets of n >> d values, so block 0 is the signal itself and a signal of 4 values at D = 2
  // takes 12.
  V T(n * static_cast<std::size_t>(D + 1));
  std::copy(x.begin(), x.end(), T.begin());
  for (int d = 0; d < D; ++d) {
    // Packet length at this depth and half of it. D must not exceed log2(n): at D = log2(n) the
    // last split has m = 2 and q = 1, and one level more would start from single values with q =
    // 0.
    const std::size_t m = n >> d, q = m / 2;
    for (std::size_t j = 0; j < (std::size_t{1} << d); ++j) {
      const std::size_t t = j % 2;
      const auto from = T.begin() + static_cast<long>(d * n + j * m);
      const V s(from, from + static_cast<long>(m));
      const V c = reference::decimate_coarse(s, h), e = reference::decimate_detail(s, g);
      const std::size_t next = (static_cast<std::size_t>(d) + 1) * n;
      // For odd j the two halves change places. Packet 0 puts its coarse half in slot 0 and its
      // detail in slot 1, while packet 1 puts its detail in slot 2 and its coarse half in slot 3.
      // This toggling brings the deepest packets into order of sign changes, which the Walsh test
      // below relies on.
      std::copy(c.begin(), c.end(), T.begin() + static_cast<long>(next + (2 * j + t) * q));
      std::copy(e.begin(), e.end(), T.begin() + static_cast<long>(next + (2 * j + 1 - t) * q));
    }
  }
  return T;
}

// Works from the deepest block up to depth 0 and adds the table's own packet at each depth instead
// of replacing it. Each block therefore contributes to the result. After the pass for depth d, y
// holds 2^d joined packets of n >> d values.
V reference_join(const V& T, std::size_t n, int D, const V& h) {
  const V g = reference::mirror(h);
  V y(T.begin() + static_cast<long>(static_cast<std::size_t>(D) * n),
      T.begin() + static_cast<long>(static_cast<std::size_t>(D + 1) * n));
  for (int d = D - 1; d >= 0; --d) {
    const std::size_t m = n >> d, q = m / 2;
    for (std::size_t i = 0; i < (std::size_t{1} << d); ++i) {
      const std::size_t t = i % 2;
      const auto own = T.begin() + static_cast<long>(static_cast<std::size_t>(d) * n + i * m);
      V B(own, own + static_cast<long>(m));
      // Children 2i and 2i + 1 fill the same range of y that parent i is copied to at the end of
      // the loop body. Each call returns a copy and the parent grows in B, so the second child is
      // still intact when it is read.
      const auto child = [&](std::size_t b) {
        return V(y.begin() + static_cast<long>(b * q), y.begin() + static_cast<long>((b + 1) * q));
      };
      const V a = reference::expand_coarse(child(2 * i + t), h);
      // The order of additions is part of the expected result: coarse plus own first, then detail
      // plus that sum. Floating-point addition is not associative, so another grouping could
      // change the last bits and fail the bitwise comparison.
      for (std::size_t k = 0; k < m; ++k) B[k] = a[k] + B[k];
      const V e = reference::expand_detail(child(2 * i + 1 - t), g);
      for (std::size_t k = 0; k < m; ++k) B[k] = e[k] + B[k];
      std::copy(B.begin(), B.end(), y.begin() + static_cast<long>(i * m));
    }
  }
  return y;
}

// The filters are random and need not be orthonormal, because the check is equality of arithmetic
// and not a property of the transform. Length 1 allows only D = 0, and a filter without taps is
// covered too. The seed advances with each draw, so the cases use different seeds.
TEST(PacketKernels, MatchPlainTranscriptionBitForBit) {
  unsigned seed = 100;
  for (int n : {1, 2, 4, 8, 32, 256}) {
    const int J = log2_of(static_cast<std::size_t>(n));
    for (int taps : {0, 1, 2, 3, 4, 7, 8, 20, 2 * n + 3}) {  // also longer than every packet
      const V x = random_vector(static_cast<std::size_t>(n), seed++);
      const V h = random_vector(static_cast<std::size_t>(taps), seed++);
      const V g = reference::mirror(h);
      for (int D = 0; D <= J; ++D) {
        SCOPED_TRACE("n=" + std::to_string(n) + " taps=" + std::to_string(taps) +
                     " D=" + std::to_string(D));
        const std::size_t size = static_cast<std::size_t>(n) * static_cast<std::size_t>(D + 1);
        // The kernel gets a pointer to the second cell, so the two 77.0 values sit directly before
        // and after its n * (D + 1) outputs and reveal a write just outside the table.
        V T(size + 2, 77.0);  // guards on both sides
        packet_analysis(x.data(), T.data() + 1, n, D, h.data(), g.data(), taps);
        EXPECT_EQ(T.front(), 77.0);
        EXPECT_EQ(T.back(), 77.0);
        const V table(T.begin() + 1, T.end() - 1);
        ASSERT_TRUE(same_bits(table, reference_split(x, D, h)));

        // Synthesis of an arbitrary table, not only of an analysed one.
        const V R = random_vector(size, seed++);
        // The output is guarded on both sides, the scratch only behind its end, where the 5.0 must
        // survive. The scratch size depends on n alone, so this also checks that it is enough for
        // filters longer than the signal and for the deepest D.
        V y(static_cast<std::size_t>(n) + 2, 77.0),
            s(static_cast<std::size_t>(packet_synthesis_scratch_size(n)) + 1, 5.0);
        packet_synthesis(R.data(), y.data() + 1, n, D, h.data(), g.data(), taps, s.data());
        EXPECT_EQ(y.front(), 77.0);
        EXPECT_EQ(y.back(), 77.0);
        EXPECT_EQ(s.back(), 5.0);
        ASSERT_TRUE(same_bits(V(y.begin() + 1, y.end() - 1),
                              reference_join(R, static_cast<std::size_t>(n), D, h)));
      }
    }
  }
}

// By hand: h = (1, 1) turns the pairs (1, 2) and (3, 4) into sums 3, 7 and differences 1, 1.
// Splitting (3, 7) again gives 10 and 4. The values are listed column by column, one column per
// depth.
TEST(PacketSplitModule, WorkedExamplesAndShapes) {
  const Array x = make_row({1, 2, 3, 4}), haar = make_row({1, 1});
  const Array d1 = make_scalar(1), d2 = make_scalar(2);
  Array T = output_of("PacketSplit", {x.get(), d1.get(), haar.get()});
  EXPECT_EQ(shape_of(T.get()), (Shape{4, 2}));
  EXPECT_EQ(host::real_values(T.get()), V({1, 2, 3, 4, 3, 7, 1, 1}));
  // Packet 1 of depth 1, (1, 1), is odd: its detail 0 comes before its coarse value 2.
  T = output_of("PacketSplit", {x.get(), d2.get(), haar.get()});
  EXPECT_EQ(host::real_values(T.get()), V({1, 2, 3, 4, 3, 7, 1, 1, 10, 4, 0, 2}));
  // PacketJoin gets no depth argument; the three columns stand for D = 2. The filter (1, 1) has
  // squared norm 2, so each level down and back doubles what it carries, which is where the
  // factors 2 and 4 come from.
  Array y = output_of("PacketJoin", {T.get(), haar.get()});
  EXPECT_EQ(shape_of(y.get()), (Shape{1, 4}));
  EXPECT_EQ(host::real_values(y.get()), V({7, 14, 21, 28}));  // x + 2x + 4x

  // Depth rounding half up, and D = 0 gives the signal as a column whatever its orientation.
  struct Depth {
    double given;
    std::size_t columns;
  };
  // -0.4 and 0.49 both become depth 0 and leave one column, while 1.5 goes up to 2 and 2.4 down to
  // 2, giving three. The case -0.4 also shows that a negative depth is refused only if it is still
  // negative after rounding.
  for (const Depth& c : {Depth{-0.4, 1}, Depth{0.49, 1}, Depth{1.5, 3}, Depth{2.4, 3}}) {
    const Array depth = make_scalar(c.given);
    const Array t = output_of("PacketSplit", {x.get(), depth.get(), haar.get()});
    EXPECT_EQ(shape_of(t.get()), (Shape{4, c.columns})) << c.given;
  }
  const Array d0 = make_scalar(0);
  T = output_of("PacketSplit", {x.get(), d0.get(), haar.get()});
  EXPECT_EQ(shape_of(T.get()), (Shape{4, 1}));
  y = output_of("PacketJoin", {T.get(), haar.get()});
  EXPECT_EQ(host::real_values(y.get()), V({1, 2, 3, 4}));

  // Of a matrix only the first column is analysed.
  const V m = random_vector(24, 3);
  // Storage is column by column, so the first eight of the 24 values are column one of M.
  const Array M = make_double(8, 3, m), first = make_column(V(m.begin(), m.begin() + 8));
  const Array h4 = make_row(orthonormal_filter(4));
  const Array d3 = make_scalar(3);
  EXPECT_EQ(host::real_values(output_of("PacketSplit", {M.get(), d3.get(), h4.get()}).get()),
            host::real_values(output_of("PacketSplit", {first.get(), d3.get(), h4.get()}).get()));
}

// The Hadamard rows with h = (1, 1): each lands on the row of its number of sign changes.
TEST(PacketSplitModule, WalshFunctionsLandInSequencyOrder) {
  // Entry i of row r is -1 when r and i share an odd number of one bits. For r = 4 that gives four
  // times 1, then four times -1: one sign change, so packet 1. For r = 1 the signs alternate, with
  // seven changes, so packet 7.
  const int n = 8;
  const Array haar = make_row({1, 1}), depth = make_scalar(3);
  for (int r = 0; r < n; ++r) {
    V w(n);
    for (int i = 0; i < n; ++i)
      w[static_cast<std::size_t>(i)] = __builtin_parity(static_cast<unsigned>(r & i)) ? -1.0 : 1.0;
    int changes = 0;
    for (int i = 1; i < n; ++i)
      changes += w[static_cast<std::size_t>(i)] != w[static_cast<std::size_t>(i - 1)];
    const Array x = make_column(w);
    const V T =
        host::real_values(output_of("PacketSplit", {x.get(), depth.get(), haar.get()}).get());
    for (int k = 0; k < n; ++k) {
      // At depth 3 a packet is a single value, so k is the packet number. The sign is left open: r
      // = 4 has shrunk to (4, -4) before its last split, and second minus first is -8. Small
      // integers are exact in double, which allows EXPECT_EQ.
      const double v = T[static_cast<std::size_t>(3 * n + k)];
      if (k == changes)
        EXPECT_EQ(std::fabs(v), 8.0) << "row " << r;
      else
        EXPECT_EQ(v, 0.0) << "row " << r << " k " << k;
    }
  }
}

// An orthonormal split keeps the sum of squares, so each column must carry the energy of the
// signal, and each column joined alone must restore it. Joining D + 1 columns together hence gives
// (D + 1) * x.
TEST(PacketModules, OrthonormalFiltersKeepEnergyAndResynthesize) {
  for (int taps = 2; taps <= 20; taps += 2) {
    const V hv = orthonormal_filter(taps);
    const Array h = make_column(hv);
    for (int n : {1, 4, 64}) {  // 4 taps and more are longer than the deepest packets
      const int J = log2_of(static_cast<std::size_t>(n));
      const V xv = random_vector(static_cast<std::size_t>(n), static_cast<unsigned>(taps * n));
      const Array x = make_row(xv);
      double energy = 0;
      for (double v : xv) energy += v * v;
      for (int D = 0; D <= J; ++D) {
        SCOPED_TRACE("taps=" + std::to_string(taps) + " n=" + std::to_string(n) +
                     " D=" + std::to_string(D));
        const Array depth = make_scalar(D);
        const Array T = output_of("PacketSplit", {x.get(), depth.get(), h.get()});
        V t = host::real_values(T.get());
        for (int d = 0; d <= D; ++d) {
          double e = 0;
          for (int k = 0; k < n; ++k)
            e += t[static_cast<std::size_t>(d * n + k)] * t[static_cast<std::size_t>(d * n + k)];
          EXPECT_NEAR(e, energy, 1e-12);
        }
        V want(xv);
        for (double& v : want) v *= D + 1;
        EXPECT_TRUE(near_all(host::real_values(output_of("PacketJoin", {T.get(), h.get()}).get()),
                             want, 1e-12));
        // Keeping one column alone gives the signal back.
        for (int k = 0; k < n * (D + 1); ++k)
          if (k / n != D / 2) t[static_cast<std::size_t>(k)] = 0.0;
        // Only column D / 2 still holds values, for example column 1 of 0 to 3 when D = 3. The
        // zeros went into the vector t, after its use in the energy check, and not into T.
        const Array one =
            make_double(static_cast<std::size_t>(n), static_cast<std::size_t>(D + 1), t);
        EXPECT_TRUE(near_all(host::real_values(output_of("PacketJoin", {one.get(), h.get()}).get()),
                             xv, 1e-12));
      }
    }
  }
}

// The cases keep plain pointers taken with get(), so the named arrays must outlive the table of
// cases.
TEST(PacketModules, RefuseBadCallsWithTheirMessages) {
  const Array x4 = make_row({1, 2, 3, 4}), h = make_row({1, 1}), d1 = make_scalar(1);
  const Array d3 = make_scalar(3), dneg = make_scalar(-1), dnan = make_scalar(NAN);
  const Array empty = make_double(0, 0, {}), x3 = make_row({1, 2, 3}),
              x12 = make_column(V(12, 1.0));
  const Array rows4by0 = make_double(4, 0, {});
  // Eight rows allow a depth of at most 3, that is four columns, so the 8 by 5 table is one level
  // too deep. Six rows are refused for their length before depth matters.
  const Array t85 = make_double(8, 5, V(40, 0.0)), t80 = make_double(8, 0, {}),
              t62 = make_double(6, 2, V(12, 0.0));
  const Array single = host::make_of_class(mxSINGLE_CLASS, 1, 4), sparse = host::make_sparse(4, 1);
  const Array nodepth = make_double(0, 0, {});
  struct Case {
    const char* module;
    int nlhs;
    std::vector<const mxArray*> inputs;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"PacketSplit", 1, {x4.get(), d1.get()}, "PacketSplit requires three input arguments."},
      {"PacketSplit",
       0,
       {x4.get(), d1.get(), h.get()},
       "PacketSplit requires one output argument."},
      {"PacketSplit",
       2,
       {x4.get(), d1.get(), h.get()},
       "PacketSplit requires one output argument."},
      {"PacketSplit", 1, {empty.get(), d1.get(), h.get()}, "PacketSplit requires dyadic length"},
      {"PacketSplit", 1, {rows4by0.get(), d1.get(), h.get()}, "PacketSplit requires dyadic length"},
      {"PacketSplit", 1, {x3.get(), d1.get(), h.get()}, "PacketSplit requires dyadic length"},
      {"PacketSplit", 1, {x12.get(), d1.get(), h.get()}, "PacketSplit requires dyadic length"},
      {"PacketSplit", 1, {x4.get(), d3.get(), h.get()}, "PacketSplit requires D < log_2(n)"},
      {"PacketSplit", 1, {x4.get(), dneg.get(), h.get()}, "PacketSplit requires D >= 0"},
      {"PacketSplit", 1, {x4.get(), dnan.get(), h.get()}, "PacketSplit requires D >= 0"},
      {"PacketSplit",
       1,
       {single.get(), d1.get(), h.get()},
       "PacketSplit requires argument 1 to be a full double array"},
      {"PacketSplit",
       1,
       {x4.get(), nodepth.get(), h.get()},
       "PacketSplit requires argument 2 to be a numeric scalar"},
      {"PacketSplit",
       1,
       {x4.get(), d1.get(), sparse.get()},
       "PacketSplit requires argument 3 to be a full double array"},
      {"PacketJoin", 1, {t85.get()}, "PacketJoin requires two input arguments."},
      {"PacketJoin", 0, {t85.get(), h.get()}, "PacketJoin requires one output argument."},
      {"PacketJoin", 1, {t62.get(), h.get()}, "PacketJoin requires dyadic length"},
      {"PacketJoin", 1, {t85.get(), h.get()}, "PacketJoin requires D <= log_2(n)"},
      // A table without columns has no rows to read either.
      {"PacketJoin", 1, {t80.get(), h.get()}, "PacketJoin requires dyadic length"},
      {"PacketJoin",
       1,
       {sparse.get(), h.get()},
       "PacketJoin requires argument 1 to be a full double array"},
      {"PacketJoin",
       1,
       {x4.get(), single.get()},
       "PacketJoin requires argument 2 to be a full double array"},
  };
  // Whole messages are compared, so a change of wording in a module must be repeated here.
  for (const Case& c : cases)
    EXPECT_EQ(error_of(c.module, c.nlhs, c.inputs), c.message) << c.module;
}

}  // namespace
