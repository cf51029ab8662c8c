// w = MeanTernarySplit(x, L, mode): average-interpolating triadic pyramid. Its fixed messages
// name it "MedianTernarySplit".
#include "sigmex/operations.h"
#include "sigmex/triadic.h"
#include "sigmex_gateway/pyramid.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::mean_ternary_split;
constexpr sigmex::gateway::PyramidModule kModule{
    kOp.name,
    kOp.text("input_count"),
    kOp.text("output_count"),
    kOp.text("level_below_one"),
    kOp.text("length"),
    false,
};
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  const PyramidCall c = check_pyramid_call(kModule, nlhs, nrhs, prhs);
  warn_imaginary_ignored(kModule.name, nrhs, prhs);
  // Positions outside the coarse and detail blocks stay 0. The signal is only read, so the
  // driver works from the input directly.
  // Zero-filled: no level writes the gaps between the detail blocks of the layout.
  double* w = create_output(plhs, 0, 1, 2 * std::int64_t{c.n});
  if (!sigmex::ternary_split(mxGetPr(prhs[0]), w, c.n, c.J, c.L, c.mode))
    fail_working_memory(kModule.name);
}
