// The total-variation kernels against plain per-element transcriptions (modulo indices,
// the fixed term order), their adjointness, and the four modules through the own host.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "module_call.h"
#include "numeric_support.h"
#include "sigmex/simd.h"
#include "sigmex/tv.h"
#include "simd_paths.h"

namespace {
using namespace sigmex;
using test::same_bits;
using V = std::vector<double>;

// Checks periodic differences, their adjoint, pair lengths and shrinkage against slow reference
// functions, then the modules that expose them. The references work on a column-major grid that
// wraps at its edges and add their terms in a fixed order, so the kernel tests can demand equal
// bits instead of a tolerance. Their input is random data with zeros, a NaN and an infinity
// planted at known places. The module tests go through the host's call with small worked values,
// complex planes, empty arrays and arguments that must be refused.
struct Grid {
  int m, n;
  // Column-major index with both subscripts wrapped. The second modulus is needed because % keeps
  // the sign of a negative operand: with m = 5, i = -1 gives (-1 + 5) % 5 = 4, the last row, and i
  // = 5 gives 0.
  std::size_t at(int i, int j) const {
    return static_cast<std::size_t>(((i % m + m) % m) + ((j % n + n) % n) * m);
  }
  std::size_t size() const { return static_cast<std::size_t>(m) * static_cast<std::size_t>(n); }
};

// d1 steps along j to the next column and d2 along i to the next row; the last column and row take
// their neighbour from the first. The outputs must already hold g.size() elements, since they are
// written by index.
void reference_gradient(const V& u, Grid g, V& d1, V& d2) {
  for (int j = 0; j < g.n; ++j)
    for (int i = 0; i < g.m; ++i) {
      d1[g.at(i, j)] = u[g.at(i, j + 1)] - u[g.at(i, j)];
      d2[g.at(i, j)] = u[g.at(i + 1, j)] - u[g.at(i, j)];
    }
}

// Previous minus current value of a1 - a3 along j and of a2 - a4 along i. This sign, opposite to
// the usual divergence, is what makes it the adjoint of the forward differences in
// reference_gradient.
V reference_divergence(const V& a1, const V& a2, const V& a3, const V& a4, Grid g, double s) {
  V r(g.size());
  for (int j = 0; j < g.n; ++j)
    for (int i = 0; i < g.m; ++i) {
      // The eight terms enter one at a time because rounding depends on the order. Forming a1 - a3
      // first would be equal on paper but could change the last bits, and the results are compared
      // bit for bit.
      double t = a1[g.at(i, j - 1)];
      t = t - a3[g.at(i, j - 1)];
      t = t - a1[g.at(i, j)];
      t = t + a3[g.at(i, j)];
      t = t + a2[g.at(i - 1, j)];
      t = t - a4[g.at(i - 1, j)];
      t = t - a2[g.at(i, j)];
      t = t + a4[g.at(i, j)];
      // The scale multiplies the finished sum once; scaling the terms separately would round
      // differently.
      r[g.at(i, j)] = t * s;
    }
  return r;
}

// Length of the pair at k, the four squares added in their fixed order.
double reference_length(const V* re, const V* im, std::size_t k) {
  // The pair is (A1 + A3, A2 + A4), so planes 0 and 2 belong together, as do 1 and 3.
  const double pr = re[0][k] + re[2][k], qr = re[1][k] + re[3][k];
  // A null im selects the real formula, with two squares instead of four.
  if (im == nullptr) return std::sqrt(pr * pr + qr * qr);
  const double pi = im[0][k] + im[2][k], qi = im[1][k] + im[3][k];
  // Both squares of the first sum come before those of the second: real, imaginary, real,
  // imaginary. Another order could round to a different length.
  double c = pr * pr;
  c = c + pi * pi;
  c = c + qr * qr;
  c = c + qi * qi;
  return std::sqrt(c);
}

// Random fields sprinkled with the values that exercise the branches: exact zeros, NaN,
// infinities and pairs whose length is exactly 5.
V field(std::size_t count, unsigned seed) {
  V f = test::random_vector(count, seed);
  // Index 0 is zero in each field, so every grid, even 1 x 1, has an exact zero, and fields of
  // equal size share their zeros. Pairs built from such fields therefore have length 0 at
  // multiples of 7, where the shrinkage factor would divide by zero.
  for (std::size_t k = 0; k < count; k += 7) f[k] = 0.0;
  // Positions 3 and 5 are not multiples of 7, so the zeros do not overlap them. The size checks
  // let the smallest grids through: a 2 x 2 field gets the NaN but no infinity.
  if (count > 3) f[3] = std::numeric_limits<double>::quiet_NaN();
  if (count > 5) f[5] = -std::numeric_limits<double>::infinity();
  return f;
}

// Grids of one row or one column make an element its own neighbour in that direction. The odd
// sizes, such as 31 x 9, leave rows that do not fill a whole number of vectors.
const std::vector<Grid> kGrids = {{1, 1}, {1, 7},   {7, 1},  {2, 2},  {3, 5},
                                  {5, 3}, {16, 16}, {31, 9}, {64, 33}};

// The kernels run on every instruction-set path the processor has.
class TvKernelPaths : public test::SimdPathTest {};

TEST_P(TvKernelPaths, DifferencesMatchTranscriptionBitForBit) {
  // The seed runs on across grids, so no two fields in this test share one.
  unsigned seed = 1;
  for (Grid g : kGrids) {
    SCOPED_TRACE(std::to_string(g.m) + "x" + std::to_string(g.n));
    V a[4];
    for (V& f : a) f = field(g.size(), seed++);
    V d1(g.size()), d2(g.size()), e1(g.size()), e2(g.size());
    periodic_gradient(a[0].data(), d1.data(), d2.data(), g.m, g.n);
    reference_gradient(a[0], g, e1, e2);
    EXPECT_TRUE(same_bits(d1, e1));
    EXPECT_TRUE(same_bits(d2, e2));
    // A scale of 1 shows the bare sum, 0.37 adds the rounding of the final product, and 1e300
    // takes it to extreme magnitudes.
    for (double s : {1.0, 0.37, 1e300}) {
      V r(g.size());
      periodic_divergence(a[0].data(), a[1].data(), a[2].data(), a[3].data(), r.data(), g.m, g.n,
                          s);
      EXPECT_TRUE(same_bits(r, reference_divergence(a[0], a[1], a[2], a[3], g, s))) << s;
    }
  }
}

TEST_P(TvKernelPaths, PointwiseMatchTranscriptionBitForBit) {
  // With four doubles to a vector, 203 = 4 * 50 + 3 leaves three elements for the tail.
  const std::size_t count = 203;  // not a whole number of vectors
  V re[4], im[4];
  for (unsigned k = 0; k < 4; ++k) {
    re[k] = field(count, 10 + k);
    im[k] = field(count, 20 + k);
  }
  // Element 1 has length exactly 5, real or complex, for the tie s = 5.
  for (unsigned k = 0; k < 4; ++k) re[k][1] = im[k][1] = 0.0;
  // The sums are 3 + 0 and 4 + 0, so the length is sqrt(9 + 16) = 5 without rounding. Index 1 is
  // free of the special values planted by field, and its imaginary parts were just cleared, so the
  // complex length is 5 too.
  re[0][1] = 3.0;
  re[1][1] = 4.0;
  const FieldPlanes r{re[0].data(), re[1].data(), re[2].data(), re[3].data()};
  const FieldPlanes i{im[0].data(), im[1].data(), im[2].data(), im[3].data()};
  for (bool complex : {false, true}) {
    const V* imv = complex ? im : nullptr;
    V v(count);
    pair_magnitude(r, complex ? &i : nullptr, v.data(), static_cast<int>(count));
    V want(count);
    for (std::size_t k = 0; k < count; ++k) want[k] = reference_length(re, imv, k);
    EXPECT_TRUE(same_bits(v, want));
    // At 1e-300 ordinary lengths keep a factor of 1, because c - s rounds back to c, while zero
    // lengths are still cut to zero. A NaN threshold makes s >= c false everywhere, so the factor
    // and the results become NaN.
    for (double s : {0.5, 5.0, 1e-300, std::numeric_limits<double>::quiet_NaN()}) {
      // The fill value 9 shows whether an output was written: with real fields both imaginary
      // outputs must still hold it afterwards.
      V w1r(count, 9), w2r(count, 9), w1i(count, 9), w2i(count, 9);
      isotropic_shrink(r, complex ? &i : nullptr, w1r.data(), w2r.data(), w1i.data(), w2i.data(),
                       static_cast<int>(count), s);
      V e1r(count), e2r(count), e1i(count, 9), e2i(count, 9);
      for (std::size_t k = 0; k < count; ++k) {
        const double c = reference_length(re, imv, k);
        // The comparison comes first so that a zero length with s > 0 skips the division 0 / 0.
        // For length 5 and s = 0.5 the factor is 4.5 / 5 = 0.9; at s = 5 the tie counts as zero.
        const double f = s >= c ? 0.0 : (c - s) / c;
        const bool zero = s >= c;
        // The zero is written out, not computed as 0 * sum, because a negative sum would give
        // -0.0, whose bits differ from 0.0.
        e1r[k] = zero ? 0.0 : f * (re[0][k] + re[2][k]);
        e2r[k] = zero ? 0.0 : f * (re[1][k] + re[3][k]);
        if (complex) {
          e1i[k] = zero ? 0.0 : f * (im[0][k] + im[2][k]);
          e2i[k] = zero ? 0.0 : f * (im[1][k] + im[3][k]);
        }
      }
      EXPECT_TRUE(same_bits(w1r, e1r)) << s;
      EXPECT_TRUE(same_bits(w2r, e2r)) << s;
      EXPECT_TRUE(same_bits(w1i, e1i)) << s;  // untouched for real fields
      EXPECT_TRUE(same_bits(w2i, e2i)) << s;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllPaths, TvKernelPaths, ::testing::ValuesIn(test::available_simd_paths()),
                         test::simd_path_name);

// The sum of d1 * p + d2 * q must equal the sum of u * r; wrapping leaves no boundary terms. With
// u = p = {1, 3, 2, 4} and q = {5, 7, 6, 8} on a 2 x 2 grid, both are -10.
TEST(TvKernels, DivergenceIsTheAdjointOfTheGradient) {
  for (Grid g : kGrids) {
    // Plain random vectors are used instead of field, since one NaN would spoil both sums. The
    // zero planes stand in for a3 and a4, leaving p and q as the whole field.
    const V u = test::random_vector(g.size(), 3), p = test::random_vector(g.size(), 4),
            q = test::random_vector(g.size(), 5), zero(g.size(), 0.0);
    V d1(g.size()), d2(g.size()), r(g.size());
    periodic_gradient(u.data(), d1.data(), d2.data(), g.m, g.n);
    periodic_divergence(p.data(), q.data(), zero.data(), zero.data(), r.data(), g.m, g.n, 1.0);
    double lhs = 0, rhs = 0;
    for (std::size_t k = 0; k < g.size(); ++k) {
      lhs += d1[k] * p[k] + d2[k] * q[k];
      rhs += u[k] * r[k];
    }
    // The two sums round along different paths, so a tolerance is needed here, and it grows with
    // the number of terms.
    EXPECT_NEAR(lhs, rhs, 1e-12 * static_cast<double>(g.size())) << g.m << "x" << g.n;
  }
}

using test::Array;
using test::call;
using test::error_of;
using test::make_double;
using test::make_scalar;
using test::output_of;
using test::shape_of;

// All outputs of a call that must succeed.
std::vector<Array> outputs_of(const std::string& name, int nlhs,
                              const std::vector<const mxArray*>& in) {
  // gtest's ASSERT macros need a void function, so a failed call is recorded with EXPECT and the
  // outputs are returned as they are. The move is explicit because returning a member would
  // otherwise copy it.
  host::CallResult r = call(name, nlhs, in);
  EXPECT_FALSE(r.failed) << name << ": " << r.message;
  return std::move(r.outputs);
}

TEST(TvModules, Examples) {
  // Values are listed column by column. Along j the first row gives 2 - 1 = 1 and wraps to 1 - 2 =
  // -1; along i the first column gives 3 - 1 = 2 and wraps to 1 - 3 = -2.
  Array u = make_double(2, 2, {1, 3, 2, 4});  // [1 2; 3 4]
  std::vector<Array> d = outputs_of("Form_Gradient", 2, {u.get()});
  EXPECT_EQ(host::real_values(d[0].get()), V({1, 1, -1, -1}));
  EXPECT_EQ(host::real_values(d[1].get()), V({2, -2, 2, -2}));

  Array a1 = make_double(2, 2, {1, 3, 2, 4}), a2 = make_double(2, 2, {5, 7, 6, 8});
  Array z = make_double(2, 2, V(4, 0.0)), two = make_scalar(2);
  // First element: (2 - 1) + (7 - 5) = 3, times the scale 2, is 6. Both previous values come from
  // the wrapped edge.
  Array r = output_of("Form_Divergence", {a1.get(), a2.get(), z.get(), z.get(), two.get()});
  EXPECT_EQ(host::real_values(r.get()), V({6, -2, 2, -6}));

  Array three = make_scalar(3), four = make_scalar(4), zero = make_scalar(0), one = make_scalar(1);
  struct Shrink {
    double s, w1, w2;
  };
  // The pair (3, 4) has length 5. At 2.5 the factor is exactly 0.5, giving 1.5 and 2; at the tie 5
  // and above it both outputs are zero.
  for (Shrink c : {Shrink{2.5, 1.5, 2.0}, Shrink{5, 0, 0}, Shrink{6, 0, 0}}) {
    Array s = make_scalar(c.s);
    std::vector<Array> w =
        outputs_of("Form_Shrinkage", 2, {three.get(), four.get(), zero.get(), zero.get(), s.get()});
    EXPECT_EQ(host::real_values(w[0].get()), V({c.w1})) << c.s;
    EXPECT_EQ(host::real_values(w[1].get()), V({c.w2})) << c.s;
  }
  // A3 = 2 joins A1 = 1 to make 3, so the length is 5 only if the third input is added in.
  Array v = output_of("Form_Magnitude", {one.get(), four.get(), two.get(), zero.get()});
  EXPECT_EQ(host::real_values(v.get()), V({5}));

  // Complex: A1 = 3i, A2 = 4 + 0i, A3 = A4 = 0 + 0i.
  Array c1 = make_double(1, 1, {0}, {3}), c2 = make_double(1, 1, {4}, {0});
  // The zeros carry an imaginary plane because the module refuses a mix of real and complex
  // fields.
  Array c0 = make_double(1, 1, {0}, {0});
  Array s = make_scalar(2.5);
  // The length is sqrt(9 + 16) = 5, with the 9 coming from the imaginary plane, and one factor of
  // 0.5 scales both planes.
  std::vector<Array> w =
      outputs_of("Form_Shrinkage", 2, {c1.get(), c2.get(), c0.get(), c0.get(), s.get()});
  EXPECT_TRUE(mxIsComplex(w[0].get()) && mxIsComplex(w[1].get()));
  EXPECT_EQ(host::real_values(w[0].get()), V({0}));
  EXPECT_EQ(host::imag_values(w[0].get()), V({1.5}));
  EXPECT_EQ(host::real_values(w[1].get()), V({2}));
  EXPECT_EQ(host::imag_values(w[1].get()), V({0}));
  Array m = output_of("Form_Magnitude", {c1.get(), c2.get(), c0.get(), c0.get()});
  // A length is real even when the fields are complex.
  EXPECT_FALSE(mxIsComplex(m.get()));
  EXPECT_EQ(host::real_values(m.get()), V({5}));
}

// Gradient and divergence are linear, so each plane must match a real call on that plane alone.
// Shrinkage and magnitude are left out because the length mixes the two planes.
TEST(TvModules, ComplexPlanesAreIndependentRealCalls) {
  const std::size_t rows = 5, cols = 4, count = rows * cols;
  V re[4], im[4];
  Array real_in[4], imag_in[4], complex_in[4];
  for (unsigned k = 0; k < 4; ++k) {
    re[k] = test::random_vector(count, 40 + k);
    im[k] = test::random_vector(count, 50 + k);
    real_in[k] = make_double(rows, cols, re[k]);
    imag_in[k] = make_double(rows, cols, im[k]);
    complex_in[k] = make_double(rows, cols, re[k], im[k]);
  }
  Array s = make_scalar(0.7);
  // The list holds borrowed pointers, so the arrays and s must stay alive until the call is done.
  auto all = [&](Array* a) {
    return std::vector<const mxArray*>{a[0].get(), a[1].get(), a[2].get(), a[3].get(), s.get()};
  };
  std::vector<Array> gc = outputs_of("Form_Gradient", 2, {complex_in[0].get()});
  std::vector<Array> gr = outputs_of("Form_Gradient", 2, {real_in[0].get()});
  std::vector<Array> gi = outputs_of("Form_Gradient", 2, {imag_in[0].get()});
  Array dc = output_of("Form_Divergence", all(complex_in));
  Array dr = output_of("Form_Divergence", all(real_in));
  Array di = output_of("Form_Divergence", all(imag_in));
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(same_bits(host::real_values(gc[k].get()), host::real_values(gr[k].get())));
    EXPECT_TRUE(same_bits(host::imag_values(gc[k].get()), host::real_values(gi[k].get())));
    EXPECT_EQ(shape_of(gc[k].get()), (test::Shape{rows, cols}));
  }
  EXPECT_TRUE(same_bits(host::real_values(dc.get()), host::real_values(dr.get())));
  EXPECT_TRUE(same_bits(host::imag_values(dc.get()), host::real_values(di.get())));
}

TEST(TvModules, EmptyFieldsGiveEmptyOutputs) {
  // Shapes with one nonzero side show that the outputs keep 0 x 3 or 4 x 0 and do not collapse to
  // 0 x 0.
  for (test::Shape sh : {test::Shape{0, 0}, test::Shape{0, 3}, test::Shape{4, 0}}) {
    Array e = make_double(sh.m, sh.n, {}), s = make_scalar(1);
    const std::vector<const mxArray*> four = {e.get(), e.get(), e.get(), e.get()};
    const std::vector<const mxArray*> five = {e.get(), e.get(), e.get(), e.get(), s.get()};
    for (Array& a : outputs_of("Form_Gradient", 2, {e.get()})) EXPECT_EQ(shape_of(a.get()), sh);
    for (Array& a : outputs_of("Form_Shrinkage", 2, five)) EXPECT_EQ(shape_of(a.get()), sh);
    EXPECT_EQ(shape_of(output_of("Form_Divergence", five).get()), sh);
    EXPECT_EQ(shape_of(output_of("Form_Magnitude", four).get()), sh);
  }
}

// Several cases break more than one rule, so the expected message also fixes the order of the
// checks: input count before output count, and size before complexity.
TEST(TvModules, MessagesInOrder) {
  Array f = make_double(2, 2, V(4, 1.0)), g = make_double(2, 3, V(6, 1.0));
  Array fc = make_double(2, 2, V(4, 1.0), V(4, 1.0));
  Array s = make_scalar(1), s0 = make_scalar(0), sneg = make_scalar(-1);
  Array snan = make_scalar(std::numeric_limits<double>::quiet_NaN());
  // The fifth argument fails in different ways: two elements break the size rule, while a complex
  // value breaks the consistency rule even when the four fields are complex. An empty or char one
  // is refused as not a numeric scalar.
  Array srow = test::make_row({1, 1}), sc = make_double(1, 1, {1}, {1});
  Array sempty = make_double(0, 0, {});
  Array ints = host::make_of_class(mxINT32_CLASS, 2, 2), sparse = host::make_sparse(2, 2);
  Array text = host::make_of_class(mxCHAR_CLASS, 1, 1);
  const mxArray *F = f.get(), *G = g.get(), *FC = fc.get(), *S = s.get();
  const std::string size5 = "First 4 input must have the same size. 5th input must be a scalar.";
  const std::string real5 = "First 4 input must be consistently real or complex.";
  const std::string positive = "5th input must be a scalar > 0.";
  struct Case {
    const char* module;
    // Number of outputs asked for. In MATLAB a call without an assignment passes 0, and
    // Form_Divergence must refuse that as well as 2.
    int nlhs;
    std::vector<const mxArray*> in;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"Form_Gradient", 2, {}, "Exactly one input argument is required."},
      {"Form_Gradient", 1, {F, F}, "Exactly one input argument is required."},
      {"Form_Gradient", 1, {F}, "Need two output arguments."},
      {"Form_Gradient", 3, {F}, "Need two output arguments."},
      {"Form_Gradient",
       2,
       {ints.get()},
       "Form_Gradient requires argument 1 to be a full double array"},
      {"Form_Gradient",
       2,
       {sparse.get()},
       "Form_Gradient requires argument 1 to be a full double array"},

      {"Form_Divergence", 0, {F, F, F, F}, "Exactly 5 input arguments are required."},
      {"Form_Divergence", 1, {F, F, F, F, S, S}, "Exactly 5 input arguments are required."},
      {"Form_Divergence", 0, {F, F, F, F, S}, "Need 1 output argument."},
      {"Form_Divergence", 2, {F, F, F, F, S}, "Need 1 output argument."},
      {"Form_Divergence", 1, {F, G, F, F, S}, size5},
      {"Form_Divergence", 1, {F, F, F, F, srow.get()}, size5},
      {"Form_Divergence", 1, {F, FC, F, F, S}, real5},
      {"Form_Divergence", 1, {F, F, F, F, sc.get()}, real5},
      {"Form_Divergence", 1, {FC, FC, FC, FC, sc.get()}, real5},
      {"Form_Divergence", 1, {F, FC, F, F, srow.get()}, size5},  // size before complexity
      {"Form_Divergence", 1, {F, F, F, F, s0.get()}, positive},
      {"Form_Divergence", 1, {F, F, F, F, sneg.get()}, positive},
      {"Form_Divergence",
       1,
       {F, F, ints.get(), F, S},
       "Form_Divergence requires argument 3 to be a full double array"},
      {"Form_Divergence",
       1,
       {F, F, F, F, sempty.get()},
       "Form_Divergence requires argument 5 to be a numeric scalar"},
      {"Form_Divergence",
       1,
       {F, F, F, F, text.get()},
       "Form_Divergence requires argument 5 to be a numeric scalar"},

      {"Form_Shrinkage", 2, {F, F, F, F}, "Exactly 5 input arguments are required."},
      {"Form_Shrinkage", 1, {F, F, F, F, S}, "Need 2 output argument."},
      {"Form_Shrinkage", 2, {F, F, G, F, S}, size5},
      {"Form_Shrinkage", 2, {F, F, F, F, srow.get()}, size5},
      {"Form_Shrinkage", 2, {F, F, F, FC, S}, real5},
      {"Form_Shrinkage", 2, {F, F, F, F, sc.get()}, real5},
      {"Form_Shrinkage", 2, {F, F, F, F, s0.get()}, positive},
      {"Form_Shrinkage",
       2,
       {F, sparse.get(), F, F, S},
       "Form_Shrinkage requires argument 2 to be a full double array"},

      {"Form_Magnitude", 1, {F, F, F}, "Exactly 4 input arguments are required."},
      {"Form_Magnitude", 1, {F, F, F, F, S}, "Exactly 4 input arguments are required."},
      {"Form_Magnitude", 2, {F, F, F, F}, "Need 1 output argument."},
      {"Form_Magnitude", 1, {F, F, F, G}, "All input must have the same size."},
      {"Form_Magnitude", 1, {FC, F, F, F}, "All input must be consistently real or complex."},
      {"Form_Magnitude",
       1,
       {F, F, F, ints.get()},
       "Form_Magnitude requires argument 4 to be a full double array"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(error_of(c.module, c.nlhs, c.in), c.message) << c.module << " " << c.in.size();

  // A NaN scale passes the test and spreads.
  Array r = output_of("Form_Divergence", {F, F, F, F, snan.get()});
  // The field is constant, so its differences are 0, and 0 * NaN makes every element NaN.
  for (double x : host::real_values(r.get())) EXPECT_TRUE(std::isnan(x));
}

}  // namespace
