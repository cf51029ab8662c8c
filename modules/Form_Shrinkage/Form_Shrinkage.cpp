// [W1, W2] = Form_Shrinkage(A1, A2, A3, A4, s): isotropic soft shrinkage of
// (A1 + A3, A2 + A4) by s.
#include "sigmex/tv.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/fields.h"

namespace {
constexpr const char* kName = "Form_Shrinkage";
constexpr const char* kInputCount = "Exactly 5 input arguments are required.";
constexpr const char* kOutputCount = "Need 2 output argument.";
constexpr const char* kSize = "First 4 input must have the same size. 5th input must be a scalar.";
constexpr const char* kComplexity = "First 4 input must be consistently real or complex.";
constexpr const char* kPositive = "5th input must be a scalar > 0.";
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 5, kInputCount);
  require_outputs(kName, nlhs, 2, kOutputCount);
  for (int k = 0; k < 4; ++k) require_double_array(kName, prhs[k], k);
  require_parameter(kName, prhs[4], 4);
  const Dims d = dims_of(kName, prhs[0]);
  if (!same_size_as_first(prhs, 4) || !is_one_by_one(prhs[4])) fail(kName, "shape", kSize);
  if (!same_complexity_as_first(prhs, 4) || mxIsComplex(prhs[4]))
    fail(kName, "complexity", kComplexity);
  const Fields a = fields_of(prhs);
  const double s = mxGetScalar(prhs[4]);
  if (s <= 0) fail(kName, "value", kPositive);

  const Planes w1 = create_planes(plhs, 0, d.m, d.n, a.complex);
  const Planes w2 = create_planes(plhs, 1, d.m, d.n, a.complex);
  sigmex::isotropic_shrink(d.count(), a.re, a.imag(), s, w1.re, w2.re, w1.im, w2.im);
}
