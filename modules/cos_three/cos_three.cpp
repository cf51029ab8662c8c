// x = cos_three(y): orthonormal DCT-III of the first signal, the inverse of cos_two.
#include "sigmex/trig.h"
#include "sigmex_gateway/trig_step.h"

namespace {
constexpr sigmex::gateway::TrigStep kStep{
    "cos_three",
    "cos_three requires one input argument.",
    "cos_three requires one output argument.",
    "cos_three requires dyadic length",
    "call it once per column, or sigmex.cos_three(y, axis=0) from Python, to transform every "
    "column",
    sigmex::dct3_transform,
};
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  sigmex::gateway::run_trig_step(kStep, nlhs, plhs, nrhs, prhs);
}
