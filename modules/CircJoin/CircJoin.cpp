// x = CircJoin(w, L, h): inverse of CircSplit, column by column.
#include <algorithm>

#include "sigmex/operations.h"
#include "sigmex/wavelets.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/columns.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::circ_join;
constexpr const char* kName = kOp.name;
// Being constexpr, the texts are looked up at compile time, and a call spends nothing on them.
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kLength = kOp.text("length");
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  // The count has to be checked before prhs[0] to prhs[2] are read.
  require_inputs(kName, nrhs, 3, kInputCount);
  require_outputs(kName, nlhs, 1, kOutputCount);
  require_double_array(kName, prhs[0], 0);
  require_parameter(kName, prhs[1], 1);
  require_double_array(kName, prhs[2], 2);
  const Dims d = dims_of(kName, prhs[0]);
  const int n = length_row_or_column(d);
  const int J = require_dyadic(kName, n, kLength);
  // Clamped, so CircJoin undoes CircSplit for every level.
  const int L = std::clamp(round_half_up(mxGetScalar(prhs[1])), 0, J);
  const Filter h = read_filter(kName, prhs[2]);

  warn_imaginary_ignored(kName, nrhs, prhs);
  double* x = create_unfilled_output(plhs, 0, d.m, d.n);
  // A 1 by 8 input is one signal of 8 values, an 8 by 3 input is three.
  const int signals = d.m == 1 ? 1 : d.n;
  // One scratch serves the columns in turn, so they cannot run in parallel without one each.
  Scratch s(sigmex::periodic_synthesis_scratch_size(n), ScratchStart::unfilled);
  MirrorFilter g(h);
  const double* w = mxGetPr(prhs[0]);
  // There is no shortcut for L = J: the synthesis must then still write all of x, which starts
  // unfilled.
  for_each_column(columns(w, n, signals), columns(x, n, signals), [&](const double* a, double* b) {
    sigmex::periodic_synthesis(a, b, J, L, h.taps, g.taps(), h.length, s.data());
  });
}
