// x = LocalCosJoin(T, ...): the sum of the syntheses of every column of a cosine packet
// table. Inputs after the table are accepted and not read.
#include <cstdint>

#include "sigmex/cosine_packets.h"
#include "sigmex_gateway.h"

namespace {
constexpr const char* kName = "LocalCosJoin";
constexpr const char* kInputCount = "LocalCosJoin requires one input argument.";
constexpr const char* kOutputCount = "LocalCosJoin requires one output argument.";
constexpr const char* kLength = "LocalCosJoin requires dyadic length";
constexpr const char* kDepthAbove = "LocalCosJoin requires D <= log_2(n)";
constexpr const char* kDepthBelow = "LocalCosJoin requires D >= 0";
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  if (nrhs < 1) fail(kName, "inputCount", kInputCount);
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
