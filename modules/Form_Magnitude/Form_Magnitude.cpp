// V = Form_Magnitude(A1, A2, A3, A4): pointwise length of (A1 + A3, A2 + A4).
#include "sigmex/operations.h"
#include "sigmex/tv.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/fields.h"

namespace {
// Takes four arrays, tests that they agree in size and in being real or complex, and fills one
// real matrix in a single kernel call.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::form_magnitude;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kSize = kOp.text("shape");
constexpr const char* kComplexity = kOp.text("complexity");
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 4, kInputCount);
  require_outputs(kName, nlhs, 1, kOutputCount);
  for (int k = 0; k < 4; ++k) require_double_array(kName, prhs[k], k);
  const Dims d = dims_of(kName, prhs[0]);
  // The kernel gets one element count, taken from the first array, for all four; a smaller array
  // would be read past its end.
  if (!same_size_as_first(prhs, 4)) fail(kName, kOp.reason("shape"), kSize);
  if (!same_complexity_as_first(prhs, 4)) fail(kName, kOp.reason("complexity"), kComplexity);
  const Fields a = fields_of(prhs);

  // One real plane is enough for complex inputs too, since a length is real.
  double* v = create_unfilled_output(plhs, 0, d.m, d.n);
  sigmex::pair_magnitude(a.re, a.imag(), v, d.count());
}
