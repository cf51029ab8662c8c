// The gateway shared by the two single refinement steps (TriRankStep, TriPolyStep): a
// sequence and a mode in, a 1 by 3N row out.
#ifndef SIGMEX_GATEWAY_REFINE_STEP_H
#define SIGMEX_GATEWAY_REFINE_STEP_H

#include <cstdint>

#include "sigmex/operations.h"
#include "sigmex_gateway.h"

namespace sigmex::gateway {

struct RefineStepModule {
  const char* name;
  const char* input_count;
  const char* output_count;
  const char* too_short;  // mode 2 with fewer than three values
  void (*kernel)(const double* m, double* y, int n, int mode);
};

inline void run_refine_step(const RefineStepModule& step, int nlhs, mxArray* plhs[], int nrhs,
                            const mxArray* prhs[]) {
  require_inputs(step.name, nrhs, 2, step.input_count);
  require_outputs(step.name, nlhs, 1, step.output_count);
  require_double_array(step.name, prhs[0], 0);
  require_parameter(step.name, prhs[1], 1);
  const int mode = round_trunc(mxGetScalar(prhs[1]));
  const int n = length_columns_unless_single(dims_of(step.name, prhs[0]));
  // The end rules read two inner neighbours.
  if (mode == 2 && n < 3) fail(step.name, "length", step.too_short);
  // Three values per cell must still fit the 32-bit sizes.
  constexpr const operations::Message& too_large = operations::shared_message("too_large");
  if (3 * std::int64_t{n} > kMaxElements)
    failf(step.name, too_large.reason, too_large.text, step.name);

  warn_imaginary_ignored(step.name, nrhs, prhs);
  // Zero-filled: a mode the rules do not know writes nothing.
  double* y = create_output(plhs, 0, 1, 3 * std::int64_t{n});
  step.kernel(mxGetPr(prhs[0]), y, n, mode);
}

}  // namespace sigmex::gateway

#endif
