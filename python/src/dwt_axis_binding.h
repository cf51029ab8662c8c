// One level of the general filter bank along one axis of an n-D array, for sigmex.pywt
// (private: _dwt_axis and _idwt_axis).
#ifndef SIGMEX_PYTHON_DWT_AXIS_BINDING_H
#define SIGMEX_PYTHON_DWT_AXIS_BINDING_H

#include <pybind11/pybind11.h>

#include <string>

#include "sigmex/dwt.h"

namespace sigmex::python {

// One of PyWavelets' nine mode names as the core's mode; ValueError for any other.
dwt_mode dwt_mode_named(const std::string& name);

void register_dwt_axis(pybind11::module_& m);

}  // namespace sigmex::python

#endif
