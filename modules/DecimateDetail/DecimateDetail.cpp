// y = DecimateDetail(x, h): periodic filtering with the mirror of h, every second value kept.
#include "sigmex/filters.h"
#include "sigmex_gateway/single_step.h"

namespace {
constexpr sigmex::gateway::SingleStep kStep{
    "DecimateDetail",
    "DecimateDetail requires two input arguments.",
    "DecimateDetail requires one output argument.",
    "DecimateDetail requires dyadic length",
    "rows n/2+1:n of CircSplit(X, log2(n)-1, H) hold it for every column",
    sigmex::decimate_detail,
    true,
    false,
};
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  sigmex::gateway::run_single_step(kStep, nlhs, plhs, nrhs, prhs);
}
