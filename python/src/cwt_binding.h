// The continuous wavelets and the convolution of the continuous wavelet transform, for the
// Python layer's sigmex.pywt (private: _cwt_wavefun and _cwt_conv).
#ifndef SIGMEX_PYTHON_CWT_BINDING_H
#define SIGMEX_PYTHON_CWT_BINDING_H

#include <pybind11/pybind11.h>

namespace sigmex::python {

void register_cwt(pybind11::module_& m);

}  // namespace sigmex::python

#endif
