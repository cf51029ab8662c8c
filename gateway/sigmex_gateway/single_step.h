// The gateway shared by the four single filter-bank steps (DecimateCoarse, DecimateDetail,
// ExpandCoarse, ExpandDetail): one kernel call on the first signal, straight into the output.
#ifndef SIGMEX_GATEWAY_SINGLE_STEP_H
#define SIGMEX_GATEWAY_SINGLE_STEP_H

#include <cstdint>

#include "sigmex_gateway.h"

namespace sigmex::gateway {

struct SingleStep {
  const char* name;
  const char* input_count;
  const char* output_count;
  const char* length;
  const char* every_column;  // what transforms every column of a matrix (its warning)
  void (*kernel)(const double* x, double* y, int n, const double* filter, int taps);
  bool mirror;   // pass mirror_filter(h) instead of h
  bool expands;  // output 2n values instead of n/2
};

inline void run_single_step(const SingleStep& step, int nlhs, mxArray* plhs[], int nrhs,
                            const mxArray* prhs[]) {
  require_inputs(step.name, nrhs, 2, step.input_count);
  require_outputs(step.name, nlhs, 1, step.output_count);
  require_double_array(step.name, prhs[0], 0);
  require_double_array(step.name, prhs[1], 1);
  const Dims d = dims_of(step.name, prhs[0]);
  const int n = length_row_or_column(d);
  require_dyadic(step.name, n, step.length);
  const Filter h = read_filter(step.name, prhs[1]);

  const std::int64_t k = step.expands ? 2 * std::int64_t{n} : n / 2;
  warn_imaginary_ignored(step.name, nrhs, prhs);
  warn_first_column_only(step.name, d, step.every_column);
  double* y =
      d.m == 1 ? create_unfilled_output(plhs, 0, 1, k) : create_unfilled_output(plhs, 0, k, 1);
  if (step.mirror) {
    MirrorFilter g(h);
    step.kernel(mxGetPr(prhs[0]), y, n, g.taps(), h.length);
  } else {
    step.kernel(mxGetPr(prhs[0]), y, n, h.taps, h.length);
  }
}

}  // namespace sigmex::gateway

#endif
