// NumPy arrays as the n-D driver's views, and the pool as its threads: what the bindings of
// the general transforms (_dwt_axis, _swt_axis, ...) share.
#ifndef SIGMEX_PYTHON_LINE_VIEWS_H
#define SIGMEX_PYTHON_LINE_VIEWS_H

#include <pybind11/numpy.h>

#include "sigmex/dwt_axis.h"
#include "sigmex/lines.h"

namespace sigmex::python {

// float64 or float32; TypeError for any other dtype.
element_type type_of(const pybind11::array& a);
// The array's data, shape and strides in elements; TypeError unless its dtype is `type`.
array_view view_of(const pybind11::array& a, element_type type);
// Two contiguous one-dimensional filters of one length, at least 1.
dwt_bank bank_of(const pybind11::array& lo, const pybind11::array& hi, element_type type);
// The driver's threads from the package's pool, as many as the work is worth.
line_threads pool_threads(int workers);

}  // namespace sigmex::python

#endif
