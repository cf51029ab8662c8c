/*
 * Turns NumPy arrays into the views, filter banks and thread hooks that the n-D line driver takes.
 * type_of picks the element type, view_of checks an array against it, and bank_of builds on
 * view_of for a filter pair. Views and banks borrow the arrays' memory, so the arrays must outlive
 * them.
 */
#include "line_views.h"

#include <cstddef>
#include <functional>

#include "pool.h"

namespace py = pybind11;

namespace sigmex::python {

element_type type_of(const py::array& a) {
  // Equivalent dtypes, not the same object: a dtype NumPy made anew is still float64.
  if (py::isinstance<py::array_t<double>>(a)) return element_type::float64;
  if (py::isinstance<py::array_t<float>>(a)) return element_type::float32;
  throw py::type_error("Arrays must be float64 or float32.");
}

array_view view_of(const py::array& a, element_type type) {
  if (type_of(a) != type) throw py::type_error("Arrays must have one dtype.");
  if (a.ndim() > kMaxDims) throw py::value_error("Too many dimensions.");
  array_view v;
  v.data = const_cast<void*>(a.data());
  v.type = type;
  v.ndim = static_cast<int>(a.ndim());
  const auto size = static_cast<py::ssize_t>(a.itemsize());
  for (int d = 0; d < v.ndim; ++d) {
    // NumPy counts strides in bytes and the driver in elements: a reversed float64 array has -8 /
    // 8 = -1, while a stride of 12 bytes is refused because it falls between elements.
    if (a.strides(d) % size != 0) throw py::value_error("Strides must be whole elements.");
    v.shape[d] = a.shape(d);
    v.strides[d] = a.strides(d) / size;
  }
  return v;
}

dwt_bank bank_of(const py::array& lo, const py::array& hi, element_type type) {
  const array_view l = view_of(lo, type), h = view_of(hi, type);
  if (l.ndim != 1 || h.ndim != 1 || l.strides[0] != 1 || h.strides[0] != 1)
    throw py::value_error("Filters must be contiguous one-dimensional arrays.");
  if (l.shape[0] < 1 || l.shape[0] != h.shape[0])
    throw py::value_error("Filters must have one length of at least 1.");
  // Safe to index as plain pointers only because both strides were checked to be 1 above.
  return dwt_bank{lo.data(), hi.data(), static_cast<int>(l.shape[0])};
}

line_threads pool_threads(int workers) {
  line_threads t;
  t.workers = workers;
  t.threads_for = [workers](double ns) { return threads_for(workers, ns); };
  t.run = [](std::size_t chunks, int threads, const std::function<void(std::size_t)>& work) {
    parallel_chunks(chunks, threads, work);
  };
  return t;
}

}  // namespace sigmex::python
