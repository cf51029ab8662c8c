// The stationary transform along one axis of an n-D array, for sigmex.pywt (private:
// _swt_axis and _iswt_axis).
#ifndef SIGMEX_PYTHON_SWT_BINDING_H
#define SIGMEX_PYTHON_SWT_BINDING_H

#include <pybind11/pybind11.h>

namespace sigmex::python {

void register_swt(pybind11::module_& m);

}  // namespace sigmex::python

#endif
