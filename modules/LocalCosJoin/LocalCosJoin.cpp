// x = LocalCosJoin(T, ...): the sum of the syntheses of every column of a cosine packet
// table. Inputs after the table are accepted and not read.
#include <cstdint>

#include "sigmex/cosine_packets.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::local_cos_join;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kLength = kOp.text("length");
constexpr const char* kDepthAbove = kOp.text("depth_high");
constexpr const char* kDepthBelow = kOp.text("depth_low");
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  if (nrhs < 1) fail(kName, kOp.reason("input_count"), kInputCount);
  require_outputs(kName, nlhs, 1, kOutputCount);
  require_double_array(kName, prhs[0], 0);
  const Dims dims = dims_of(kName, prhs[0]);
  // A table with no columns holds no values: its length is 0, as for every table module.
  const int n = length_rows(dims);
  const int J = require_dyadic(kName, n, kLength);
  const int D = dims.n - 1;
  require_depth(kName, D, J, kDepthAbove, kDepthBelow);

  warn_imaginary_ignored(kName, 1, prhs);
  double* x = create_unfilled_output(plhs, 0, 1, n);
  Scratch s(sigmex::local_cos_synthesis_scratch_size(n, D));
  sigmex::local_cos_synthesis(mxGetPr(prhs[0]), x, n, D, s.data());
}
