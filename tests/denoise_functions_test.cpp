// sigmex_threshold, sigmex_noise_level, sigmex_threshold_value and sigmex_denoise through the own
// host: the same bits as the core, the shapes, and every refusal with its identifier and
// nothing left behind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "module_call.h"
#include "numeric_support.h"
#include "sigmex/denoise.h"
#include "sigmex/filter_bound.h"
#include "sigmex/filter_catalogue.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using V = std::vector<double>;

// mxCreateString allocates a new char array and the returned Array takes charge of it. Calls
// receive only the raw pointer from get(), so the tests keep each result in a named variable that
// outlives the call.
Array text(const char* s) { return Array(mxCreateString(s)); }

// The lookup runs inside an EXPECT, so an unknown name fails the test but still returns whatever
// f.first holds. Callers pass the tap count to the core as the literal 8, which must stay equal to
// the length of this vector.
V db4() {
  catalogue_filter f;
  EXPECT_TRUE(find_catalogue_filter("db4", f));
  return f.first;
}

// Each expected value comes from calling the core directly on the same 40 numbers, so the host
// function may add argument handling and shape but must not change a bit of the arithmetic.
TEST(ThresholdFunctions, SameBitsAsTheCore) {
  const V w = random_vector(40, 3);
  // The core sees 40 values in a flat run while the host sees an 8 by 5 matrix of the same data;
  // the two sizes must keep the same product.
  const Array W = make_double(8, 5, w), t = make_scalar(0.4),
              T = make_double(8, 5, random_vector(40, 4));
  for (const char* kind : {"soft", "hard"}) {
    const Array K = text(kind);
    V want(40);
    // The first letter is enough to choose the expected rule because the loop runs over "soft" and
    // "hard" alone; another kind starting with 's' would be taken for soft here.
    apply_threshold(w.data(), want.data(), 40, 0.4,
                    kind[0] == 's' ? shrink_kind::soft : shrink_kind::hard);
    const Array y = output_of("sigmex_threshold", {W.get(), t.get(), K.get()});
    EXPECT_EQ(shape_of(y.get()), (Shape{8, 5}));
    EXPECT_TRUE(same_bits(host::real_values(y.get()), want));
  }
  // One threshold per element: T is random in [-1, 1), so take its absolute values.
  V per(40);
  // The signs have to go because a negative threshold is an error, as the -1 case in
  // RefusalsCarryIdentifiers shows.
  for (std::size_t i = 0; i < 40; ++i) per[i] = std::fabs(host::real_values(T.get())[i]);
  const Array P = make_double(8, 5, per);
  // The kind is left out here, and the values expected below are those of soft shrinking, which
  // pins soft as the default.
  const V got = host::real_values(output_of("sigmex_threshold", {W.get(), P.get()}).get());
  // Soft shrinking written out by hand: w = -0.9 with threshold 0.25 gives 0.65 with the sign of
  // w, so -0.65, while w = 0.2 gives 0. A tie also gives 0, since the comparison is strict.
  // EXPECT_EQ compares values, so a zero of either sign passes.
  for (std::size_t i = 0; i < 40; ++i)
    EXPECT_EQ(got[i],
              std::fabs(w[i]) > per[i] ? std::copysign(std::fabs(w[i]) - per[i], w[i]) : 0.0);

  // Work space for the core, one slot per element. It can serve again for sure_threshold below
  // because sigma has been returned by value by then.
  V s(40);
  const double sigma = noise_level(w.data(), 40, s.data());
  // The braces build a vector holding the single value sigma, so the comparison also requires the
  // output to have exactly one element.
  EXPECT_EQ(host::real_values(output_of("sigmex_noise_level", {W.get()}).get()), V{sigma});
  // The capital letter is deliberate input: rule names are matched without regard to case. The
  // third argument, 0.3, takes the place of an estimated noise level.
  const Array rule = text("Bayes"), given = make_scalar(0.3);
  EXPECT_EQ(host::real_values(
                output_of("sigmex_threshold_value", {W.get(), rule.get(), given.get()}).get()),
            V{bayes_threshold(w.data(), 40, 0.3)});
  const Array sure = text("sure");
  // With no noise level given, the function must estimate it from W itself, so the expected
  // threshold uses the sigma that noise_level found above.
  EXPECT_EQ(host::real_values(output_of("sigmex_threshold_value", {W.get(), sure.get()}).get()),
            V{sure_threshold(w.data(), 40, sigma, s.data())});
}

