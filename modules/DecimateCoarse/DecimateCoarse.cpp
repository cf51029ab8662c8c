// y = DecimateCoarse(x, h): periodic filtering with h, every second value kept.
#include "sigmex/filters.h"
#include "sigmex_gateway/single_step.h"

namespace {
constexpr sigmex::gateway::SingleStep kStep{
    "DecimateCoarse",
    "DecimateCoarse requires two input arguments.",
    "DecimateCoarse requires one output argument.",
    "DecimateCoarse requires dyadic length",
    "rows 1:n/2 of CircSplit(X, log2(n)-1, H) hold it for every column",
    sigmex::decimate_coarse,
    false,
    false,
};
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  sigmex::gateway::run_single_step(kStep, nlhs, plhs, nrhs, prhs);
}
