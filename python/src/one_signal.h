// The commonest call, one contiguous float64 signal of a power-of-two length transformed
// whole, straight to its kernel: none of the batch walking, operation building and thread
// dispatch that run_blocks spends several microseconds on, and the same kernel with the same
// arrays' contents, so the same bits.
#ifndef SIGMEX_PYTHON_ONE_SIGNAL_H
#define SIGMEX_PYTHON_ONE_SIGNAL_H

#include <pybind11/pybind11.h>

namespace sigmex::python {

// Adds one_signal(name, x, axis, workers): the transform, or None for every other call.
void register_one_signal(pybind11::module_& m);

}  // namespace sigmex::python

#endif
