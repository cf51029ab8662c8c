// One level of the general filter bank on one line, for the Python layer's wavelet transforms
// (private: _dwt_line and _idwt_line).
#ifndef SIGMEX_PYTHON_DWT_BINDING_H
#define SIGMEX_PYTHON_DWT_BINDING_H

#include <pybind11/pybind11.h>

namespace sigmex::python {

void register_dwt(pybind11::module_& m);

}  // namespace sigmex::python

#endif
