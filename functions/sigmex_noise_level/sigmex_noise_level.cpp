// sigma = sigmex_noise_level(d): median(|d|) / 0.6745 over every element of d.
#include "sigmex/denoise.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/choices.h"

namespace {
// Checks the call, then lets the noise kernel read the input's storage directly and puts its
// result in a 1x1 output. The checks come before the scratch is created, because the error exit
// may leave without running its destructor.
constexpr const char* kName = "sigmex_noise_level";
constexpr const char* kInputCount = "sigmex_noise_level requires one input argument.";
constexpr const char* kOutputCount = "sigmex_noise_level gives one output argument.";
constexpr const char* kValues = "sigmex_noise_level requires D to be a real full double array";
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 1, kInputCount);
  // Zero requested outputs pass as well, and slot 0 is filled in that case too.
  if (nlhs > 1) fail(kName, "outputCount", kOutputCount);
  require_real_double(kName, prhs[0], kValues);
  const std::int64_t count = dims_of(kName, prhs[0]).count();

  double* sigma = create_output(plhs, 0, 1, 1);
  Scratch s(count);
  *sigma = sigmex::noise_level(mxGetPr(prhs[0]), count, s.data());
}
