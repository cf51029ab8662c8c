// x = sin_three(y): orthonormal DST-III of the first signal, the inverse of sin_two.
#include "sigmex/trig.h"
#include "sigmex_gateway/trig_step.h"

namespace {
constexpr sigmex::gateway::TrigStep kStep{
    "sin_three",
    "sin_three requires one input argument.",
    "sin_three requires one output argument.",
    "sin_three requires dyadic length",
    "call it once per column, or sigmex.sin_three(y, axis=0) from Python, to transform every "
    "column",
    sigmex::dst3_transform,
};
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  sigmex::gateway::run_trig_step(kStep, nlhs, plhs, nrhs, prhs);
}
