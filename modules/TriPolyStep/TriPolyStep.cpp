// y = TriPolyStep(m, mode): one polynomial-interpolation refinement step, n values to 3n.
#include "sigmex/operations.h"
#include "sigmex/triadic.h"
#include "sigmex_gateway/refine_step.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::tri_poly_step;
constexpr sigmex::gateway::RefineStepModule kStep{
    kOp.name,           kOp.text("input_count"), kOp.text("output_count"),
    kOp.text("length"), sigmex::poly_refine,
};
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  sigmex::gateway::run_refine_step(kStep, nlhs, plhs, nrhs, prhs);
}