// Three routes are compared with the core: a matrix with its options spelled out, a row with the
// defaults, and an image with a known noise level.
TEST(DenoiseFunction, SameBitsAsTheCoreWithEveryOption) {
  const V x = random_vector(3 * 100, 8), h = db4();
  const Array X = make_double(100, 3, x), name = text("db4");
  denoise_options o;
  o.rule = threshold_rule::bayes;
  o.kind = shrink_kind::hard;
  o.transform = denoise_transform::decimated;
  // The automatic choice has to be switched off for the mode to count: 100 is not a power of two,
  // so it would otherwise select the symmetric mode instead of reflect.
  o.automatic_mode = false;
  o.mode = dwt_mode::reflect;
  // The number of levels is J minus this value, with 2^J the first power of two not below the
  // length: for 100 samples J = 7, which leaves 7 - 3 = 4 levels.
  o.coarse_level = 3;
  V want(x.size()), sigmas(3);
  denoise_signals(x.data(), want.data(), 100, 3, h.data(), 8, o, sigmas.data());
  // Names and values mix upper and lower case on purpose, since both must be recognised in any
  // case. Their settings have to mirror the fields of o one for one, or the bits differ.
  const Array k1 = text("METHOD"), v1 = text("bayes"), k2 = text("threshold"), v2 = text("hard"),
              k3 = text("transform"), v3 = text("decimated"), k4 = text("Mode"),
              v4 = text("REFLECT"), k5 = text("level"), v5 = make_scalar(3);
  host::CallResult r = call("sigmex_denoise", 2,
                            {X.get(), name.get(), k1.get(), v1.get(), k2.get(), v2.get(), k3.get(),
                             v3.get(), k4.get(), v4.get(), k5.get(), v5.get()});
  // An ASSERT, because the lines below index r.outputs, which a failed call need not have filled.
  ASSERT_FALSE(r.failed) << r.message;
  EXPECT_EQ(shape_of(r.outputs[0].get()), (Shape{100, 3}));
  EXPECT_TRUE(same_bits(host::real_values(r.outputs[0].get()), want));
  // One noise level per column, laid out as a row.
  EXPECT_EQ(shape_of(r.outputs[1].get()), (Shape{1, 3}));
  EXPECT_TRUE(same_bits(host::real_values(r.outputs[1].get()), sigmas));

  // The defaults, taps given as numbers, one output.
  const Array H = make_row(h), row = make_row(V(x.begin(), x.begin() + 100));
  // A row is one signal of 100 samples, not 100 signals of one sample, and the result keeps the
  // row shape.
  V one(100);
  denoise_signals(x.data(), one.data(), 100, 1, h.data(), 8, denoise_options(), nullptr);
  const Array y = output_of("sigmex_denoise", {row.get(), H.get()});
  EXPECT_EQ(shape_of(y.get()), (Shape{1, 100}));
  EXPECT_TRUE(same_bits(host::real_values(y.get()), one));

  // An image, with a known noise level.
  const Array I = make_double(20, 30, random_vector(600, 9)), k6 = text("transform"),
              v6 = text("2d"), k7 = text("sigma"), v7 = make_scalar(0.25);
  denoise_options io;
  io.transform = denoise_transform::image;
  io.sigma = 0.25;
  V image(600);
  denoise_image(host::real_values(I.get()).data(), image.data(), 20, 30, h.data(), 8, io);
  host::CallResult ri =
      call("sigmex_denoise", 2, {I.get(), name.get(), k6.get(), v6.get(), k7.get(), v7.get()});
  ASSERT_FALSE(ri.failed) << ri.message;
  // The option value '2d' must lead to the same result as calling denoise_image directly with the
  // 20 by 30 size.
  EXPECT_TRUE(same_bits(host::real_values(ri.outputs[0].get()), image));
  // A noise level given by the caller comes back unchanged as the second output.
  EXPECT_EQ(host::real_values(ri.outputs[1].get()), V{0.25});
}

