// y = MeanTernaryJoin(w, L, mode): inverse of MeanTernarySplit. Its fixed messages are those
// of MedianTernaryJoin, word for word.
#include "sigmex/operations.h"
#include "sigmex/triadic.h"
#include "sigmex_gateway/pyramid.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::mean_ternary_join;
constexpr sigmex::gateway::PyramidModule kModule{
    kOp.name,
    kOp.text("input_count"),
    kOp.text("output_count"),
    kOp.text("level_below_one"),
    kOp.text("length"),
    true,
};
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  const PyramidCall c = check_pyramid_call(kModule, nlhs, nrhs, prhs);
  warn_imaginary_ignored(kModule.name, nrhs, prhs);
  double* y = create_unfilled_output(plhs, 0, 1, c.n);
  if (!sigmex::ternary_join(mxGetPr(prhs[0]), y, c.n, c.J, c.L, c.mode, sigmex::average_refine))
    fail_working_memory(kModule.name);
}
