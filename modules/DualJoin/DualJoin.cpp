// x = DualJoin(w, L, f1, f2): inverse of DualSplit, column by column (coarse channel f2,
// detail channel the centred mirror of f1).
#include <algorithm>

#include "sigmex/dual_filters.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/mirror_centered.h"

namespace {
// Checks four MATLAB inputs, then passes the kernel raw columns of coefficients, a level, two
// filters and scratch to rebuild the signals. Whatever can reject the call is tested before the
// output is created, and the n and J found by the length checks drive the rest.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::dual_join;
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
  // Clamped, so DualJoin undoes DualSplit for every level.
  const int L = std::clamp(round_half_up(mxGetScalar(prhs[1])), 0, J);
  const Filter f1 = read_filter(kName, prhs[2]);
  const Filter f2 = read_filter(kName, prhs[3]);

  warn_imaginary_ignored(kName, nrhs, prhs);
  double* x = create_unfilled_output(plhs, 0, d.m, d.n);
  // A 1 by 8 row is one signal of 8 values, not eight signals of one; an 8 by 3 matrix is three
  // signals.
  const int signals = d.m == 1 ? 1 : d.n;
  Scratch s(sigmex::dual_synthesis_scratch_size(n), ScratchStart::unfilled);
  CenteredMirrorFilter g(f1);
  // Each length follows its own filter: f1.length goes with g, which is built from f1. The scratch
  // is cut in two at n.
  sigmex::dual_synthesis(mxGetPr(prhs[0]), x, signals, n, J, L, f2.taps, g.taps(), f2.length,
                         f1.length, s.data(), s.data() + n);
}
