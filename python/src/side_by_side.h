// circ_split and circ_join along an axis that is not the last of a C-ordered array: there the
// values that follow the axis are many signals side by side, and the side-by-side cascades
// transform them where they lie instead of gathering each signal into a buffer and back. And
// circ_split_2d and circ_join_2d on C-ordered images, which are stored by rows: their column
// steps run side by side, with no transposing in and out.
#ifndef SIGMEX_PYTHON_SIDE_BY_SIDE_H
#define SIGMEX_PYTHON_SIDE_BY_SIDE_H

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pybind11/numpy.h>

namespace sigmex::python {

// `pre` blocks of n rows of `post` signals each (images: `pre` images of n by n).
struct SideBySide {
  std::ptrdiff_t pre = 0, post = 0;
  int n = 0;
};

// The layout when this path applies to the call, else nothing. Needs the GIL.
std::optional<SideBySide> side_by_side_layout(const std::string& name, pybind11::array_t<double>& x,
                                              pybind11::array_t<double>& out,
                                              std::pair<int, int> in_axes,
                                              std::pair<int, int> out_axes,
                                              const std::vector<std::vector<double>>& filters);

// Runs the call on that layout over `workers` threads (the same bits for any count). Call
// without the GIL.
void run_side_by_side(const std::string& name, const SideBySide& layout, const double* x,
                      double* out, const std::vector<int>& params, const std::vector<double>& h,
                      int workers);

}  // namespace sigmex::python

#endif
