// y = ExpandDetail(x, h): upsampling by two, then periodic filtering with the mirror of h.
#include "sigmex/filters.h"
#include "sigmex/operations.h"
#include "sigmex_gateway/single_step.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::expand_detail;
constexpr sigmex::gateway::SingleStep kStep{
    kOp.name,
    kOp.text("input_count"),
    kOp.text("output_count"),
    kOp.text("length"),
    kOp.text("every_column"),
    sigmex::expand_detail,
    true,
    true,
};
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  sigmex::gateway::run_single_step(kStep, nlhs, plhs, nrhs, prhs);
}
