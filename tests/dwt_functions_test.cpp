// sigmex_dwt and sigmex_idwt through the own host: the bits of dwt_analysis and dwt_synthesis
// in double and in single, the orientation of the outputs, an absent channel, and every
// refusal with its identifier and nothing left behind.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "module_call.h"
#include "numeric_support.h"
#include "sigmex/dwt.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using V = std::vector<double>;

Array text(const char* s) { return Array(mxCreateString(s)); }

// values must hold exactly m * n floats in column order: the copy takes its size from the vector
// and not from the array.
Array make_single(std::size_t m, std::size_t n, const std::vector<float>& values) {
  Array a = host::make_of_class(mxSINGLE_CLASS, m, n);
  std::memcpy(mxGetData(a.get()), values.data(), values.size() * sizeof(float));
  return a;
}

// Valid only for an array of single class, since the data pointer is cast without a check. The
// values are copied, so the result does not depend on the array's lifetime.
std::vector<float> single_values(const mxArray* a) {
  const auto* p = static_cast<const float*>(mxGetData(a));
  return std::vector<float>(p, p + mxGetNumberOfElements(a));
}

// These names and kModeValues below are paired by position: the functions take the name, the
// kernels the enumerator. A new mode needs an entry at the same place in both, and the loop bound
// of 9 raised.
constexpr const char* kModes[] = {"zero",          "constant",    "symmetric",
                                  "reflect",       "periodic",    "smooth",
                                  "antisymmetric", "antireflect", "periodization"};
constexpr dwt_mode kModeValues[] = {
    dwt_mode::zero,          dwt_mode::constant,    dwt_mode::symmetric,
    dwt_mode::reflect,       dwt_mode::periodic,    dwt_mode::smooth,
    dwt_mode::antisymmetric, dwt_mode::antireflect, dwt_mode::periodization};

TEST(DwtFunctions, SameBitsAsTheKernelsInBothPrecisions) {
  // Lines shorter and longer than the filter, odd and even, in every mode.
  const V lo = random_vector(8, 1), hi = random_vector(8, 2);
  const Array LO = make_row(lo), HI = make_row(hi);
  for (int mi = 0; mi < 9; ++mi) {
    const Array mode = text(kModes[mi]);
    // The lengths start at 2 because the reflect modes refuse a line of one sample. With eight
    // taps, 2, 3 and 7 are shorter than the filter.
    for (std::int64_t n : {2, 3, 7, 8, 33}) {
      const V x = random_vector(static_cast<std::size_t>(n), 3 + static_cast<unsigned>(n));
      const std::int64_t m = dwt_analysis_length(n, 8, kModeValues[mi]);
      V ca(static_cast<std::size_t>(m)), cd(ca.size());
      // The expected values come from calling the kernel directly with stride 1, so what is tested
      // is the path through the host: reading arguments, choosing mode and precision, and shaping
      // the outputs.
      dwt_analysis(x.data(), n, 1, lo.data(), hi.data(), 8, kModeValues[mi], ca.data(), cd.data());
      // A column goes in here and must come out as columns; the single-precision call further down
      // passes a row and expects rows.
      const Array X = make_column(x);
      host::CallResult r = call("sigmex_dwt", 2, {X.get(), LO.get(), HI.get(), mode.get()});
      ASSERT_FALSE(r.failed) << r.message;
      EXPECT_EQ(shape_of(r.outputs[0].get()), (Shape{ca.size(), 1}));
      EXPECT_TRUE(same_bits(host::real_values(r.outputs[0].get()), ca)) << kModes[mi] << n;
      EXPECT_TRUE(same_bits(host::real_values(r.outputs[1].get()), cd)) << kModes[mi] << n;

      V y(static_cast<std::size_t>(dwt_synthesis_length(m, 8, kModeValues[mi])));
      if (y.empty()) continue;
      // A null detail pointer is how the kernel is told that the channel is absent. The function
      // is told the same with a 0 by 0 array, and both must give the same bits.
      dwt_synthesis(ca.data(), nullptr, m, lo.data(), hi.data(), 8, kModeValues[mi], y.data());
      const Array CA = make_row(ca), none = make_double(0, 0, {});
      const Array got =
          output_of("sigmex_idwt", {CA.get(), none.get(), LO.get(), HI.get(), mode.get()});
      EXPECT_EQ(shape_of(got.get()), (Shape{1, y.size()}));
      EXPECT_TRUE(same_bits(host::real_values(got.get()), y)) << kModes[mi] << n;

      // Single lines in single precision, the double taps rounded once.
      std::vector<float> xf(x.begin(), x.end()), lof(lo.begin(), lo.end()),
          hif(hi.begin(), hi.end()), caf(ca.size()), cdf(ca.size());
      // The kernel gets taps already narrowed to float, while sigmex_dwt below still gets the
      // double LO and HI. Equal results show that the function narrows the taps before filtering
      // and does not compute in double and round at the end.
      dwt_analysis(xf.data(), n, 1, lof.data(), hif.data(), 8, kModeValues[mi], caf.data(),
                   cdf.data());
      const Array XF = make_single(1, static_cast<std::size_t>(n), xf);
      host::CallResult s = call("sigmex_dwt", 2, {XF.get(), LO.get(), HI.get(), mode.get()});
      ASSERT_FALSE(s.failed) << s.message;
      // The class of the outputs follows the line and not the filters, which are double in this
      // call.
      EXPECT_EQ(mxGetClassID(s.outputs[0].get()), mxSINGLE_CLASS);
      EXPECT_EQ(shape_of(s.outputs[1].get()), (Shape{1, ca.size()}));
      EXPECT_EQ(single_values(s.outputs[0].get()), caf);
      EXPECT_EQ(single_values(s.outputs[1].get()), cdf);
      std::vector<float> yf(y.size());
      // This time both channels are given, so the two synthesis calls together cover an absent and
      // a present detail channel.
      dwt_synthesis(caf.data(), cdf.data(), m, lof.data(), hif.data(), 8, kModeValues[mi],
                    yf.data());
      const Array CAF = make_single(1, caf.size(), caf), CDF = make_single(1, cdf.size(), cdf);
      const Array gotf =
          output_of("sigmex_idwt", {CAF.get(), CDF.get(), LO.get(), HI.get(), mode.get()});
      EXPECT_EQ(single_values(gotf.get()), yf);
    }
  }
}

