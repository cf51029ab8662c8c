// T = PacketSplit(x, D, h): wavelet packet table of the first signal, depths 0..D.
#include "sigmex/packets.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/table_size.h"

namespace {
constexpr const char* kName = "PacketSplit";
constexpr const char* kInputCount = "PacketSplit requires three input arguments.";
constexpr const char* kOutputCount = "PacketSplit requires one output argument.";
constexpr const char* kLength = "PacketSplit requires dyadic length";
constexpr const char* kDepthHigh = "PacketSplit requires D < log_2(n)";
constexpr const char* kDepthLow = "PacketSplit requires D >= 0";
constexpr const char* kEveryColumn =
    "call it once per column, or sigmex.packet_split(x, D, h, axis=0) from Python, to transform "
    "every column";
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
  require_output_size(kName, n, D + 1);

  warn_imaginary_ignored(kName, nrhs, prhs);
  warn_first_column_only(kName, d, kEveryColumn);
  double* T = create_unfilled_output(plhs, 0, n, D + 1);
  MirrorFilter g(h);
  sigmex::packet_analysis(mxGetPr(prhs[0]), T, n, D, h.taps, g.taps(), h.length);
}
