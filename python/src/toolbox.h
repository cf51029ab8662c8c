// The toolbox functions for Python: the filter catalogue, filter checks, thresholds and
// one-call denoising, on arrays the Python layer has checked and laid out already.
#ifndef SIGMEX_PYTHON_TOOLBOX_H
#define SIGMEX_PYTHON_TOOLBOX_H

#include <pybind11/pybind11.h>

namespace sigmex::python {

void register_toolbox(pybind11::module_& m);

}  // namespace sigmex::python

#endif
