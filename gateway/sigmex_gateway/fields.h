// Steps shared by the total-variation gateways: fields of equal size, consistently real or
// complex, read and created plane by plane.
#ifndef SIGMEX_GATEWAY_FIELDS_H
#define SIGMEX_GATEWAY_FIELDS_H

#include <cstdint>

#include "mex.h"
#include "sigmex/operation.h"
#include "sigmex/tv.h"
#include "sigmex_gateway/classes.h"
#include "sigmex_gateway/counts.h"
#include "sigmex_gateway/fail.h"
#include "sigmex_gateway/fresh_pages.h"
#include "sigmex_gateway/lengths.h"

namespace sigmex::gateway {

// prhs[1..count-1] against prhs[0]: rows first, then columns.
inline bool same_size_as_first(const mxArray* const prhs[], int count) {
  for (int k = 1; k < count; ++k)
    if (mxGetM(prhs[k]) != mxGetM(prhs[0])) return false;
  for (int k = 1; k < count; ++k)
    if (mxGetN(prhs[k]) != mxGetN(prhs[0])) return false;
  return true;
}

inline bool same_complexity_as_first(const mxArray* const prhs[], int count) {
  for (int k = 1; k < count; ++k)
    if (mxIsComplex(prhs[k]) != mxIsComplex(prhs[0])) return false;
  return true;
}

inline bool is_one_by_one(const mxArray* a) { return mxGetM(a) == 1 && mxGetN(a) == 1; }

// The real and (for complex arrays) the imaginary plane of an array.
struct Planes {
  double* re = nullptr;
  double* im = nullptr;
};

inline Planes planes_of(const mxArray* a) {
  return Planes{mxGetPr(a), mxIsComplex(a) ? mxGetPi(a) : nullptr};
}

// A zero-filled m by n output, complex when asked, stored in its slot.
inline Planes create_planes(mxArray* plhs[], int slot, std::int64_t m, std::int64_t n,
                            bool complex) {
  plhs[slot] = mxCreateDoubleMatrix(static_cast<mwSize>(m), static_cast<mwSize>(n),
                                    complex ? mxCOMPLEX : mxREAL);
  const Planes p = planes_of(plhs[slot]);
  const std::size_t count = static_cast<std::size_t>(m) * static_cast<std::size_t>(n);
  advise_fresh_pages(p.re, count);
  advise_fresh_pages(p.im, count);
  return p;
}

// The four fields of a call, real planes and imaginary planes.
struct Fields {
  FieldPlanes re;
  FieldPlanes im;
  bool complex;
  const FieldPlanes* imag() const { return complex ? &im : nullptr; }
};

inline Fields fields_of(const mxArray* const prhs[]) {
  Fields f{};
  f.complex = mxIsComplex(prhs[0]);
  f.re = FieldPlanes{mxGetPr(prhs[0]), mxGetPr(prhs[1]), mxGetPr(prhs[2]), mxGetPr(prhs[3])};
  if (f.complex)
    f.im = FieldPlanes{mxGetPi(prhs[0]), mxGetPi(prhs[1]), mxGetPi(prhs[2]), mxGetPi(prhs[3])};
  return f;
}

// A call (A1, A2, A3, A4, s) of the gateways that combine four fields with a scale s > 0,
// checked in their order: counts, classes, shapes, complexity, then the sign of s.
struct ScaledFields {
  Dims dims;
  Fields fields;
  double s;
};

// A module's texts for these checks, from its catalogue entry.
struct ScaledFieldsTexts {
  const char* module;
  const char* input_count;
  const char* output_count;
  int outputs;
  const operations::Message& shape;
  const operations::Message& complexity;
  const operations::Message& value;
};

static inline ScaledFields check_scaled_fields(const ScaledFieldsTexts& t, int nlhs, int nrhs,
                                               const mxArray* const prhs[]) {
  const char* module = t.module;
  require_inputs(module, nrhs, 5, t.input_count);
  require_outputs(module, nlhs, t.outputs, t.output_count);
  for (int k = 0; k < 4; ++k) require_double_array(module, prhs[k], k);
  require_parameter(module, prhs[4], 4);
  const Dims d = dims_of(module, prhs[0]);
  if (!same_size_as_first(prhs, 4) || !is_one_by_one(prhs[4]))
    fail(module, t.shape.reason, t.shape.text);
  if (!same_complexity_as_first(prhs, 4) || mxIsComplex(prhs[4]))
    fail(module, t.complexity.reason, t.complexity.text);
  const double s = mxGetScalar(prhs[4]);
  if (s <= 0) fail(module, t.value.reason, t.value.text);
  return ScaledFields{d, fields_of(prhs), s};
}

// `op` is the module's catalogue entry: its name, output count and messages. Internal linkage,
// here and above: each module inlines its one call, as it did before the catalogue.
template <const operations::Operation& op>
static inline ScaledFields scaled_fields_of(int nlhs, int nrhs, const mxArray* const prhs[]) {
  static constexpr ScaledFieldsTexts texts{
      op.name,
      op.text("input_count"),
      op.text("output_count"),
      op.least_outputs,
      op.message("shape"),
      op.message("complexity"),
      op.message("value"),
  };
  return check_scaled_fields(texts, nlhs, nrhs, prhs);
}

}  // namespace sigmex::gateway

#endif
