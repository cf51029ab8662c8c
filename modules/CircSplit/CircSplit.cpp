// w = CircSplit(x, L, h): periodized orthogonal wavelet transform of every column.
#include <algorithm>

#include "sigmex/operations.h"
#include "sigmex/wavelets.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/columns.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::circ_split;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kLength = kOp.text("length");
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
  // Not clamped, unlike in CircJoin: large values are caught by the test below, while negative
  // ones reach the transform as they are.
  const int L = round_half_up(mxGetScalar(prhs[1]));
  const Filter h = read_filter(kName, prhs[2]);

  warn_imaginary_ignored(kName, nrhs, prhs);
  double* w = create_unfilled_output(plhs, 0, d.m, d.n);
  // A row counts as one signal; otherwise each column is one.
  const int signals = d.m == 1 ? 1 : d.n;
  const double* x = mxGetPr(prhs[0]);
  // With J = 3, level 3 or more returns the input unchanged and level 2 is the first to transform.
  // The copy covers all columns at once, and scratch and mirror filter are not built for it.
  if (L > J - 1) {
    std::copy_n(x, d.count(), w);
    return;
  }
  Scratch s(sigmex::periodic_analysis_from_scratch_size(n), ScratchStart::unfilled);
  MirrorFilter g(h);
  // Each pass reads a column of x and writes the matching column of w, which starts unfilled, so
  // the transform has to set all n values.
  for_each_column(columns(x, n, signals), columns(w, n, signals), [&](const double* a, double* b) {
    sigmex::periodic_analysis_from(a, b, n, J, L, h.taps, g.taps(), h.length, s.data());
  });
}
