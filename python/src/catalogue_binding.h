// The operation catalogue for the Python layer: sigmex._sigmex.catalogue() gives every
// operation's descriptor as plain Python data, from which sigmex/_messages.py, the rules of
// sigmex/_checks.py and the package's lists of functions are made.
#ifndef SIGMEX_PYTHON_CATALOGUE_BINDING_H
#define SIGMEX_PYTHON_CATALOGUE_BINDING_H

#include <pybind11/pybind11.h>

namespace sigmex::python {

void register_catalogue(pybind11::module_& m);

}  // namespace sigmex::python

#endif
