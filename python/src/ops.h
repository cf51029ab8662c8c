// The kernel behind each Python function, as an operation on one block. The Python layer
// has already checked and rounded every parameter, as the module gateways do.
#ifndef SIGMEX_PYTHON_OPS_H
#define SIGMEX_PYTHON_OPS_H

#include <string>
#include <vector>

#include "slices.h"

namespace sigmex::python {

// A filter's taps and, where the kernel needs it, its mirror filter.
struct Taps {
  std::vector<double> h;
  std::vector<double> g;
  int length() const { return static_cast<int>(h.size()); }
};

// `name` is the Python function's name; n the signal length of one block (rows of an
// image, samples of a signal or of a table column); `p` its integer parameters in the
// order the Python layer passes them; `filters` its filter arguments in call order.
SliceOp make_op(const std::string& name, int n, const std::vector<int>& p,
                const std::vector<std::vector<double>>& filters);

}  // namespace sigmex::python

#endif
