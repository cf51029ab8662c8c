// The gateway shared by the DCT-II/III and DST-II/III modules: the first signal is copied
// into one scratch column of 4n (signal, work array, trig table), transformed there and
// copied into an output of the input's shape; the rest of the output stays zero.
#ifndef SIGMEX_GATEWAY_TRIG_STEP_H
#define SIGMEX_GATEWAY_TRIG_STEP_H

#include <algorithm>
#include <cstdint>

#include "sigmex_gateway.h"

namespace sigmex::gateway {

struct TrigStep {
  const char* name;
  const char* input_count;
  const char* output_count;
  const char* length;
  void (*kernel)(double* x, double* work, std::uint32_t m, double* table);
};

inline void run_trig_step(const TrigStep& step, int nlhs, mxArray* plhs[], int nrhs,
                          const mxArray* prhs[]) {
  require_inputs(step.name, nrhs, 1, step.input_count);
  require_outputs(step.name, nlhs, 1, step.output_count);
  require_double_array(step.name, prhs[0], 0);
  const Dims d = dims_of(step.name, prhs[0]);
  const std::int32_t n = length_row_or_column(d);
  const std::int32_t m = require_dyadic(step.name, n, step.length);

  double* y = create_output(plhs, 0, d.m, d.n);
  Scratch scratch(4 * std::int64_t{n}, 1);
  double* x = scratch.data();
  std::copy_n(mxGetPr(prhs[0]), n, x);
  step.kernel(x, x + n, static_cast<std::uint32_t>(m), x + 2 * std::int64_t{n});
  std::copy_n(x, n, y);
}

}  // namespace sigmex::gateway

#endif
