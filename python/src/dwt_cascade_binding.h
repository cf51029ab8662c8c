// Multilevel transforms of the general filter bank along contiguous rows in one call, for
// sigmex.pywt's wavedec and waverec (private: _wavedec_lines and _waverec_lines).
#ifndef SIGMEX_PYTHON_DWT_CASCADE_BINDING_H
#define SIGMEX_PYTHON_DWT_CASCADE_BINDING_H

#include <pybind11/pybind11.h>

namespace sigmex::python {

void register_dwt_cascade(pybind11::module_& m);

}  // namespace sigmex::python

#endif
