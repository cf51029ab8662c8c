// sigma = sigmex_noise_level(d): median(|d|) / 0.6745 over every element of d.
#include "sigmex/denoise.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/choices.h"

namespace {
// Checks the argument counts and that the input is a real double array, then passes its data,
// element count and a scratch buffer to noise_level, whose result becomes the 1-by-1 output.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::sigmex_noise_level;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kValues = kOp.text("argumentClass");
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 1, kInputCount);
  if (nlhs > 1) fail(kName, kOp.reason("output_count"), kOutputCount);
  require_real_double(kName, prhs[0], kValues);
  const std::int64_t count = dims_of(kName, prhs[0]).count();

  double* sigma = create_output(plhs, 0, 1, 1);
  // Working room sized by the element count; a MEX function must not modify its inputs.
  Scratch s(count);
  *sigma = sigmex::noise_level(mxGetPr(prhs[0]), count, s.data());
}
