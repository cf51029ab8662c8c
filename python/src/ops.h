// The kernel behind each Python function, as an operation on one block. The Python layer
// has already checked and rounded every parameter, as the module gateways do.
#ifndef SIGMEX_PYTHON_OPS_H
#define SIGMEX_PYTHON_OPS_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sigmex/lines.h"
#include "sigmex/operation.h"

namespace sigmex::python {

// What a kernel does to one line: one signal, or a block of two axes (a table's levels, an
// image's columns) as its runs one after another. `run` returns false when a kernel could not
// obtain its working memory. `partial`: the kernel may leave output values unwritten, which
// must then read as 0. `ns_per_value`: about what one thread spends per value of the larger of
// a line's input and output (thread_work.h), which decides how many threads a call is worth.
// `side`, where a kernel has one, runs `lines` lines side by side in place: value i of line b
// at in[i * in_along + b] and out[i * out_along + b], in_along and out_along at least `lines`,
// with side_scratch(lines) doubles of scratch.
struct LineOp {
  using Run = std::function<bool(const double* in, double* out, double* scratch)>;
  LineOp() = default;
  LineOp(std::size_t scratch_values, bool may_skip, Run kernel)
      : scratch(scratch_values), partial(may_skip), run(std::move(kernel)) {}

  std::size_t scratch = 0;
  bool partial = false;
  Run run;
  double ns_per_value = 1.0;
  std::function<void(const double* in, std::int64_t in_along, double* out, std::int64_t out_along,
                     int lines, double* scratch)>
      side;
  std::function<std::size_t(int lines)> side_scratch;
  // Where a kernel has one: `side` on all `lines` lines of a block with the call's threads.
  std::function<void(const double* in, std::int64_t in_along, double* out, std::int64_t out_along,
                     std::int64_t lines, const line_threads& threads)>
      shared;
  // What the kernels point into (filters and their mirrors, and what `side` and `shared` read).
  std::shared_ptr<const void> owner;
};

// Fewer signals side by side than this fill too little of a vector to beat gathering them.
constexpr std::int64_t kFewestSideBySide = 8;

// How a call's lines lie: as the Python layer names its axes; or the columns of a C-ordered
// array, several of them side by side (the kernels that can then run on them where they lie
// get their `side` and `shared` forms); or an image stored by rows (value (i, j) of each line
// at i * n + j) for the image transforms that take it so.
enum class Layout { axes, columns, image_by_rows };

// The integer parameters of a call, as the Python layer passes them after its checks and
// roundings: the exponent of the signal length first where the kernel takes one (J with
// n = 2^J, or 3^J for the pyramids; m for the trig kernels), then the depth of the table
// kernels, then the operation's level and mode arguments in the catalogue's order.
struct Parameters {
  int exponent = 0;
  int depth = 0;
  int level = 0;
  int mode = 0;
};
Parameters parameters_of(const operations::Operation& op, const std::vector<int>& given);

// Whether `op` has a kernel for images stored by rows with these filters.
bool takes_images_by_rows(const operations::Operation& op,
                          const std::vector<std::vector<double>>& filters);

// The line operation of `op` for signals of length n (rows of an image, samples of a signal or
// of a table column); `filters` its filter arguments in call order.
LineOp make_op(const operations::Operation& op, int n, const Parameters& p,
               const std::vector<std::vector<double>>& filters, Layout layout = Layout::axes);

// The n-D driver's kernel for `op`, which must outlive it. A line whose kernel could not obtain
// its working memory throws NoWorkingMemory.
line_kernel kernel_of(const LineOp& op);
struct NoWorkingMemory {};

}  // namespace sigmex::python

#endif
