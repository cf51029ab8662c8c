// T = LocalCosSplit(x, D, w): cosine packet table of the first signal, levels 0..D.
#include <cstdint>

#include "sigmex/cosine_packets.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::local_cos_split;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kLength = kOp.text("length");
constexpr const char* kDepthAbove = kOp.text("depth_high");
constexpr const char* kDepthBelow = kOp.text("depth_low");
constexpr const char* kEveryColumn = kOp.text("every_column");
constexpr const sigmex::operations::Message& kTooLarge =
    sigmex::operations::shared_message("too_large");
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 3, kInputCount);
  require_outputs(kName, nlhs, 1, kOutputCount);
  require_double_array(kName, prhs[0], 0);
  require_parameter(kName, prhs[1], 1);
  // The third argument is part of the call form only; it is never read.
  const Dims dims = dims_of(kName, prhs[0]);
  const int n = length_row_or_column(dims);
  const int J = require_dyadic(kName, n, kLength);
  const int D = round_trunc_half(mxGetScalar(prhs[1]));
  require_depth(kName, D, J, kDepthAbove, kDepthBelow);
  const std::int64_t columns = std::int64_t{D} + 1;
  if (columns * n > kMaxElements) failf(kName, kTooLarge.reason, kTooLarge.text, kName);

  // The third input is never read, so its imaginary part does not count.
  warn_imaginary_ignored(kName, 2, prhs);
  warn_first_column_only(kName, dims, kEveryColumn);
  // Zero-filled: the kernel leaves the columns of levels with blocks under one sample alone.
  double* T = create_output(plhs, 0, n, columns);
  Scratch s(sigmex::local_cos_analysis_scratch_size(n, D));
  sigmex::local_cos_analysis(mxGetPr(prhs[0]), T, n, D, s.data());
}
