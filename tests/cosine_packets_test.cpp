// Sine bell, folding and cosine packet analysis/synthesis: bit for bit against the plain
// transcriptions, the fold/unfold identities, and LocalCosSplit/LocalCosJoin through the
// own host.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "module_call.h"
#include "numeric_support.h"
#include "reference_local_cosine.h"
#include "sigmex/cosine_packets.h"
#include "sigmex/dct4.h"

namespace {
using namespace sigmex;
using test::same_bits;
using V = std::vector<double>;

// The two weight vectors of a fold over b samples, as the kernel fills them; b = 0 leaves both
// empty.
struct Bell {
  V bp, bm;
  explicit Bell(int b) : bp(static_cast<std::size_t>(b)), bm(static_cast<std::size_t>(b)) {
    sine_bell(bp.data(), bm.data(), b);
  }
};

// Sum of squares, which an orthogonal transform must preserve.
double energy(const double* x, std::size_t n) {
  double e = 0;
  for (std::size_t i = 0; i < n; ++i) e += x[i] * x[i];
  return e;
}

// Stands one element past the scratch size that the kernel asks for, so an overrun shows as a
// changed last element.
constexpr double kGuard = -777.0;

// Scratch of exactly the size the kernel names, its contents on entry irrelevant, then a guard.
V scratch_of(std::int64_t size) {
  V s(static_cast<std::size_t>(size) + 1, 3.0);
  s.back() = kGuard;
  return s;
}

// Returns an n by (D + 1) table in column-major order, level d starting at d * n. For n = 8 and D
// = 2 it has 24 values and level 2 starts at index 16.
V analysis(const V& x, int D) {
  const int n = static_cast<int>(x.size());
  const std::size_t m = x.size();
  V T(m * static_cast<std::size_t>(D + 1), -9.0);  // every element must be written
  V s = scratch_of(local_cos_analysis_scratch_size(n, D));
  local_cos_analysis(x.data(), T.data(), n, D, s.data());
  EXPECT_EQ(s.back(), kGuard) << "n=" << n << " D=" << D;
  return T;
}

// The kernel adds up what every column contributes, so a caller that wants one basis must zero the
// rest of the table.
V synthesis(const V& T, int n, int D) {
  V x(static_cast<std::size_t>(n), -9.0);
  V s = scratch_of(local_cos_synthesis_scratch_size(n, D));
  local_cos_synthesis(T.data(), x.data(), n, D, s.data());
  EXPECT_EQ(s.back(), kGuard) << "n=" << n << " D=" << D;
  return x;
}

TEST(LocalCosineKernels, BellAndFoldsMatchPlainTranscriptionBitForBit) {
  unsigned seed = 1;
  for (int b : {0, 1, 2, 3, 7, 64, 1000}) {
    const Bell bell(b);
    const reference::Bell want = reference::sine_bell(b);
    ASSERT_TRUE(same_bits(bell.bp, want.bp)) << b;
    ASSERT_TRUE(same_bits(bell.bm, want.bm)) << b;
    // 2 * b is the shortest block whose two folds do not overlap; the other lengths leave one and
    // six samples between them.
    for (int g : {2 * b, 2 * b + 1, 2 * b + 6}) {
      // b = 0 with g = 0 would be an empty block.
      if (g == 0) continue;
      SCOPED_TRACE("b=" + std::to_string(b) + " g=" + std::to_string(g));
      const std::size_t m = static_cast<std::size_t>(g);
      const V xc = test::random_vector(m, seed++), xl = test::random_vector(m, seed++),
              xr = test::random_vector(m, seed++);
      V got(m), ref(m);
      fold_block(xc.data(), xl.data(), xr.data(), got.data(), g, b, bell.bp.data(), bell.bm.data());
      reference::fold_block(xc.data(), xl.data(), xr.data(), want, b, g, ref.data());
      ASSERT_TRUE(same_bits(got, ref));
      // Mode 1 is the left end of the signal and mode 2 the right end, as the folding test below
      // uses them.
      for (int mode : {1, 2}) {
        // Both sides start from the same contents, so elements the fold leaves alone compare equal
        // and a stray write by either side shows.
        got = xl;
        ref = xl;
        fold_edge(xc.data(), got.data(), g, b, mode, bell.bp.data(), bell.bm.data());
        reference::fold_edge(mode, xc.data(), ref.data(), g, b, want);
        ASSERT_TRUE(same_bits(got, ref));
        // unfold_edge works in place, so each side gets its own copy of the block.
        got = xc;
        ref = xc;
        unfold_edge(got.data(), g, b, mode, bell.bp.data());
        reference::unfold_edge(mode, ref.data(), g, b, want);
        ASSERT_TRUE(same_bits(got, ref));
      }
      // The spill buffers start as copies of xl and xr, again so that comparing whole vectors also
      // covers the elements outside the spill.
      V c(m), l = xl, r = xr, rc(m), rl = xl, rr = xr;
      unfold_block(xc.data(), c.data(), l.data(), r.data(), g, b, bell.bp.data(), bell.bm.data());
      reference::unfold_block(xc.data(), rc.data(), rl.data(), rr.data(), g, b, want);
      ASSERT_TRUE(same_bits(c, rc));
      ASSERT_TRUE(same_bits(l, rl));
      ASSERT_TRUE(same_bits(r, rr));
    }
  }
}

TEST(LocalCosineKernels, AnalysisAndSynthesisMatchPlainTranscriptionBitForBit) {
  unsigned seed = 100;
  // Lengths 1 to 4096, each with every depth it allows; at D = J the blocks are single samples.
  for (int J = 0; J <= 12; ++J) {
    const int n = 1 << J;
    const V x = test::random_vector(static_cast<std::size_t>(n), seed++);
    for (int D = 0; D <= J; ++D) {
      SCOPED_TRACE("n=" + std::to_string(n) + " D=" + std::to_string(D));
      const V T = analysis(x, D);
      ASSERT_TRUE(same_bits(T, reference::local_cos_analysis(x, D)));
      // Synthesis gets noise instead of T, so the match must also hold for a table whose levels do
      // not describe one common signal.
      const V noise = test::random_vector(T.size(), seed++);
      ASSERT_TRUE(same_bits(synthesis(noise, n, D), reference::local_cos_synthesis(noise, n, D)));
    }
  }
}

TEST(LocalCosineKernels, Bell) {
  const Bell one(1);
  const double pi = std::acos(-1.0);
  // With b = 1 the only sample lies at 3 pi / 8: about 0.924 for bp and 0.383 for bm, whose
  // squares add up to 1.
  EXPECT_NEAR(one.bp[0], std::sin(3 * pi / 8), 1e-16);
  EXPECT_NEAR(one.bm[0], std::cos(3 * pi / 8), 1e-16);
  for (int b : {2, 5, 256}) {
    const Bell bell(b);
    for (int i = 0; i < b; ++i) {
      // This identity makes each fold a rotation of a pair of samples, which is why unfolding with
      // the same weights can undo it.
      EXPECT_NEAR(bell.bp[i] * bell.bp[i] + bell.bm[i] * bell.bm[i], 1.0, 1e-15);
      EXPECT_GT(bell.bm[i], 0.0);
      if (i > 0) {
        EXPECT_GT(bell.bp[i], bell.bp[i - 1]);
      }
    }
  }
}

// Two adjacent blocks folded (outer ends through the edge extensions) and unfolded with
// their spills added: the samples come back, and the folds keep the energy.
TEST(LocalCosineKernels, FoldingThenUnfoldingIsTheIdentity) {
  for (int b : {0, 1, 3, 8}) {
    for (int g : {2 * b, 2 * b + 4}) {
      if (g == 0) continue;
      SCOPED_TRACE("b=" + std::to_string(b) + " g=" + std::to_string(g));
      const Bell bell(b);
      const double *bp = bell.bp.data(), *bm = bell.bm.data();
      const std::size_t m = static_cast<std::size_t>(g);
      const V x = test::random_vector(2 * m, static_cast<unsigned>(b * 31 + g));
      const double* left = x.data();
      const double* right = x.data() + g;
      V edge(m), y(2 * m);
      // The first block has no left neighbour, so fold_edge derives one from the block itself and
      // fold_block needs no special case. The edge buffer can serve the right end only after the
      // first fold_block has read it.
      fold_edge(left, edge.data(), g, b, 1, bp, bm);
      fold_block(left, edge.data(), right, y.data(), g, b, bp, bm);
      fold_edge(right, edge.data(), g, b, 2, bp, bm);
      fold_block(right, left, edge.data(), y.data() + g, g, b, bp, bm);
      // Outer ends unchanged, inner pairs rotated.
      for (int i = 0; i < b; ++i) {
        // The edge extension is built so that folding against it gives back the outer samples
        // themselves.
        EXPECT_NEAR(y[i], x[i], 1e-15);
        EXPECT_NEAR(y[2 * m - 1 - i], x[2 * m - 1 - i], 1e-15);
      }
      EXPECT_NEAR(energy(y.data(), 2 * m), energy(x.data(), 2 * m), 1e-13);

      V acc(2 * m, 0.0), own(m), spill_l(m), spill_r(m);
      for (int blk = 0; blk < 2; ++blk) {
        const std::size_t s = blk * m;
        // Unfolding one block yields its own samples plus the parts that belong to its left and
        // right neighbours. A sample near the inner boundary is complete only when both blocks
        // have contributed.
        unfold_block(y.data() + s, own.data(), spill_l.data(), spill_r.data(), g, b, bp, bm);
        for (std::size_t j = 0; j < m; ++j) acc[s + j] += own[j];
        if (blk == 0) {
          // No neighbour spills into an outer end, so unfold_edge completes it in place. It has to
          // run after own was added, because it corrects the accumulated values.
          unfold_edge(acc.data(), g, b, 1, bp);
          // The right spill lands on the first b samples of block 1 and, below, the left spill on
          // the last b samples of block 0. For b = 1 and g = 6 these are indices 6 and 5.
          for (int k = 0; k < b; ++k) acc[m + k] += spill_r[k];
        } else {
          for (int k = 0; k < b; ++k) acc[m - 1 - k] += spill_l[m - 1 - k];
          unfold_edge(acc.data() + m, g, b, 2, bp);
        }
      }
      EXPECT_TRUE(test::near_all(acc, x, 1e-15));
      // With no samples to fold, the blocks must be copied exactly, not just within the tolerance.
      if (b == 0) {
        EXPECT_TRUE(same_bits(y, x));
      }
    }
  }
}

TEST(LocalCosineKernels, TableExamples) {
  // Every column is orthogonal: same energy as the signal.
  const V x = test::random_vector(256, 7);
  const V T = analysis(x, 8);
  for (int d = 0; d <= 8; ++d)
    EXPECT_NEAR(energy(T.data() + d * 256, 256), energy(x.data(), 256), 1e-12) << d;
  // Column 0 is the DCT-IV of the whole signal; the deepest column is the signal itself.
  V c(256), work(static_cast<std::size_t>(dct4_scratch_size(256)));
  // work is sized for 256 values and serves the transforms of length two further down as well.
  dct4_transform(x.data(), c.data(), 256, work.data());
  EXPECT_TRUE(test::near_all(V(T.begin(), T.begin() + 256), c, 1e-14));
  EXPECT_TRUE(test::near_all(V(T.end() - 256, T.end()), x, 1e-15));
  // n = 8, D = 2: blocks of two; b = 1 folds every inner boundary over one sample.
  const V s = {1, 2, 3, 4, 5, 6, 7, 8};
  const V t = analysis(s, 2);
  const double p = std::sin(3 * std::acos(-1.0) / 8), q = std::cos(3 * std::acos(-1.0) / 8);
  // The inner boundaries lie between 2 and 3, 4 and 5, 6 and 7. The left sample becomes p * left -
  // q * right and the right one q * left + p * right: 2 and 3 turn into about 0.70 and 3.54, whose
  // squares still sum to 13. The end samples 1 and 8 have no partner and stay.
  V folded = {
      1, p * 2 - q * 3, q * 2 + p * 3, p * 4 - q * 5, q * 4 + p * 5, p * 6 - q * 7, q * 6 + p * 7,
      8};
  V want(8);
  // Each folded block of two has its own DCT-IV; together they form the column that starts at 2 *
  // 8 = 16 in the table.
  for (int i = 0; i < 4; ++i)
    dct4_transform(folded.data() + 2 * i, want.data() + 2 * i, 2, work.data());
  EXPECT_TRUE(test::near_all(V(t.begin() + 16, t.end()), want, 1e-14));
}

// Synthesis of one basis from the table: a single level, the whole table, and a basis mixed
// from three levels.
TEST(LocalCosineKernels, SynthesisOfABasisReturnsTheSignal) {
  const int n = 64, D = 4;
  const V x = test::random_vector(n, 8);
  const V T = analysis(x, D);
  for (int keep = 0; keep <= D; ++keep) {
    V one(T.size(), 0.0);
    // Each level alone is a complete basis, so one column with zeros elsewhere must give the
    // signal back.
    std::copy(T.begin() + keep * n, T.begin() + (keep + 1) * n, one.begin() + keep * n);
    EXPECT_TRUE(test::near_all(synthesis(one, n, D), x, 1e-14)) << keep;
  }
  V all = x;
  // The full table holds D + 1 = 5 complete bases and synthesis adds them, so the result is 5 * x.
  for (double& v : all) v *= D + 1;
  EXPECT_TRUE(test::near_all(synthesis(T, n, D), all, 1e-13));
  // Level 1 for the first half, level 2 for the next quarter, level 4 for the rest.
  V mixed(T.size(), 0.0);
  // Blocks are 32, 16 and 4 long at levels 1, 2 and 4. The copies take one block, one block and
  // four blocks, which cover 0..63 once without overlap; a gap or an overlap would break the
  // reconstruction.
  std::copy(T.begin() + 1 * n, T.begin() + 1 * n + 32, mixed.begin() + 1 * n);
  std::copy(T.begin() + 2 * n + 32, T.begin() + 2 * n + 48, mixed.begin() + 2 * n + 32);
  std::copy(T.begin() + 4 * n + 48, T.begin() + 5 * n, mixed.begin() + 4 * n + 48);
  EXPECT_TRUE(test::near_all(synthesis(mixed, n, D), x, 1e-14));
}

using test::Array;
using test::error_of;
using test::output_of;
using test::Shape;

TEST(LocalCosSplit, TablesThroughTheHost) {
  const V x = test::random_vector(32, 9);
  Array row = test::make_row(x), column = test::make_column(x), depth = test::make_scalar(3);
  Array text = host::make_of_class(mxCHAR_CLASS, 1, 4), none = test::make_double(0, 0, {});
  const V want = analysis(x, 3);
  // Row and column signals must give the same table, and the third argument, though required, must
  // not affect it whether it is a number, text or empty.
  for (const mxArray* signal : {row.get(), column.get()})
    for (const mxArray* third : {depth.get(), text.get(), none.get()}) {
      Array T = output_of("LocalCosSplit", {signal, depth.get(), third});
      EXPECT_EQ(test::shape_of(T.get()), (Shape{32, 4}));
      EXPECT_TRUE(same_bits(host::real_values(T.get()), want));
    }
  // The depth is x + 0.5 truncated: 2.4 and 1.5 give 2, -0.7 gives 0.
  struct Depth {
    double value;
    int columns;
  };
  // 1.49 becomes 1.99 and so depth 1, two columns; 5.2 becomes 5.7 and so depth 5, the deepest for
  // n = 32.
  for (const Depth c :
       {Depth{2.4, 3}, Depth{1.5, 3}, Depth{1.49, 2}, Depth{-0.7, 1}, Depth{5.2, 6}}) {
    Array d = test::make_scalar(c.value);
    Array T = output_of("LocalCosSplit", {row.get(), d.get(), d.get()});
    EXPECT_EQ(test::shape_of(T.get()), (Shape{32, static_cast<std::size_t>(c.columns)})) << c.value;
  }
  // A matrix is read as its first column, an imaginary part ignored; n = 1 gives x.
  Array matrix = test::make_double(32, 2, V(64, 1.0), V(64, 2.0));
  Array T = output_of("LocalCosSplit", {matrix.get(), depth.get(), depth.get()});
  EXPECT_TRUE(same_bits(host::real_values(T.get()), analysis(V(32, 1.0), 3)));
  // For n = 1 the DCT-IV is multiplication by sqrt(2) * cos(pi / 4) = 1, exact only up to
  // rounding.
  Array single = test::make_scalar(-4.5), zero = test::make_scalar(0);
  EXPECT_TRUE(test::near_all(
      host::real_values(output_of("LocalCosSplit", {single.get(), zero.get(), zero.get()}).get()),
      {-4.5}, 1e-15));
}

TEST(LocalCosSplit, Errors) {
  Array x = test::make_row(V(8, 1.0)), six = test::make_row(V(6, 1.0));
  // The limit for eight samples is log2(8) = 3, and 3.5 is the smallest value past it: 3.5 + 0.5 =
  // 4.
  Array zero = test::make_scalar(0), four = test::make_scalar(4), big = test::make_scalar(3.5);
  // -1.6 + 0.5 = -1.1 truncates to -1, while -1.4 would still give 0. NaN is expected to fail as
  // too small, infinity as too large.
  Array minus = test::make_scalar(-1.6), nan = test::make_scalar(std::nan(""));
  Array inf = test::make_scalar(std::numeric_limits<double>::infinity());
  // The 8 by 0 array has a dyadic row count but no samples, and is expected to fail as a length
  // error too.
  Array empty = test::make_double(0, 0, {}), eight_by_zero = test::make_double(8, 0, {});
  Array ints = host::make_of_class(mxINT32_CLASS, 1, 8),
        cell = host::make_of_class(mxCELL_CLASS, 1, 1);
  // in holds borrowed pointers, so the arrays above must live until the loop has run.
  struct Case {
    int nlhs;
    std::vector<const mxArray*> in;
    std::string message;
  };
  const std::string args = "LocalCosSplit requires three input arguments.";
  const std::string above = "LocalCosSplit requires D <= log_2(n)";
  const std::string below = "LocalCosSplit requires D >= 0";
  const std::string dyadic = "LocalCosSplit requires dyadic length";
  const std::vector<Case> cases = {
      {1, {x.get(), zero.get()}, args},
      {1, {x.get(), zero.get(), zero.get(), zero.get()}, args},
      {0, {x.get(), zero.get(), zero.get()}, "LocalCosSplit requires one output argument."},
      {2, {x.get(), zero.get(), zero.get()}, "LocalCosSplit requires one output argument."},
      {1, {six.get(), zero.get(), zero.get()}, dyadic},
      {1, {empty.get(), zero.get(), zero.get()}, dyadic},
      {1, {eight_by_zero.get(), zero.get(), zero.get()}, dyadic},
      {1, {x.get(), four.get(), zero.get()}, above},
      {1, {x.get(), big.get(), zero.get()}, above},
      {1, {x.get(), inf.get(), zero.get()}, above},
      {1, {x.get(), minus.get(), zero.get()}, below},
      {1, {x.get(), nan.get(), zero.get()}, below},
      {1, {six.get(), four.get(), zero.get()}, dyadic},  // the length comes before the depth
      {1,
       {ints.get(), zero.get(), zero.get()},
       "LocalCosSplit requires argument 1 to be a full double array"},
      {1,
       {x.get(), empty.get(), zero.get()},
       "LocalCosSplit requires argument 2 to be a numeric scalar"},
      {1,
       {x.get(), cell.get(), zero.get()},
       "LocalCosSplit requires argument 2 to be a numeric scalar"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of("LocalCosSplit", c.nlhs, c.in), c.message);
}

TEST(LocalCosJoin, SynthesisThroughTheHost) {
  // The mixed basis for n = 32, D = 3: rows 0..15 of level 1, 16..23 of level 2, 24..31 of
  // level 3.
  const V x = test::random_vector(32, 10);
  Array signal = test::make_column(x), depth = test::make_scalar(3);
  Array T = output_of("LocalCosSplit", {signal.get(), depth.get(), depth.get()});
  const V t = host::real_values(T.get());
  V basis(t.size(), 0.0);
  // Column d starts at 32 * d, so the three pieces sit at 32..47, 80..87 and 120..127.
  std::copy(t.begin() + 32, t.begin() + 48, basis.begin() + 32);
  std::copy(t.begin() + 64 + 16, t.begin() + 64 + 24, basis.begin() + 64 + 16);
  std::copy(t.begin() + 96 + 24, t.end(), basis.begin() + 96 + 24);
  Array B = test::make_double(32, 4, basis), extra = test::make_scalar(1);
  // Only the table matters: the two extra arguments are accepted, and later calls leave them out.
  Array y = output_of("LocalCosJoin", {B.get(), extra.get(), extra.get()});
  // The result is a row, although the signal went in as a column.
  EXPECT_EQ(test::shape_of(y.get()), (Shape{1, 32}));
  EXPECT_TRUE(test::near_all(host::real_values(y.get()), x, 1e-14));
  // The depth comes from the table's width, 4 columns meaning D = 3, so the direct kernel call
  // must agree in every bit.
  EXPECT_TRUE(same_bits(host::real_values(y.get()), synthesis(basis, 32, 3)));

  // One column is a DCT-IV (to within rounding: its ends go through the edge correction);
  // a 1 by 1 table gives its value.
  Array col = test::make_column(x), one = test::make_scalar(2.75);
  V c(32), work(static_cast<std::size_t>(dct4_scratch_size(32)));
  dct4_transform(x.data(), c.data(), 32, work.data());
  EXPECT_TRUE(
      test::near_all(host::real_values(output_of("LocalCosJoin", {col.get()}).get()), c, 1e-14));
  EXPECT_TRUE(test::near_all(host::real_values(output_of("LocalCosJoin", {one.get()}).get()),
                             {2.75}, 1e-15));
}

TEST(LocalCosJoin, Errors) {
  // A 1 by 8 row reads as n = 1 with D = 7, above log2(1) = 0. The 8 by 5 table has D = 4, above
  // 3.
  Array row = test::make_row(V(8, 1.0)), wide = test::make_double(8, 5, V(40, 1.0));
  // A table without columns is expected to fail with the length message, not a depth one.
  Array no_columns = test::make_double(8, 0, {}), six = test::make_double(6, 2, V(12, 1.0));
  Array no_rows = test::make_double(0, 3, {}), t = test::make_double(8, 2, V(16, 1.0));
  Array logical = host::make_of_class(mxLOGICAL_CLASS, 8, 1);
  // As in the LocalCosSplit cases, the pointers are borrowed from the arrays declared above.
  struct Case {
    int nlhs;
    std::vector<const mxArray*> in;
    std::string message;
  };
  const std::string above = "LocalCosJoin requires D <= log_2(n)";
  const std::string dyadic = "LocalCosJoin requires dyadic length";
  const std::vector<Case> cases = {
      {1, {}, "LocalCosJoin requires one input argument."},
      {0, {t.get()}, "LocalCosJoin requires one output argument."},
      {2, {t.get()}, "LocalCosJoin requires one output argument."},
      {1, {row.get()}, above},
      {1, {wide.get()}, above},
      {1, {no_columns.get()}, "LocalCosJoin requires dyadic length"},
      {1, {six.get()}, dyadic},
      {1, {no_rows.get()}, dyadic},
      {1, {logical.get()}, "LocalCosJoin requires argument 1 to be a full double array"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of("LocalCosJoin", c.nlhs, c.in), c.message);
}

}  // namespace