// The inputs of a case are meant to break one rule, so that the identifier shows which check
// refused them.
TEST(DenoiseFunctions, RefusalsCarryIdentifiers) {
  // The cases hold raw pointers into these arrays, so they must live until the loop ends. Several
  // serve more than one function: -1 is refused as a threshold, as a noise level and as a level,
  // under a different identifier each time. The filter of kMaxFilterTaps + 1 taps is just one over
  // the limit.
  const Array x = make_row(V(8, 1.0)), one = make_scalar(1), minus = make_scalar(-1),
              half = make_scalar(1.5), inf = make_scalar(INFINITY), pair = make_row({1, 2}),
              empty = make_double(0, 0, {}), cplx = make_double(1, 1, {1}, {1}),
              single = host::make_of_class(mxSINGLE_CLASS, 1, 8), db4_name = text("db4"),
              bior = text("bior2.2"), nope = text("db99"), soft = text("soft"),
              odd = text("medium"), sure = text("sure"), minimax = text("minimax"),
              level = text("level"), method = text("method"), colour = text("colour"),
              transform = text("transform"), packet = text("packet"), sigma = text("sigma"),
              two_d = text("2d"), mode = text("mode"), per = text("periodization"),
              extension = text("extension"), symmetric = text("symmetric"),
              long_row = make_row(V(std::size_t{1} << 20, 0.0)),
              long_filter = make_row(V(sigmex::kMaxFilterTaps + 1, 0.25));
  // nlhs is the number of outputs asked for: sigmex_threshold refuses 2, while sigmex_denoise
  // accepts 2 and refuses 3. Identifiers have the form sigmex:function:reason, so a new case must
  // name the same function twice.
  struct Case {
    const char* function;
    int nlhs;
    std::vector<const mxArray*> inputs;
    const char* identifier;
  } cases[] = {
      {"sigmex_threshold", 1, {x.get()}, "sigmex:sigmex_threshold:inputCount"},
      {"sigmex_threshold", 2, {x.get(), one.get()}, "sigmex:sigmex_threshold:outputCount"},
      {"sigmex_threshold", 1, {cplx.get(), one.get()}, "sigmex:sigmex_threshold:argumentClass"},
      {"sigmex_threshold", 1, {single.get(), one.get()}, "sigmex:sigmex_threshold:argumentClass"},
      {"sigmex_threshold", 1, {x.get(), minus.get()}, "sigmex:sigmex_threshold:negativeThreshold"},
      {"sigmex_threshold", 1, {x.get(), pair.get()}, "sigmex:sigmex_threshold:thresholdSize"},
      {"sigmex_threshold", 1, {x.get(), one.get(), odd.get()}, "sigmex:sigmex_threshold:kind"},
      {"sigmex_threshold", 1, {x.get(), one.get(), one.get()}, "sigmex:sigmex_threshold:kind"},
      {"sigmex_noise_level", 1, {x.get(), x.get()}, "sigmex:sigmex_noise_level:inputCount"},
      {"sigmex_noise_level", 1, {cplx.get()}, "sigmex:sigmex_noise_level:argumentClass"},
      {"sigmex_threshold_value", 1, {x.get(), minimax.get()}, "sigmex:sigmex_threshold_value:rule"},
      {"sigmex_threshold_value",
       1,
       {x.get(), sure.get(), minus.get()},
       "sigmex:sigmex_threshold_value:sigma"},
      {"sigmex_threshold_value",
       1,
       {x.get(), sure.get(), pair.get()},
       "sigmex:sigmex_threshold_value:sigma"},
      {"sigmex_denoise", 1, {x.get()}, "sigmex:sigmex_denoise:inputCount"},
      {"sigmex_denoise", 3, {x.get(), db4_name.get()}, "sigmex:sigmex_denoise:outputCount"},
      {"sigmex_denoise",
       1,
       {x.get(), db4_name.get(), level.get()},
       "sigmex:sigmex_denoise:options"},
      {"sigmex_denoise", 1, {single.get(), db4_name.get()}, "sigmex:sigmex_denoise:argumentClass"},
      {"sigmex_denoise", 1, {x.get(), nope.get()}, "sigmex:sigmex_denoise:unknownFilter"},
      {"sigmex_denoise", 1, {x.get(), bior.get()}, "sigmex:sigmex_denoise:biorthogonalFilter"},
      {"sigmex_denoise", 1, {x.get(), empty.get()}, "sigmex:sigmex_denoise:filter"},
      {"sigmex_denoise", 1, {x.get(), cplx.get()}, "sigmex:sigmex_denoise:filter"},
      {"sigmex_denoise", 1, {x.get(), long_filter.get()}, "sigmex:sigmex_denoise:filterLength"},
      {"sigmex_denoise",
       1,
       {x.get(), db4_name.get(), colour.get(), one.get()},
       "sigmex:sigmex_denoise:option"},
      {"sigmex_denoise",
       1,
       {x.get(), db4_name.get(), one.get(), one.get()},
       "sigmex:sigmex_denoise:option"},
      {"sigmex_denoise",
       1,
       {x.get(), db4_name.get(), method.get(), soft.get()},
       "sigmex:sigmex_denoise:method"},
      {"sigmex_denoise",
       1,
       {x.get(), db4_name.get(), transform.get(), packet.get()},
       "sigmex:sigmex_denoise:transform"},
      {"sigmex_denoise",
       1,
       {x.get(), db4_name.get(), level.get(), half.get()},
       "sigmex:sigmex_denoise:level"},
      {"sigmex_denoise",
       1,
       {x.get(), db4_name.get(), level.get(), minus.get()},
       "sigmex:sigmex_denoise:level"},
      {"sigmex_denoise",
       1,
       {x.get(), db4_name.get(), sigma.get(), inf.get()},
       "sigmex:sigmex_denoise:sigma"},
      {"sigmex_denoise",
       1,
       {long_row.get(), db4_name.get(), transform.get(), two_d.get(), extension.get(),
        symmetric.get()},
       "sigmex:sigmex_denoise:tooLarge"},
      {"sigmex_denoise",
       1,
       {x.get(), db4_name.get(), mode.get(), odd.get()},
       "sigmex:sigmex_denoise:mode"},
      {"sigmex_denoise",
       1,
       {x.get(), db4_name.get(), mode.get(), per.get(), transform.get(), two_d.get(),
        extension.get(), symmetric.get()},
       "sigmex:sigmex_denoise:modeAndExtension"},
      {"sigmex_denoise",
       1,
       {x.get(), db4_name.get(), extension.get(), symmetric.get(), mode.get(), per.get()},
       "sigmex:sigmex_denoise:modeAndExtensionOfSignal"},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the identifier or
  // message printed with it tells which one failed.
  for (const Case& c : cases) {
    const host::CallResult r = call(c.function, c.nlhs, c.inputs);
    EXPECT_TRUE(r.failed) << c.identifier;
    EXPECT_EQ(r.identifier, c.identifier) << r.message;
  }
}

// The refusals of the boundary options, word for word.
TEST(DenoiseFunctions, ModeAndExtensionRefusalsWordForWord) {
  // 'per' is no short form of 'periodization': it gets the same message as the unknown 'cubic'.
  const Array x = make_row(V(9, 1.0)), name = text("db2"), mode = text("mode"),
              cubic = text("cubic"), per = text("per"), zero = text("zero"),
              transform = text("transform"), two_d = text("2d"), extension = text("extension"),
              periodic = text("periodic"), ti = text("ti");
  // Giving both boundary options is refused whichever comes first. The wording depends on the
  // transform: '2d' yields the message for an image, while 'ti' or no transform at all yields the
  // one for a signal.
  const struct {
    std::vector<const mxArray*> inputs;
    const char* message;
  } cases[] = {
      {{x.get(), name.get(), mode.get(), cubic.get()},
       "sigmex_denoise requires the mode 'zero', 'constant', 'symmetric', 'reflect', 'periodic', "
       "'smooth', 'antisymmetric', 'antireflect' or 'periodization'"},
      {{x.get(), name.get(), mode.get(), per.get()},
       "sigmex_denoise requires the mode 'zero', 'constant', 'symmetric', 'reflect', 'periodic', "
       "'smooth', 'antisymmetric', 'antireflect' or 'periodization'"},
      {{x.get(), name.get(), mode.get(), zero.get(), transform.get(), two_d.get(), extension.get(),
        periodic.get()},
       "sigmex_denoise takes 'mode' or 'extension' for an image ('transform', '2d'), not both"},
      {{x.get(), name.get(), mode.get(), zero.get(), extension.get(), periodic.get()},
       "sigmex_denoise takes 'mode' or 'extension' for a signal, not both"},
      {{x.get(), name.get(), extension.get(), periodic.get(), transform.get(), ti.get(), mode.get(),
        zero.get()},
       "sigmex_denoise takes 'mode' or 'extension' for a signal, not both"},
  };
  for (const auto& c : cases) {
    const host::CallResult r = call("sigmex_denoise", 1, c.inputs);
    EXPECT_TRUE(r.failed);
    // The full text is compared, so rewording a message in the function means changing it here
    // too.
    EXPECT_EQ(r.message, c.message);
  }
}

}  // namespace
