// y = hadamard(x): unnormalised fast Walsh-Hadamard transform of every column.
#include "sigmex/hadamard.h"
#include "sigmex_gateway.h"

namespace {
constexpr const char* kName = "hadamard";
constexpr const char* kInputCount =
    "One and only one input required; must be a column vector or matrix, with # rows a power of 2.";
constexpr const char* kOutputCount = "Too many output arguments.";
constexpr const char* kTooShort = "Vector length must be greater than 1.";
constexpr const char* kNotDyadic = "Vector length must be power of 2.";
constexpr const char* kComplex = "Input must be real.";
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 1, kInputCount);
  if (nlhs > 1) fail(kName, "outputCount", kOutputCount);
  require_double_array(kName, prhs[0], 0);
  // The row count is tested even when there are no columns: a 4 by 0 input gives a 4 by 0
  // result and reads nothing.
  const Dims d = dims_of(kName, prhs[0]);
  if (d.m < 2) fail(kName, "length", kTooShort);
  std::int32_t levels = 0;
  if (!power_of_two(d.m, &levels)) fail(kName, "length", kNotDyadic);
  if (mxIsComplex(prhs[0])) fail(kName, "argumentClass", kComplex);

  double* y = create_unfilled_output(plhs, 0, d.m, d.n);
  const double* x = mxGetPr(prhs[0]);
  for (std::int32_t c = 0; c < d.n; ++c) {
    const long at = static_cast<long>(c) * d.m;
    sigmex::walsh_hadamard(x + at, y + at, d.m);
  }
}
