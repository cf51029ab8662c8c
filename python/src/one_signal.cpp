#include "one_signal.h"

#include <pybind11/numpy.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ops.h"
#include "thread_buffers.h"

namespace py = pybind11;

namespace sigmex::python {
namespace {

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
  int m = 0;
  while ((std::size_t{1} << m) < n) ++m;
  py::array_t<double> out(static_cast<py::ssize_t>(n));
  const auto* in = reinterpret_cast<const double*>(py::detail::array_proxy(x.ptr())->data);
  double* y = out.mutable_data();
  // The operation run_blocks would run on this one block, with the GIL released (a table from
  // the cache, scratch kept by the thread).
  {
    py::gil_scoped_release unlocked;
    const SliceOp op = make_op(name, static_cast<int>(n), {m}, {});
    op.run(in, y, op.scratch ? thread_buffer(Buffer::scratch, op.scratch) : nullptr);
    trim_thread_buffers();
  }
  return std::move(out);
}

}  // namespace

void register_one_signal(py::module_& m) { m.def("one_signal", &one_signal); }

}  // namespace sigmex::python
