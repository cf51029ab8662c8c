// y = hadamard(x): unnormalised fast Walsh-Hadamard transform of every column.
#include "sigmex/hadamard.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/columns.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::hadamard;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kTooShort = kOp.text("too_short");
constexpr const char* kNotDyadic = kOp.text("not_dyadic");
constexpr const char* kComplex = kOp.text("complex");
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 1, kInputCount);
  if (nlhs > 1) fail(kName, kOp.reason("output_count"), kOutputCount);
  require_double_array(kName, prhs[0], 0);
  // The row count is tested even when there are no columns: a 4 by 0 input gives a 4 by 0
  // result and reads nothing.
  const Dims d = dims_of(kName, prhs[0]);
  if (d.m < 2) fail(kName, kOp.reason("too_short"), kTooShort);
  std::int32_t levels = 0;
  if (!power_of_two(d.m, &levels)) fail(kName, kOp.reason("not_dyadic"), kNotDyadic);
  if (mxIsComplex(prhs[0])) fail(kName, kOp.reason("complex"), kComplex);

  double* y = create_unfilled_output(plhs, 0, d.m, d.n);
  const double* x = mxGetPr(prhs[0]);
  for_each_column(columns(x, d.m, d.n), columns(y, d.m, d.n),
                  [&](const double* a, double* b) { sigmex::walsh_hadamard(a, b, d.m); });
}
