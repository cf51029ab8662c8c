// What the along-a-dimension gateways (sigmex_dwt_along, sigmex_idwt_along, sigmex_swt_along,
// sigmex_iswt_along) read and make alike: real matrices whose columns (DIM 1) or rows (DIM 2)
// are the lines, the dimension itself, and outputs of the input's shape but along DIM.
#ifndef SIGMEX_FUNCTIONS_DWT_ALONG_MATRIX_LINES_H
#define SIGMEX_FUNCTIONS_DWT_ALONG_MATRIX_LINES_H

#include <cmath>
#include <cstdint>

#include "mex.h"
#include "sigmex/lines.h"
#include "sigmex_gateway/fail.h"
#include "sigmex_gateway/lengths.h"

namespace sigmex::gateway {

// A real, full double or single matrix (or an empty array when `empty_allowed`).
inline bool is_matrix(const mxArray* a, bool empty_allowed) {
  if (!(mxIsDouble(a) || mxIsSingle(a)) || mxIsSparse(a) || mxIsComplex(a)) return false;
  if (mxGetNumberOfDimensions(a) != 2) return false;
  return empty_allowed || mxGetNumberOfElements(a) > 0;
}

// DIM: 1 (along the columns) or 2 (along the rows), as the axis of the n-D driver.
inline int read_dimension(const char* function, const mxArray* a, const char* message) {
  if (!mxIsNumeric(a) || mxIsComplex(a) || mxGetNumberOfElements(a) != 1)
    fail(function, "dimension", message);
  const double d = mxGetScalar(a);
  if (d != 1.0 && d != 2.0) fail(function, "dimension", message);
  return static_cast<int>(d) - 1;
}

// A real whole number from 1 to `most`.
inline int read_level(const char* function, const mxArray* a, int most, const char* message) {
  if (!mxIsNumeric(a) || mxIsComplex(a) || mxGetNumberOfElements(a) != 1)
    fail(function, "level", message);
  const double v = mxGetScalar(a);
  if (!(v >= 1.0 && v <= most) || v != std::floor(v)) fail(function, "level", message);
  return static_cast<int>(v);
}

// The view of a column-major matrix with `rows` and `columns`; null data marks an absent one.
inline array_view matrix_view(void* data, std::int64_t rows, std::int64_t columns, mxClassID id) {
  return column_major(data, rows, columns, rows,
                      id == mxSINGLE_CLASS ? element_type::float32 : element_type::float64);
}

inline array_view matrix_view(const mxArray* a) {
  return matrix_view(mxGetNumberOfElements(a) == 0 ? nullptr : mxGetData(a),
                     static_cast<std::int64_t>(mxGetM(a)), static_cast<std::int64_t>(mxGetN(a)),
                     mxGetClassID(a));
}

// A matrix output of `like`'s shape off `axis` and `length` along it.
inline mxArray* create_along(const mxArray* like, int axis, std::int64_t length, mxClassID id) {
  const auto l = static_cast<mwSize>(length);
  return axis == 0 ? mxCreateNumericMatrix(l, mxGetN(like), id, mxREAL)
                   : mxCreateNumericMatrix(mxGetM(like), l, id, mxREAL);
}

inline std::int64_t length_along(const mxArray* a, int axis) {
  return static_cast<std::int64_t>(axis == 0 ? mxGetM(a) : mxGetN(a));
}

}  // namespace sigmex::gateway

#endif
