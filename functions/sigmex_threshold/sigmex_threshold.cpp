// y = sigmex_threshold(w, t, kind): soft or hard thresholding of every element.
#include "sigmex/denoise.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/choices.h"

namespace {
// Checks the values and thresholds, settles on soft or hard, and writes a result with the shape of
// W. A single threshold serves the whole array in one kernel call, while a threshold per element
// takes one kernel call for each. The output is created after the last check.
constexpr const char* kName = "sigmex_threshold";
constexpr const char* kInputCount = "sigmex_threshold requires two or three input arguments.";
constexpr const char* kOutputCount = "sigmex_threshold gives one output argument.";
constexpr const char* kValues = "sigmex_threshold requires W to be a real full double array";
constexpr const char* kThresholdClass =
    "sigmex_threshold requires T to be a real full double array";
constexpr const char* kThresholdSize =
    "sigmex_threshold requires T to be a scalar or to have as many elements as W";
constexpr const char* kNegative = "sigmex_threshold requires thresholds that are not negative";
constexpr const char* kKind = "sigmex_threshold requires the kind 'soft' or 'hard'";
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs_between(kName, nrhs, 2, 3, kInputCount);
  if (nlhs > 1) fail(kName, "outputCount", kOutputCount);
  require_real_double(kName, prhs[0], kValues);
  require_real_double(kName, prhs[1], kThresholdClass);
  const Dims d = dims_of(kName, prhs[0]);
  const std::int64_t count = d.count();
  const std::int64_t thresholds = dims_of(kName, prhs[1]).count();
  // Only element counts are compared, so a 1x6 T fits a 2x3 W and pairs with it in storage order.
  // An empty T passes only with an empty W.
  if (thresholds != 1 && thresholds != count) fail(kName, "thresholdSize", kThresholdSize);
  const double* t = mxGetPr(prhs[1]);
  // The negated test also rejects NaN, which t[i] < 0 would let through.
  for (std::int64_t i = 0; i < thresholds; ++i)
    if (!(t[i] >= 0)) fail(kName, "negativeThreshold", kNegative);
  auto kind = sigmex::shrink_kind::soft;
  // The names alternate soft and hard, so an odd position means hard: 'h' is at 3, and 3 % 2 is 1.
  if (nrhs == 3 && read_choice(kName, prhs[2], {"soft", "hard", "s", "h"}, "kind", kKind) % 2 == 1)
    kind = sigmex::shrink_kind::hard;

  double* y = create_output(plhs, 0, d.m, d.n);
  const double* w = mxGetPr(prhs[0]);
  if (thresholds == 1) {
    sigmex::apply_threshold(w, y, count, t[0], kind);
    return;
  }
  for (std::int64_t i = 0; i < count; ++i) sigmex::apply_threshold(w + i, y + i, 1, t[i], kind);
}
