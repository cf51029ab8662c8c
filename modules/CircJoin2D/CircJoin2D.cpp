// X = CircJoin2D(W, L, h): inverse of CircSplit2D.
#include <algorithm>

#include "sigmex/operations.h"
#include "sigmex/wavelets.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/square.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::circ_join_2d;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kSquare = kOp.text("shape");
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
  // With a square shape, d.count() below equals the n * n elements of the output.
  const int n = require_square(kName, d, kSquare);
  const int J = require_dyadic(kName, n, kLength);
  // Clamped, so CircJoin2D undoes CircSplit2D for every level.
  const int L = std::clamp(round_half_up(mxGetScalar(prhs[1])), 0, J);
  const Filter h = read_filter(kName, prhs[2]);

  // Comes after the checks, so a call they reject ends with its error and without this warning.
  warn_imaginary_ignored(kName, nrhs, prhs);
  double* x = create_unfilled_output(plhs, 0, n, n);
  // The 2-D synthesis works in place, and the caller's input must stay unchanged, so it runs on a
  // copy in the output.
  std::copy_n(mxGetPr(prhs[0]), d.count(), x);
  // After the clamp this means L = J, where no level is left to undo and the copy is the answer.
  // With J = 3, a requested level of 5 also ends here.
  if (L >= J) return;
  Scratch s(sigmex::periodic_synthesis_2d_scratch_size(n), ScratchStart::unfilled);
  MirrorFilter g(h);
  sigmex::periodic_synthesis_2d(x, n, J, L, h.taps, g.taps(), h.length, s.data());
}
