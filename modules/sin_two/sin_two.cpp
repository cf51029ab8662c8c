// y = sin_two(x): orthonormal DST-II of the first signal.
#include "sigmex/trig.h"
#include "sigmex_gateway/trig_step.h"

namespace {
// Pairs the DST-II kernel with its messages for the shared trig runner; the fields are filled by
// position, so two swapped strings would still compile but show the wrong text.
constexpr sigmex::gateway::TrigStep kStep{
    "sin_two",
    "sin_two requires one input argument.",
    "sin_two requires one output argument.",
    "sin_two requires dyadic length",
    "call it once per column, or sigmex.sin_two(x, axis=0) from Python, to transform every column",
    sigmex::dst2_transform,
};
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  sigmex::gateway::run_trig_step(kStep, nlhs, plhs, nrhs, prhs);
}
