// y = ExpandDetail(x, h): upsampling by two, then periodic filtering with the mirror of h.
#include "sigmex/filters.h"
#include "sigmex_gateway/single_step.h"

namespace {
constexpr sigmex::gateway::SingleStep kStep{
    "ExpandDetail",
    "ExpandDetail requires two input arguments.",
    "ExpandDetail requires one output argument.",
    "ExpandDetail requires dyadic length",
    "CircJoin([zeros(size(X)); X], log2(n), H) expands every column",
    sigmex::expand_detail,
    true,
    true,
};
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  sigmex::gateway::run_single_step(kStep, nlhs, plhs, nrhs, prhs);
}
