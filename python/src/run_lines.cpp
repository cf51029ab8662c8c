#include "run_lines.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "line_views.h"
#include "ops.h"
#include "pool.h"
#include "sigmex/operations.h"
#include "unlocked.h"

namespace py = pybind11;

namespace sigmex::python {
namespace {

using Array = py::array_t<double>;
using Axes = std::pair<int, int>;

// The view of `a` whose lines the axes select (outer < 0: one axis), that axis last: a block of
// two axes is one line of its runs along `inner`, one run for each index of `outer`. By rows:
// each image's values in the order they are stored, the two axes one C-ordered line.
array_view lines_of(Array& a, Axes axes, Layout layout) {
  const int ndim = static_cast<int>(a.ndim());
  if (ndim > kMaxDims) throw py::value_error("Too many dimensions.");
  const auto stride = [&](int d) { return static_cast<std::int64_t>(a.strides(d)) / 8; };
  const auto [outer, inner] = axes;
  array_view v;
  v.data = const_cast<double*>(a.data());
  for (int d = 0; d < ndim; ++d) {
    if (d == outer || d == inner) continue;
    v.shape[v.ndim] = a.shape(d);
    v.strides[v.ndim++] = stride(d);
  }
  const int axis = v.ndim++;
  v.shape[axis] = a.shape(inner);
  v.strides[axis] = stride(inner);
  if (outer < 0) return v;
  v.shape[axis] *= a.shape(outer);
  if (layout == Layout::image_by_rows) {
    v.strides[axis] = stride(outer);
  } else {
    v.fold = a.shape(outer);
    v.fold_stride = stride(outer);
  }
  return v;
}

// The catalogue's operation of a Python function name, looked up once per name.
const operations::Operation& operation_named(const std::string& name) {
  static const auto* by_name = [] {
    auto* map = new std::unordered_map<std::string, const operations::Operation*>;
    for (const operations::Operation* op : operations::all_operations())
      if (op->python_name != nullptr) (*map)[op->python_name] = op;
    return map;
  }();
  const auto found = by_name->find(name);
  if (found == by_name->end()) throw py::value_error("No operation " + name + ".");
  return *found->second;
}

bool c_ordered(const py::array& a) { return (a.flags() & py::array::c_style) != 0; }

// Images stored by rows, C-ordered: rows on the second last axis, columns on the last.
bool images_by_rows(const operations::Operation& op, Array& x, Array& out, Axes in_axes,
                    Axes out_axes, const std::vector<std::vector<double>>& filters) {
  const int last = static_cast<int>(x.ndim()) - 1;
  return takes_images_by_rows(op, filters) && in_axes == out_axes && in_axes.first == last &&
         in_axes.second == last - 1 && c_ordered(x) && c_ordered(out);
}

// Signals along an axis of a C-ordered array that is not its last: each row along the axis
// holds as many side by side as the axes after it, enough of them to fill vectors.
bool columns(Array& x, Axes in_axes) {
  const int last = static_cast<int>(x.ndim()) - 1;
  if (!c_ordered(x) || in_axes.first >= 0 || in_axes.second >= last) return false;
  py::ssize_t across = 1;
  for (int d = in_axes.second + 1; d <= last; ++d) across *= x.shape(d);
  return across >= kFewestSideBySide;
}

// Returns false when a kernel could not obtain its working memory.
bool run(const std::string& name, Array x, Array out, Axes in_axes, Axes out_axes, int n,
         const std::vector<int>& params, const std::vector<std::vector<double>>& filters,
         int workers) {
  if (x.size() == 0 || out.size() == 0) return true;
  const operations::Operation& operation = operation_named(name);
  const Parameters p = parameters_of(operation, params);
  const Layout layout = images_by_rows(operation, x, out, in_axes, out_axes, filters)
                            ? Layout::image_by_rows
                        : columns(x, in_axes) ? Layout::columns
                                              : Layout::axes;
  const array_view in = lines_of(x, in_axes, layout);
  const array_view to = lines_of(out, out_axes, layout);
  const int axis = in.ndim - 1;
  const unlocked_for unlocked(static_cast<std::int64_t>(x.size()));
  const LineOp op = make_op(operation, n, p, filters, layout);
  try {
    apply_along_axis(kernel_of(op), &in, &to, axis, pool_threads(thread_count(workers)));
  } catch (const NoWorkingMemory&) {
    return false;
  }
  return true;
}

// The length of x when it is exactly a numpy.ndarray, 1-D, float64 in native byte order,
// C-contiguous and aligned; else 0.
std::size_t plain_length(PyObject* x) {
  auto& api = py::detail::npy_api::get();
  if (Py_TYPE(x) != api.PyArray_Type_) return 0;
  const auto* a = py::detail::array_proxy(x);
  if (a->nd != 1) return 0;
  const auto* d = py::detail::array_descriptor_proxy(a->descr);
  if (d->type_num != py::detail::npy_api::NPY_DOUBLE_ || d->byteorder != '=') return 0;
  constexpr int plain =
      py::detail::npy_api::NPY_ARRAY_C_CONTIGUOUS_ | py::detail::npy_api::NPY_ARRAY_ALIGNED_;
  if ((a->flags & plain) != plain) return 0;
  return static_cast<std::size_t>(a->dimensions[0]);
}

// A Python int (not a bool or another integer type) in [low, high].
bool int_within(PyObject* v, long low, long high) {
  if (!PyLong_CheckExact(v)) return false;
  int overflow = 0;
  const long k = PyLong_AsLongAndOverflow(v, &overflow);
  return overflow == 0 && k >= low && k <= high;
}

// The transform of x, or None when the call is not one every check passes unchanged with one
// signal: x as plain_length wants it with n = 2^m values (n >= 2 for hadamard, n <= 2^30),
// axis -1 or 0, workers -1 or a positive int (one signal runs on one thread anyway). The
// Python layer takes every other call the general way, with its checks and messages.
py::object one_signal(const std::string& name, py::handle x, py::handle axis, py::handle workers) {
  const std::size_t n = plain_length(x.ptr());
  const std::size_t shortest = name == "hadamard" ? 2 : 1;
  if (n < shortest || (n & (n - 1)) != 0 || n > (std::size_t{1} << 30)) return py::none();
  if (!int_within(axis.ptr(), -1, 0) ||
      !(int_within(workers.ptr(), 1, INT_MAX) || int_within(workers.ptr(), -1, -1)))
    return py::none();
  const operations::Operation& operation = operation_named(name);
  int m = 0;
  while ((std::size_t{1} << m) < n) ++m;
  Array out(static_cast<py::ssize_t>(n));
  array_view in, to;
  in.data = py::detail::array_proxy(x.ptr())->data;
  to.data = out.mutable_data();
  in.ndim = to.ndim = 1;
  in.shape[0] = to.shape[0] = static_cast<std::int64_t>(n);
  in.strides[0] = to.strides[0] = 1;
  {
    const unlocked_for unlocked(static_cast<std::int64_t>(n));
    const LineOp op = make_op(operation, static_cast<int>(n), parameters_of(operation, {m}), {});
    apply_along_axis(kernel_of(op), &in, &to, 0);
  }
  return std::move(out);
}

}  // namespace

void register_run(py::module_& m) {
  m.def("run", &run, py::arg("name"), py::arg("x"), py::arg("out"), py::arg("in_axes"),
        py::arg("out_axes"), py::arg("n"), py::arg("params"), py::arg("filters"),
        py::arg("workers"));
  m.def("one_signal", &one_signal);
}

}  // namespace sigmex::python
