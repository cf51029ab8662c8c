// y = cos_four(x): orthonormal DCT-IV of the first signal.
#include "sigmex/dct4.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::cos_four;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kLength = kOp.text("length");
constexpr const char* kEveryColumn = kOp.text("every_column");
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
