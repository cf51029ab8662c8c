// y = ExpandCoarse(x, h): upsampling by two, then periodic filtering with h.
#include "sigmex/filters.h"
#include "sigmex_gateway/single_step.h"

namespace {
constexpr sigmex::gateway::SingleStep kStep{
    "ExpandCoarse",
    "ExpandCoarse requires two input arguments.",
    "ExpandCoarse requires one output argument.",
    "ExpandCoarse requires dyadic length",
    "CircJoin([X; zeros(size(X))], log2(n), H) expands every column",
    sigmex::expand_coarse,
    false,
    true,
};
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  sigmex::gateway::run_single_step(kStep, nlhs, plhs, nrhs, prhs);
}
