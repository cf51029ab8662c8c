// y = TriRankStep(m, mode): one median-interpolation refinement step, n values to 3n.
#include "sigmex/triadic.h"
#include "sigmex_gateway/refine_step.h"

namespace {
constexpr sigmex::gateway::RefineStepModule kStep{
    "TriRankStep",
    "TriRankStep requires two input arguments.",
    "TriRankStep requires one output argument.",
    "TriRankStep requires at least three values in mode 2",
    sigmex::median_refine,
};
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  sigmex::gateway::run_refine_step(kStep, nlhs, plhs, nrhs, prhs);
}
