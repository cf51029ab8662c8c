// y = PacketJoin(T, h): synthesis of a wavelet packet table, summed over its columns.
#include "sigmex/operations.h"
#include "sigmex/packets.h"
#include "sigmex_gateway.h"

namespace {
// Rebuilds one signal, returned as a row, from a table with a row per sample and a column per
// depth. The depth is not an argument: it comes from the column count and must pass the check
// against J before output and scratch are created.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::packet_join;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kLength = kOp.text("length");
constexpr const char* kDepthHigh = kOp.text("depth_high");
constexpr const char* kDepthLow = kOp.text("depth_low");
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 2, kInputCount);
  require_outputs(kName, nlhs, 1, kOutputCount);
  require_double_array(kName, prhs[0], 0);
  require_double_array(kName, prhs[1], 1);
  const Dims d = dims_of(kName, prhs[0]);
  const int n = length_rows(d);
  const int J = require_dyadic(kName, n, kLength);
  // Columns stand for depths 0 to D, so a table of 8 rows and 4 columns has J = 3 and D = 3.
  const int D = d.n - 1;
  const Filter h = read_filter(kName, prhs[1]);
  require_depth(kName, D, J, kDepthHigh, kDepthLow);

  warn_imaginary_ignored(kName, nrhs, prhs);
  double* y = create_unfilled_output(plhs, 0, 1, n);
  Scratch s(sigmex::packet_synthesis_scratch_size(n), ScratchStart::unfilled);
  // The mirror is derived from h, so one length serves both filters in the call below.
  MirrorFilter g(h);
  sigmex::packet_synthesis(mxGetPr(prhs[0]), y, n, D, h.taps, g.taps(), h.length, s.data());
}
