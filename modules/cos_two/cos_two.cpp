// y = cos_two(x): orthonormal DCT-II of the first signal.
#include "sigmex/trig.h"
#include "sigmex_gateway/trig_step.h"

namespace {
constexpr sigmex::gateway::TrigStep kStep{
    "cos_two",
    "cos_two requires one input argument.",
    "cos_two requires one output argument.",
    "cos_two requires dyadic length",
    "call it once per column, or sigmex.cos_two(x, axis=0) from Python, to transform every column",
    sigmex::dct2_transform,
};
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  sigmex::gateway::run_trig_step(kStep, nlhs, plhs, nrhs, prhs);
}
