// What sigmex_dwt and sigmex_idwt read alike: lines of values in double or single precision,
// and the two filters of one length, taken in the precision of the line.
#ifndef SIGMEX_FUNCTIONS_DWT_LINE_ARGUMENTS_H
#define SIGMEX_FUNCTIONS_DWT_LINE_ARGUMENTS_H

#include <cstdint>

#include "mex.h"
#include "sigmex_gateway/fail.h"
#include "sigmex_gateway/lengths.h"

namespace sigmex::gateway {

// A real, full double or single vector (or an empty array when `empty_allowed`).
inline bool is_line(const mxArray* a, bool empty_allowed) {
  if (!(mxIsDouble(a) || mxIsSingle(a)) || mxIsSparse(a) || mxIsComplex(a)) return false;
  if (mxGetNumberOfDimensions(a) != 2) return false;
  if (mxGetNumberOfElements(a) == 0) return empty_allowed;
  return mxGetM(a) == 1 || mxGetN(a) == 1;
}

// A filter: a real, full double or single vector of at least one tap.
inline bool is_filter(const mxArray* a) { return is_line(a, false); }

// The taps of filter `a` in precision T: double taps as they are, rounded once for float
// lines; single taps widened exactly for double lines.
template <class T>
void copy_taps(const mxArray* a, T* out) {
  const std::int64_t n = static_cast<std::int64_t>(mxGetNumberOfElements(a));
  if (mxIsDouble(a)) {
    const double* p = mxGetPr(a);
    for (std::int64_t i = 0; i < n; ++i) out[i] = static_cast<T>(p[i]);
  } else {
    const float* p = static_cast<const float*>(mxGetData(a));
    for (std::int64_t i = 0; i < n; ++i) out[i] = static_cast<T>(p[i]);
  }
}

// A vector output of `count` values of class `id`, a column when `column`.
inline void* create_line(mxArray* plhs[], int slot, std::int64_t count, bool column, mxClassID id) {
  const auto c = static_cast<mwSize>(count);
  plhs[slot] =
      column ? mxCreateNumericMatrix(c, 1, id, mxREAL) : mxCreateNumericMatrix(1, c, id, mxREAL);
  return mxGetData(plhs[slot]);
}

}  // namespace sigmex::gateway

#endif
