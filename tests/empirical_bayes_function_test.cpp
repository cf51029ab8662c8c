// sigmex_empirical_bayes through the own host: the core's shrinkage, threshold and weight to the
// bit for each rule, the shape kept, and every refusal with its identifier.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "module_call.h"
#include "numeric_support.h"
#include "sigmex/denoise.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using V = std::vector<double>;

Array text(const char* s) { return Array(mxCreateString(s)); }

// Runs the core by hand for the weight, the threshold and the three results, then expects the
// module's outputs to equal them bit for bit. The order follows the dependencies: the weight gives
// the threshold, and the threshold gives the soft result.
TEST(EmpiricalBayesFunction, SameBitsAsTheCore) {
  // Noise with a few large values, so the weight is fitted inside (0, 1).
  V d = random_vector(60, 12);
  // i = 0, 10, ..., 50 puts 6.0, 7.0, ..., 11.0 into six of the 60 places, roughly 8.6 to 15.7
  // times the sigma of 0.7.
  for (std::size_t i = 0; i < 60; i += 10) d[i] = 6.0 + static_cast<double>(i) / 10;
  const Array D = make_double(6, 10, d), sigma = make_scalar(0.7);
  V s(60);
  const double w = empirical_bayes_weight(d.data(), 60, 0.7, kLaplaceScale, s.data());
  // The core's threshold is in units of sigma, so the product is the threshold in the data's own
  // units, which is what the second output holds.
  const double t = 0.7 * empirical_bayes_threshold(w, kLaplaceScale);
  // A weight of 1 has threshold 0, and hard and soft thresholding at 0 both return the data, so
  // the rules could not be told apart.
  ASSERT_TRUE(w > 0 && w < 1);
  V median(60), hard(60), soft(60);
  // The kind called soft gives the posterior median here; the rule named soft is plain soft
  // thresholding at t, made by apply_threshold below.
  empirical_bayes_shrink(d.data(), median.data(), 60, 0.7, kLaplaceScale, shrink_kind::soft,
                         s.data());
  empirical_bayes_shrink(d.data(), hard.data(), 60, 0.7, kLaplaceScale, shrink_kind::hard,
                         s.data());
  apply_threshold(d.data(), soft.data(), 60, t, shrink_kind::soft);
  // The mixed capitals check that a rule's name is matched whatever its case. The entries refer to
  // the vectors above, which must outlive the table.
  const struct {
    const char* rule;
    const V& want;
  } rules[] = {{"median", median}, {"Hard", hard}, {"SOFT", soft}};
  for (const auto& r : rules) {
    const Array rule = text(r.rule);
    const host::CallResult got =
        call("sigmex_empirical_bayes", 3, {D.get(), sigma.get(), rule.get()});
    ASSERT_FALSE(got.failed) << got.message;
    EXPECT_EQ(shape_of(got.outputs[0].get()), (Shape{6, 10}));
    EXPECT_TRUE(same_bits(host::real_values(got.outputs[0].get()), r.want)) << r.rule;
    EXPECT_EQ(host::real_values(got.outputs[1].get()), V{t});
    EXPECT_EQ(host::real_values(got.outputs[2].get()), V{w});
  }
  // One output and no rule: the posterior median.
  const Array y = output_of("sigmex_empirical_bayes", {D.get(), sigma.get()});
  EXPECT_TRUE(same_bits(host::real_values(y.get()), median));
}

TEST(EmpiricalBayesFunction, RefusalsCarryIdentifiers) {
  // These arrays own what the table below points to by raw pointer, so they must stay alive until
  // the loop has ended.
  const Array x = make_row(V(8, 1.0)), one = make_scalar(1), minus = make_scalar(-1),
              nan = make_scalar(NAN), pair = make_row({1, 2}), cplx = make_double(1, 1, {1}, {1}),
              single = host::make_of_class(mxSINGLE_CLASS, 1, 8), mean = text("mean");
  struct Case {
    int nlhs;
    std::vector<const mxArray*> inputs;
    const char* identifier;
  } cases[] = {
      {1, {x.get()}, "sigmex:sigmex_empirical_bayes:inputCount"},
      {1, {x.get(), one.get(), mean.get(), one.get()}, "sigmex:sigmex_empirical_bayes:inputCount"},
      {4, {x.get(), one.get()}, "sigmex:sigmex_empirical_bayes:outputCount"},
      {1, {cplx.get(), one.get()}, "sigmex:sigmex_empirical_bayes:argumentClass"},
      {1, {single.get(), one.get()}, "sigmex:sigmex_empirical_bayes:argumentClass"},
      {1, {x.get(), minus.get()}, "sigmex:sigmex_empirical_bayes:sigma"},
      {1, {x.get(), nan.get()}, "sigmex:sigmex_empirical_bayes:sigma"},
      {1, {x.get(), pair.get()}, "sigmex:sigmex_empirical_bayes:sigma"},
      {1, {x.get(), one.get(), mean.get()}, "sigmex:sigmex_empirical_bayes:rule"},
      {1, {x.get(), one.get(), one.get()}, "sigmex:sigmex_empirical_bayes:rule"},
  };
  // A text that names no rule and a number in the rule's place must both end in the rule
  // identifier, while a complex or single input is refused by class.
  for (const Case& c : cases) {
    const host::CallResult r = call("sigmex_empirical_bayes", c.nlhs, c.inputs);
    EXPECT_TRUE(r.failed) << c.identifier;
    EXPECT_EQ(r.identifier, c.identifier) << r.message;
  }
}

}  // namespace
