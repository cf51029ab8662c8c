// T = PacketSplit(x, D, h): wavelet packet table of the first signal, depths 0..D.
#include "sigmex/operations.h"
#include "sigmex/packets.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/table_size.h"

namespace {
// Expands one signal of length n into a table of n rows and D + 1 columns. The length gives J,
// which bounds the requested depth, and the depth in turn sets the table size, so the checks have
// to run in that order.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::packet_split;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kLength = kOp.text("length");
constexpr const char* kDepthHigh = kOp.text("depth_high");
constexpr const char* kDepthLow = kOp.text("depth_low");
constexpr const char* kEveryColumn = kOp.text("every_column");
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 3, kInputCount);
  require_outputs(kName, nlhs, 1, kOutputCount);
  require_double_array(kName, prhs[0], 0);
  require_parameter(kName, prhs[1], 1);
  require_double_array(kName, prhs[2], 2);
  const Dims d = dims_of(kName, prhs[0]);
  const int n = length_row_or_column(d);
  const int J = require_dyadic(kName, n, kLength);
  const int D = round_half_up(mxGetScalar(prhs[1]));
  const Filter h = read_filter(kName, prhs[2]);
  // D = J is accepted, whatever the message says.
  require_depth(kName, D, J, kDepthHigh, kDepthLow);
  // Depth multiplies the memory needed: n = 1024 with D = 10 asks for 1024 * 11 = 11264 values.
  require_output_size(kName, n, D + 1);

  warn_imaginary_ignored(kName, nrhs, prhs);
  warn_first_column_only(kName, d, kEveryColumn);
  double* T = create_unfilled_output(plhs, 0, n, D + 1);
  MirrorFilter g(h);
  // Only n values are announced to the kernel, and MATLAB stores columns one after another, so a
  // matrix input has just its first column transformed.
  sigmex::packet_analysis(mxGetPr(prhs[0]), T, n, D, h.taps, g.taps(), h.length);
}