// Each case has a single ground for refusal. Some depend on lengths: one sample with reflect is a
// short line, and one coefficient per channel with eight taps would give 2*1 - 8 + 2 = -4 samples,
// which is too short.
TEST(DwtFunctions, RefusalsCarryIdentifiers) {
  // The shapes are chosen to isolate the fault: cplx is a row that differs from a valid line only
  // by its imaginary part, int8 has the size of x, and single2 has the length of pair, so that a
  // double and a single channel disagree in class alone.
  const Array x = make_row(V(8, 1.0)), one = make_row({1.0}), pair = make_row({1, 1}),
              triple = make_row({1, 1, 1}), empty = make_double(0, 0, {}),
              cplx = make_double(1, 2, {1, 2}, {1, 1}), matrix = make_double(2, 2, V(4, 1.0)),
              int8 = host::make_of_class(mxINT8_CLASS, 1, 8),
              single2 = host::make_of_class(mxSINGLE_CLASS, 1, 2), zero = text("zero"),
              reflect = text("reflect"), sym = text("sym"), eight = make_row(V(8, 0.5));
  // The pointers refer to the arrays above and do not own them, so those arrays have to stay in
  // scope until the loop has run.
  struct Case {
    const char* function;
    int nlhs;
    std::vector<const mxArray*> inputs;
    const char* identifier;
  } cases[] = {
      {"sigmex_dwt", 2, {x.get(), pair.get(), pair.get()}, "sigmex:sigmex_dwt:inputCount"},
      {"sigmex_dwt",
       3,
       {x.get(), pair.get(), pair.get(), zero.get()},
       "sigmex:sigmex_dwt:outputCount"},
      {"sigmex_dwt",
       2,
       {cplx.get(), pair.get(), pair.get(), zero.get()},
       "sigmex:sigmex_dwt:argumentClass"},
      {"sigmex_dwt",
       2,
       {matrix.get(), pair.get(), pair.get(), zero.get()},
       "sigmex:sigmex_dwt:argumentClass"},
      {"sigmex_dwt",
       2,
       {int8.get(), pair.get(), pair.get(), zero.get()},
       "sigmex:sigmex_dwt:argumentClass"},
      {"sigmex_dwt",
       2,
       {empty.get(), pair.get(), pair.get(), zero.get()},
       "sigmex:sigmex_dwt:argumentClass"},
      {"sigmex_dwt",
       2,
       {x.get(), pair.get(), triple.get(), zero.get()},
       "sigmex:sigmex_dwt:filters"},
      {"sigmex_dwt",
       2,
       {x.get(), empty.get(), empty.get(), zero.get()},
       "sigmex:sigmex_dwt:filters"},
      {"sigmex_dwt", 2, {x.get(), pair.get(), pair.get(), sym.get()}, "sigmex:sigmex_dwt:mode"},
      {"sigmex_dwt", 2, {x.get(), pair.get(), pair.get(), one.get()}, "sigmex:sigmex_dwt:mode"},
      {"sigmex_dwt",
       2,
       {one.get(), pair.get(), pair.get(), reflect.get()},
       "sigmex:sigmex_dwt:shortLine"},
      {"sigmex_idwt",
       1,
       {x.get(), x.get(), pair.get(), pair.get()},
       "sigmex:sigmex_idwt:inputCount"},
      {"sigmex_idwt",
       2,
       {x.get(), x.get(), pair.get(), pair.get(), zero.get()},
       "sigmex:sigmex_idwt:outputCount"},
      {"sigmex_idwt",
       1,
       {empty.get(), empty.get(), pair.get(), pair.get(), zero.get()},
       "sigmex:sigmex_idwt:noChannel"},
      {"sigmex_idwt",
       1,
       {x.get(), pair.get(), pair.get(), pair.get(), zero.get()},
       "sigmex:sigmex_idwt:argumentClass"},
      {"sigmex_idwt",
       1,
       {pair.get(), single2.get(), pair.get(), pair.get(), zero.get()},
       "sigmex:sigmex_idwt:argumentClass"},
      {"sigmex_idwt",
       1,
       {x.get(), x.get(), pair.get(), triple.get(), zero.get()},
       "sigmex:sigmex_idwt:filters"},
      {"sigmex_idwt",
       1,
       {x.get(), x.get(), pair.get(), pair.get(), sym.get()},
       "sigmex:sigmex_idwt:mode"},
      {"sigmex_idwt",
       1,
       {one.get(), one.get(), eight.get(), eight.get(), zero.get()},
       "sigmex:sigmex_idwt:tooShort"},
  };
  // A call that unexpectedly succeeds is reported, and the loop goes on to the remaining cases.
  for (const Case& c : cases) {
    host::CallResult r = call(c.function, c.nlhs, c.inputs);
    EXPECT_TRUE(r.failed) << c.identifier;
    EXPECT_EQ(r.identifier, c.identifier);
  }
}

TEST(DwtFunctions, OneOutputLeavesNothingBehind) {
  const Array x = make_row(random_vector(9, 5)), h = make_row({0.5, 0.5}),
              g = make_row({0.5, -0.5}), mode = text("periodization");
  // Counted after the inputs exist, so they are part of the baseline and only what the call
  // creates can change the number.
  const std::size_t before = host::live_arrays();
  {
    // Only the approximation is asked for, but the filter bank has two channels, so whatever is
    // allocated for the details must be released by the function itself.
    host::CallResult r = call("sigmex_dwt", 1, {x.get(), h.get(), g.get(), mode.get()});
    ASSERT_FALSE(r.failed) << r.message;
    // Periodization rounds half the length up, so 9 samples give 5 coefficients, in a row like the
    // input.
    EXPECT_EQ(shape_of(r.outputs[0].get()), (Shape{1, 5}));
  }
  // The inner block has ended, so the result and its output are already destroyed; an array still
  // alive here was left by the call.
  EXPECT_EQ(host::live_arrays(), before);
}

}  // namespace
