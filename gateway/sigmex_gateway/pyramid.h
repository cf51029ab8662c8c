// The checks shared by the triadic pyramid modules (MeanTernarySplit, MedianTernaryJoin,
// MeanTernaryJoin): counts, classes, the level test, the power-of-three length, then the
// level and the mode against what the pyramid can hold.
#ifndef SIGMEX_GATEWAY_PYRAMID_H
#define SIGMEX_GATEWAY_PYRAMID_H

#include <cmath>

#include "sigmex/operations.h"
#include "sigmex_gateway.h"

namespace sigmex::gateway {

struct PyramidModule {
  const char* name;  // the module itself: identifiers and the messages of the repairs below
  const char* input_count;
  const char* output_count;
  const char* level_below_one;
  const char* length;
  bool reads_pyramid;  // the input is a pyramid vector: n is half its length
};

struct PyramidCall {
  int n;  // signal length 3^J
  int J;
  int L;
  int mode;
};

inline PyramidCall check_pyramid_call(const PyramidModule& p, int nlhs, int nrhs,
                                      const mxArray* prhs[]) {
  require_inputs(p.name, nrhs, 3, p.input_count);
  require_outputs(p.name, nlhs, 1, p.output_count);
  require_double_array(p.name, prhs[0], 0);
  require_parameter(p.name, prhs[1], 1);
  require_parameter(p.name, prhs[2], 2);
  const double level = mxGetScalar(prhs[1]);
  if (level < 1.0) fail(p.name, "level", p.level_below_one);
  const int length = length_columns_unless_single(dims_of(p.name, prhs[0]));
  const int n = p.reads_pyramid ? length / 2 : length;
  const int J = require_triadic(p.name, n, p.length);
  // The coarse block of level L needs 3^L <= n values; with n = 1 no level fits.
  constexpr const operations::Message& level_nan = operations::shared_message("level_nan");
  constexpr const operations::Message& level_high = operations::shared_message("level_high");
  constexpr const operations::Message& mode_rule = operations::shared_message("mode");
  if (std::isnan(level)) failf(p.name, level_nan.reason, level_nan.text, p.name);
  const int L = round_trunc(level);
  if (L > J) failf(p.name, level_high.reason, level_high.text, p.name);
  // Any other mode leaves the prediction undefined.
  const int mode = round_trunc(mxGetScalar(prhs[2]));
  if (mode != 0 && mode != 2) failf(p.name, mode_rule.reason, mode_rule.text, p.name);
  return PyramidCall{n, J, L, mode};
}

[[noreturn]] inline void fail_working_memory(const char* module) {
  constexpr const operations::Message& memory = operations::shared_message("memory");
  failf(module, memory.reason, memory.text, module);
}

}  // namespace sigmex::gateway

#endif
