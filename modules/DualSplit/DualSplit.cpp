// w = DualSplit(x, L, f1, f2): periodized transform of every column with a centred
// biorthogonal pair (coarse channel f1, detail channel the centred mirror of f2).
#include "sigmex/dual_filters.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/mirror_centered.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::dual_split;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kLength = kOp.text("length");
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 4, kInputCount);
  require_outputs(kName, nlhs, 1, kOutputCount);
  require_double_array(kName, prhs[0], 0);
  require_parameter(kName, prhs[1], 1);
  require_double_array(kName, prhs[2], 2);
  require_double_array(kName, prhs[3], 3);
  const Dims d = dims_of(kName, prhs[0]);
  const int n = length_row_or_column(d);
  const int J = require_dyadic(kName, n, kLength);
  // A NaN level saturates to the most negative integer, which acts as 0.
  const int L = round_half_up(mxGetScalar(prhs[1]));
  const Filter f1 = read_filter(kName, prhs[2]);
  const Filter f2 = read_filter(kName, prhs[3]);

  warn_imaginary_ignored(kName, nrhs, prhs);
  double* w = create_unfilled_output(plhs, 0, d.m, d.n);
  const int signals = d.m == 1 ? 1 : d.n;
  Scratch s(sigmex::dual_analysis_scratch_size(n), ScratchStart::unfilled);
  CenteredMirrorFilter g(f2);
  sigmex::dual_analysis(mxGetPr(prhs[0]), w, signals, n, J, L, f1.taps, g.taps(), f1.length,
                        f2.length, s.data());
}
