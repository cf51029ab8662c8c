// y = sigmex_threshold(w, t, kind): soft or hard thresholding of every element.
#include "sigmex/denoise.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/choices.h"

namespace {
// Validates the values, the thresholds and the optional kind before creating an output of the
// input's size. One threshold covers the whole array in a single kernel call; otherwise each
// element is paired with its own.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::sigmex_threshold;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kValues = kOp.text("argumentClass");
constexpr const char* kThresholdClass = kOp.text("thresholdClass");
constexpr const char* kThresholdSize = kOp.text("thresholdSize");
constexpr const char* kNegative = kOp.text("negativeThreshold");
constexpr const char* kKind = kOp.text("kind");
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs_between(kName, nrhs, 2, 3, kInputCount);
  if (nlhs > 1) fail(kName, kOp.reason("output_count"), kOutputCount);
  require_real_double(kName, prhs[0], kValues);
  require_real_double(kName, prhs[1], kThresholdClass);
  const Dims d = dims_of(kName, prhs[0]);
  const std::int64_t count = d.count();
  const std::int64_t thresholds = dims_of(kName, prhs[1]).count();
  // Only the counts are compared, not the shapes: a 1-by-6 t fits a 2-by-3 w, paired in
  // column-major order.
  if (thresholds != 1 && thresholds != count)
    fail(kName, kOp.reason("thresholdSize"), kThresholdSize);
  const double* t = mxGetPr(prhs[1]);
  // Written as a negated comparison so that NaN is rejected along with negative values.
  for (std::int64_t i = 0; i < thresholds; ++i)
    if (!(t[i] >= 0)) fail(kName, kOp.reason("negativeThreshold"), kNegative);
  auto kind = sigmex::shrink_kind::soft;
  // The choice comes back as a position in the list, with the hard names at odd places: "h" is 3,
  // and 3 % 2 is 1. Reordering the list would break this; without a third argument the kind stays
  // soft.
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
