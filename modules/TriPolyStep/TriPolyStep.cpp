// y = TriPolyStep(m, mode): one polynomial-interpolation refinement step, n values to 3n.
#include "sigmex/triadic.h"
#include "sigmex_gateway/refine_step.h"

namespace {
constexpr sigmex::gateway::RefineStepModule kStep{
    "TriPolyStep",
    "TriPolyStep requires two input arguments.",
    "TriPolyStep requires one output argument.",
    "TriPolyStep requires at least three values in mode 2",
    sigmex::poly_refine,
};
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  sigmex::gateway::run_refine_step(kStep, nlhs, plhs, nrhs, prhs);
}
