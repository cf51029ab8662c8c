// How the binding walks a NumPy array: every slice along the transform axis (or every
// block of two axes) is one signal, the remaining axes are the batch. Slices are handed to
// the kernels as contiguous runs, gathered and scattered only when the array is strided.
#ifndef SIGMEX_PYTHON_SLICES_H
#define SIGMEX_PYTHON_SLICES_H

#include <cstddef>
#include <functional>
#include <vector>

#include <pybind11/numpy.h>

#include "pool.h"

namespace sigmex::python {

// One operand: blocks of `outer` runs of `inner` values each (outer = 1 for a plain
// signal), one block per batch position.
struct Blocks {
  double* base = nullptr;
  std::vector<std::ptrdiff_t> offsets;  // per batch position, in elements
  std::ptrdiff_t outer_stride = 0;      // in elements
  std::ptrdiff_t inner_stride = 1;
  std::ptrdiff_t outer = 1;
  std::ptrdiff_t inner = 0;

  std::size_t values() const { return static_cast<std::size_t>(outer * inner); }
  bool contiguous() const { return inner_stride == 1 && (outer == 1 || outer_stride == inner); }
};

// outer_axis < 0: no outer axis. Axes are already normalised by the Python layer.
Blocks blocks_of(pybind11::array_t<double>& a, int outer_axis, int inner_axis);

// What a kernel does to one block. `run` returns false when a kernel could not obtain its
// working memory. `partial`: the kernel may leave output values unwritten, which must then
// read as 0. `ns_per_value`: about what one thread spends per value of the larger of a block's
// input and output (thread_work.h), which decides how many threads a call is worth.
struct SliceOp {
  std::size_t scratch = 0;
  bool partial = false;
  std::function<bool(const double* in, double* out, double* scratch)> run;
  double ns_per_value = 1.0;
};

// Runs `op` on every block of `in` into the matching block of `out`, spread over as many of
// `workers` threads as the work is worth (each block on exactly one thread, so the bits never
// depend on the count). Every value of `out` is written. The caller must have released the GIL.
// Returns false when any block failed.
bool run_blocks(const SliceOp& op, const Blocks& in, const Blocks& out, int workers);

}  // namespace sigmex::python

#endif
