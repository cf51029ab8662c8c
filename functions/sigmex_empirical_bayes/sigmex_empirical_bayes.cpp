// [y, t, w] = sigmex_empirical_bayes(d, sigma, rule): one set of wavelet coefficients shrunk by
// the empirical Bayes posterior (point mass at 0 and a Laplace prior, weight fitted by marginal
// maximum likelihood), with the fitted threshold and weight on request.
#include "sigmex/denoise.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/choices.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::sigmex_empirical_bayes;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kValues = kOp.text("argumentClass");
constexpr const char* kSigma = kOp.text("sigma");
constexpr const char* kRule = kOp.text("rule");
enum { kMedian, kSoft, kHard };
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs_between(kName, nrhs, 2, 3, kInputCount);
  if (nlhs > 3) fail(kName, kOp.reason("output_count"), kOutputCount);
  require_real_double(kName, prhs[0], kValues);
  const Dims dims = dims_of(kName, prhs[0]);
  const std::int64_t count = dims.count();
  const double sigma = read_nonnegative(kName, prhs[1], "sigma", kSigma);
  const int rule =
      nrhs == 3 ? read_choice(kName, prhs[2], {"median", "soft", "hard"}, "rule", kRule) : kMedian;

  double* y = create_unfilled_output(plhs, 0, dims.m, dims.n);  // every rule writes all of y
  const double* d = mxGetPr(prhs[0]);
  // Unfilled: a set of noise alone writes only the few r past the weight fit's cells.
  Scratch s(count, ScratchStart::unfilled);
  const double a = sigmex::kLaplaceScale;
  // The median and hard rules fit the weight inside the shrink; the weight is fitted once more
  // only when a caller asks for it (or for the threshold the soft rule needs).
  double w = 0;
  const bool fitted = rule == kSoft || nlhs > 1;
  if (fitted) w = sigmex::empirical_bayes_weight(d, count, sigma, a, s.data());
  const double t = fitted ? sigma * sigmex::empirical_bayes_threshold(w, a) : 0;
  if (rule == kSoft) {
    if (sigma == 0)
      for (std::int64_t i = 0; i < count; ++i) y[i] = d[i];
    else
      sigmex::apply_threshold(d, y, count, t, sigmex::shrink_kind::soft);
  } else {
    const auto kind = rule == kHard ? sigmex::shrink_kind::hard : sigmex::shrink_kind::soft;
    sigmex::empirical_bayes_shrink(d, y, count, sigma, a, kind, s.data());
  }
  if (nlhs > 1) *create_output(plhs, 1, 1, 1) = t;
  if (nlhs > 2) *create_output(plhs, 2, 1, 1) = w;
}
