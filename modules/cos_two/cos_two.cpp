// y = cos_two(x): orthonormal DCT-II of the first signal.
#include "sigmex/operations.h"
#include "sigmex/trig.h"
#include "sigmex_gateway/trig_step.h"

namespace {
// Binds the DCT-II kernel and its message texts into one constant record, which the entry point
// hands to the shared trig runner along with the unchanged MATLAB arguments.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::cos_two;
constexpr sigmex::gateway::TrigStep kStep{
    kOp.name,           kOp.text("input_count"),  kOp.text("output_count"),
    kOp.text("length"), kOp.text("every_column"), sigmex::dct2_transform,
};
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  sigmex::gateway::run_trig_step(kStep, nlhs, plhs, nrhs, prhs);
}
