// [x, lambda, passes] = NormBallProj(v, n, z, lambda0): projection of v(1:n) onto the l1
// ball of radius z.
#include <algorithm>
#include <cmath>
#include <limits>

#include "sigmex/operations.h"
#include "sigmex/projection.h"
#include "sigmex_gateway.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::norm_ball_proj;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kLength = kOp.text("length");
constexpr const char* kNonFinite = kOp.text("non_finite");
constexpr const char* kOverflow = kOp.text("overflow");
constexpr const char* kRadius = kOp.text("radius");
constexpr const char* kNegativeRadius = kOp.text("negative_radius");
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 4, kInputCount);
  if (nlhs > 3) fail(kName, kOp.reason("output_count"), kOutputCount);
  require_double_array(kName, prhs[0], 0);
  for (int k = 1; k < 4; ++k) require_parameter(kName, prhs[k], k);
  const Dims d = dims_of(kName, prhs[0]);
  const std::int32_t n = round_trunc(mxGetScalar(prhs[1]));
  if (n < 1 || n > d.count()) fail(kName, kOp.reason("length"), kLength);
  const double* v = mxGetPr(prhs[0]);
  // NaN or infinite values, or a norm that overflows, would keep the root finder from
  // ever meeting its tests or leave it with infinite thresholds.
  // One branch-free sweep finds both; the norm itself is summed only when the largest
  // magnitude leaves room for it to overflow, since n values of at most
  // DBL_MAX / (2n) cannot.
  // Four running maxima, so that no chain of dependent comparisons sets the pace; the
  // largest of finite values does not depend on the order they are compared in.
  constexpr double kMax = std::numeric_limits<double>::max();
  bool finite = true;
  double top[4] = {0.0, 0.0, 0.0, 0.0};
  std::int32_t i = 0;
  for (; i + 4 <= n; i += 4) {
    for (int k = 0; k < 4; ++k) {
      const double a = std::fabs(v[i + k]);
      finite &= a <= kMax;
      top[k] = a > top[k] ? a : top[k];
    }
  }
  for (; i < n; ++i) {
    const double a = std::fabs(v[i]);
    finite &= a <= kMax;
    top[0] = a > top[0] ? a : top[0];
  }
  if (!finite) fail(kName, kOp.reason("non_finite"), kNonFinite);
  const double largest = std::max(std::max(top[0], top[1]), std::max(top[2], top[3]));
  if (largest > std::numeric_limits<double>::max() / (2.0 * n)) {
    double norm = 0.0;
    for (std::int32_t k = 0; k < n; ++k) norm += std::fabs(v[k]);
    if (!std::isfinite(norm)) fail(kName, kOp.reason("overflow"), kOverflow);
  }
  const double z = mxGetScalar(prhs[2]);
  if (std::isnan(z)) fail(kName, kOp.reason("radius"), kRadius);
  const double lambda0 = mxGetScalar(prhs[3]);

  warn_imaginary_ignored(kName, nrhs, prhs);
  // Zero-filled: a negative radius writes nothing.
  double* x = create_output(plhs, 0, n, 1);
  double* lambda = nlhs >= 2 ? create_output(plhs, 1, 1, 1) : nullptr;
  double* passes = nlhs >= 3 ? create_output(plhs, 2, 1, 1) : nullptr;
  double threshold = 0.0;
  int count = 0;
  if (sigmex::project_l1_ball(v, x, &threshold, &count, n, z, lambda0) ==
      sigmex::L1Status::negative_radius)
    mexPrintf("%s", kNegativeRadius);
  if (lambda != nullptr) *lambda = threshold;
  if (passes != nullptr) *passes = count;
}
