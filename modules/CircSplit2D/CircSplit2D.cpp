// W = CircSplit2D(X, L, h): periodized orthogonal wavelet transform of a square image.
#include <algorithm>

#include "sigmex/operations.h"
#include "sigmex/wavelets.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/square.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::circ_split_2d;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kSquare = kOp.text("shape");
constexpr const char* kLength = kOp.text("length");
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  // The checks below index prhs up to 2, which is valid only once three inputs are confirmed.
  require_inputs(kName, nrhs, 3, kInputCount);
  require_outputs(kName, nlhs, 1, kOutputCount);
  require_double_array(kName, prhs[0], 0);
  require_parameter(kName, prhs[1], 1);
  require_double_array(kName, prhs[2], 2);
  const Dims d = dims_of(kName, prhs[0]);
  const int n = require_square(kName, d, kSquare);
  const int J = require_dyadic(kName, n, kLength);
  const int L = round_half_up(mxGetScalar(prhs[1]));
  // Read before the early return, so h goes through the same reading even at levels where it is
  // not used.
  const Filter h = read_filter(kName, prhs[2]);

  warn_imaginary_ignored(kName, nrhs, prhs);
  double* w = create_unfilled_output(plhs, 0, n, n);
  // Fills the whole output, which then serves as both source and destination of the in-place
  // transform; the input array is only read.
  std::copy_n(mxGetPr(prhs[0]), d.count(), w);
  // At these levels nothing is to be split and W equals X, so the copy already made is the result.
  if (L > J - 1) return;
  Scratch s(sigmex::periodic_analysis_2d_scratch_size(n), ScratchStart::unfilled);
  MirrorFilter g(h);
  sigmex::periodic_analysis_2d(w, n, J, L, h.taps, g.taps(), h.length, s.data());
}
