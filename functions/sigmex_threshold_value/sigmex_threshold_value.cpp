// t = sigmex_threshold_value(d, rule, sigma): the threshold a rule gives one set of
// coefficients; sigma defaults to sigmex_noise_level(d).
#include "sigmex/denoise.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/choices.h"

namespace {
// Turns a rule name and an optional sigma into one threshold for the coefficients in D. Arguments
// are checked first, then a single scratch buffer serves the noise estimate, if one is needed, and
// the rule itself.
constexpr const char* kName = "sigmex_threshold_value";
constexpr const char* kInputCount = "sigmex_threshold_value requires two or three input arguments.";
constexpr const char* kOutputCount = "sigmex_threshold_value gives one output argument.";
constexpr const char* kValues = "sigmex_threshold_value requires D to be a real full double array";
constexpr const char* kRule =
    "sigmex_threshold_value requires the rule 'universal', 'sure' or 'bayes'";
constexpr const char* kSigma =
    "sigmex_threshold_value requires SIGMA to be a real scalar that is not negative";
// The order must match the names passed to read_choice, whose result indexes this table: 'sure' is
// at position 1 and so picks kRules[1].
constexpr sigmex::threshold_rule kRules[] = {
    sigmex::threshold_rule::universal, sigmex::threshold_rule::sure, sigmex::threshold_rule::bayes};
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs_between(kName, nrhs, 2, 3, kInputCount);
  if (nlhs > 1) fail(kName, "outputCount", kOutputCount);
  require_real_double(kName, prhs[0], kValues);
  const std::int64_t count = dims_of(kName, prhs[0]).count();
  const auto rule =
      kRules[read_choice(kName, prhs[1], {"universal", "sure", "bayes"}, "rule", kRule)];
  const bool given = nrhs == 3;
  // Sigma is read here, ahead of the Scratch, since a rejected value may leave without unwinding.
  // The 0.0 is never used as a sigma: given is false in that case.
  const double sigma_given = given ? read_nonnegative(kName, prhs[2], "sigma", kSigma) : 0.0;

  double* t = create_output(plhs, 0, 1, 1);
  Scratch s(count);
  const double* d = mxGetPr(prhs[0]);
  // The estimate comes back by value, so the buffer is free for rule_threshold afterwards.
  const double sigma = given ? sigma_given : sigmex::noise_level(d, count, s.data());
  *t = sigmex::rule_threshold(rule, d, count, sigma, s.data());
}
