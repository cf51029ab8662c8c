// The gateway shared by the DCT-II/III and DST-II/III modules: the first signal is
// transformed into the start of an output of the input's shape, with one scratch column of
// 2n doubles (the kernel's own twiddles live in the output until the results replace them);
// the rest of the output stays zero.
#ifndef SIGMEX_GATEWAY_TRIG_STEP_H
#define SIGMEX_GATEWAY_TRIG_STEP_H

#include <cstdint>

#include "sigmex/trig.h"
#include "sigmex_gateway.h"

namespace sigmex::gateway {

struct TrigStep {
  const char* name;
  const char* input_count;
  const char* output_count;
  const char* length;
  const char* every_column;  // what transforms every column of a matrix (its warning)
  void (*kernel)(const double* x, double* y, std::uint32_t m, double* scratch);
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
  warn_first_column_only(step.name, d, step.every_column);
  // Working in the output spares pages of fresh memory, whose first touch costs more than
  // the work done in them for long signals.
  double* y = create_unfilled_output(plhs, 0, d.m, d.n, n);
  const auto bits = static_cast<std::uint32_t>(m);
  Scratch scratch(static_cast<std::int64_t>(trig_transform_scratch_size(bits)),
                  ScratchStart::unfilled);
  step.kernel(mxGetPr(prhs[0]), y, bits, scratch.data());
}

}  // namespace sigmex::gateway

#endif
