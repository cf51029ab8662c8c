#include "one_signal.h"

#include <pybind11/numpy.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "sigmex/dct4.h"
#include "sigmex/hadamard.h"
#include "sigmex/trig.h"
#include "thread_buffers.h"
#include "trig_cache.h"

namespace py = pybind11;

namespace sigmex::python {
namespace {

enum Kind : int { cos_two, sin_two, cos_three, sin_three, cos_four, hadamard, kinds };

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
py::object one_signal(int kind, py::handle x, py::handle axis, py::handle workers) {
  if (kind < 0 || kind >= kinds) throw std::invalid_argument("no such one-signal kernel");
  const std::size_t n = plain_length(x.ptr());
  const std::size_t shortest = kind == hadamard ? 2 : 1;
  if (n < shortest || (n & (n - 1)) != 0 || n > (std::size_t{1} << 30)) return py::none();
  if (!int_within(axis.ptr(), -1, 0) ||
      !(int_within(workers.ptr(), 1, INT_MAX) || int_within(workers.ptr(), -1, -1)))
    return py::none();
  std::uint32_t m = 0;
  while ((std::size_t{1} << m) < n) ++m;
  py::array_t<double> out(static_cast<py::ssize_t>(n));
  const auto* in = reinterpret_cast<const double*>(py::detail::array_proxy(x.ptr())->data);
  double* y = out.mutable_data();
  // As in run_blocks: the GIL released, a table from the cache, scratch kept by the thread.
  {
    py::gil_scoped_release unlocked;
    switch (kind) {
      case hadamard: walsh_hadamard(y, in, static_cast<int>(n)); break;
      case cos_four: {
        const auto count =
            static_cast<std::size_t>(dct4_scratch_size(static_cast<std::int64_t>(n)));
        dct4_kernel(in, y, thread_buffer(Buffer::scratch, count), static_cast<int>(n));
        break;
      }
      default: {
        void (*core)(double*, double*, std::uint32_t, double*) = kind == cos_two     ? dct2_core
                                                                 : kind == sin_two   ? dst2_kernel
                                                                 : kind == cos_three ? dct3_core
                                                                                     : dst3_kernel;
        const TrigTable table = trig_table_for(m);
        std::copy_n(in, n, y);
        core(y, thread_buffer(Buffer::scratch, n), m, table->data());
      }
    }
    trim_thread_buffers();
  }
  return std::move(out);
}

}  // namespace

void register_one_signal(py::module_& m) {
  m.def("one_signal", &one_signal);
  py::dict kinds;
  kinds["cos_two"] = static_cast<int>(cos_two);
  kinds["sin_two"] = static_cast<int>(sin_two);
  kinds["cos_three"] = static_cast<int>(cos_three);
  kinds["sin_three"] = static_cast<int>(sin_three);
  kinds["cos_four"] = static_cast<int>(cos_four);
  kinds["hadamard"] = static_cast<int>(hadamard);
  m.attr("one_signal_kinds") = kinds;
}

}  // namespace sigmex::python
