// The gateway shared by the DCT-II/III and DST-II/III modules: the first signal is copied
// into the start of an output of the input's shape and transformed there, with one scratch
// column for the work array and the trig table; the rest of the output stays zero.
#ifndef SIGMEX_GATEWAY_TRIG_STEP_H
#define SIGMEX_GATEWAY_TRIG_STEP_H

#include <algorithm>
#include <cstdint>

#include "sigmex/trig.h"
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

  warn_imaginary_ignored(step.name, nrhs, prhs);
  // Transforming in the output spares a copy and pages of fresh memory, whose first touch
  // costs more than the copy itself for long signals.
  double* y = create_output(plhs, 0, d.m, d.n);
  const auto size = static_cast<std::int64_t>(trig_scratch_size(static_cast<std::uint32_t>(m)));
  Scratch scratch(size);
  double* work = scratch.data();
  std::copy_n(mxGetPr(prhs[0]), n, y);
  step.kernel(y, work, static_cast<std::uint32_t>(m), work + n);
}

}  // namespace sigmex::gateway

#endif
