// y = cos_four(x): orthonormal DCT-IV of the first signal.
#include "sigmex/dct4.h"
#include "sigmex_gateway.h"

namespace {
constexpr const char* kName = "cos_four";
constexpr const char* kInputCount = "COSFOUR requires one input arguments.";
constexpr const char* kOutputCount = "COSFOUR requires one output argument.";
constexpr const char* kLength = "COSFOUR requires dyadic length";
constexpr const char* kEveryColumn =
    "call it once per column, or sigmex.cos_four(x, axis=0) from Python, to transform every column";
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 1, kInputCount);
  require_outputs(kName, nlhs, 1, kOutputCount);
  require_double_array(kName, prhs[0], 0);
  const Dims d = dims_of(kName, prhs[0]);
  const int n = length_row_or_column(d);
  require_dyadic(kName, n, kLength);

  warn_imaginary_ignored(kName, nrhs, prhs);
  warn_first_column_only(kName, d, kEveryColumn);
  // A matrix gives the transform of its first column; the rest of the output stays 0.
  double* y = create_unfilled_output(plhs, 0, d.m, d.n, n);
  const std::int64_t size = sigmex::dct4_scratch_size(n);
  Scratch work(size, ScratchStart::unfilled);
  sigmex::dct4_transform(mxGetPr(prhs[0]), y, n, work.data());
}
