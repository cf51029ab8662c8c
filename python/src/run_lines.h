// The module functions' entry: `run` takes a call the Python layer has checked, its arrays'
// lines as the n-D driver's views and its operation as the driver's kernel; `one_signal` is
// the commonest call, one plain signal, vetted here so that it skips the Python checks.
#ifndef SIGMEX_PYTHON_RUN_LINES_H
#define SIGMEX_PYTHON_RUN_LINES_H

#include <pybind11/pybind11.h>

namespace sigmex::python {

// Adds run(name, x, out, in_axes, out_axes, n, params, filters, workers) and
// one_signal(name, x, axis, workers).
void register_run(pybind11::module_& m);

}  // namespace sigmex::python

#endif
