// [D1, D2] = Form_Gradient(U): periodic forward differences along columns and rows.
#include "sigmex/operations.h"
#include "sigmex/tv.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/fields.h"

namespace {
// Turns one real or complex matrix into two difference matrices of the same size. Real and
// imaginary parts are separate planes, so the kernel runs once on each. Whether the input has an
// imaginary plane decides both the kind of outputs created and whether the second run happens.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::form_gradient;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 1, kInputCount);
  require_outputs(kName, nlhs, 2, kOutputCount);
  require_double_array(kName, prhs[0], 0);
  const Dims d = dims_of(kName, prhs[0]);
  const Planes u = planes_of(prhs[0]);
  const bool complex = u.im != nullptr;

  const Planes d1 = create_planes(plhs, 0, d.m, d.n, complex);
  const Planes d2 = create_planes(plhs, 1, d.m, d.n, complex);
  // Tested after both outputs exist, so an empty input still returns two arrays of its size.
  if (d.empty()) return;
  sigmex::periodic_gradient(u.re, d1.re, d2.re, d.m, d.n);
  if (complex) sigmex::periodic_gradient(u.im, d1.im, d2.im, d.m, d.n);
}
