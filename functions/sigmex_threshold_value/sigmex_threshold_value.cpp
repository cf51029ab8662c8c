// t = sigmex_threshold_value(d, rule, sigma): the threshold a rule gives one set of
// coefficients; sigma defaults to sigmex_noise_level(d).
#include "sigmex/denoise.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/choices.h"

namespace {
// Turns a rule name and a noise level into one scalar threshold. The arguments are checked first;
// then sigma is either the caller's value or an estimate from the same coefficients, and
// rule_threshold computes the result from it.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::sigmex_threshold_value;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kValues = kOp.text("argumentClass");
constexpr const char* kRule = kOp.text("rule");
constexpr const char* kSigma = kOp.text("sigma");
// Indexed by the position read_choice returns, so the order must match the name list in
// mexFunction: "sure" is 1 and picks the second entry.
constexpr sigmex::threshold_rule kRules[] = {
    sigmex::threshold_rule::universal, sigmex::threshold_rule::sure, sigmex::threshold_rule::bayes};
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs_between(kName, nrhs, 2, 3, kInputCount);
  if (nlhs > 1) fail(kName, kOp.reason("output_count"), kOutputCount);
  require_real_double(kName, prhs[0], kValues);
  const std::int64_t count = dims_of(kName, prhs[0]).count();
  const auto rule =
      kRules[read_choice(kName, prhs[1], {"universal", "sure", "bayes"}, "rule", kRule)];
  const bool given = nrhs == 3;
  const double sigma_given = given ? read_nonnegative(kName, prhs[2], "sigma", kSigma) : 0.0;

  double* t = create_output(plhs, 0, 1, 1);
  Scratch s(count);
  const double* d = mxGetPr(prhs[0]);
  // Both kernels use the same scratch in turn. The estimate is already held in sigma when
  // rule_threshold reuses the buffer, so nothing in it has to survive.
  const double sigma = given ? sigma_given : sigmex::noise_level(d, count, s.data());
  *t = sigmex::rule_threshold(rule, d, count, sigma, s.data());
}
