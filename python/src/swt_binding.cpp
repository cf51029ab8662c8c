// _swt_axis and _iswt_axis: levels of the stationary transform along one axis of float64 or
// float32 arrays of any layout, into outputs the caller made (a complex transform passes the
// real and the imaginary views in turn). Every precondition of the kernels is checked here;
// the GIL is released for all the levels of a call, and the lines go to the pool's threads
// as the driver sizes them by work.
#include "swt_binding.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "line_views.h"
#include "pool.h"
#include "sigmex/swt.h"

namespace py = pybind11;

namespace sigmex::python {
namespace {

array_view output_of(const py::array& a, const array_view& like) {
  if (!a.writeable()) throw py::value_error("Output arrays must be writeable.");
  const array_view v = view_of(a, like.type);
  bool same = v.ndim == like.ndim;
  for (int d = 0; same && d < v.ndim; ++d) same = v.shape[d] == like.shape[d];
  if (!same) throw py::value_error("Array shapes do not match the transform.");
  return v;
}

// The line length along `axis` and a level that the kernels take for it.
std::int64_t checked_line(const array_view& v, int axis, int level, bool inverse) {
  if (axis < 0 || axis >= v.ndim) throw py::value_error("Axis out of range.");
  const std::int64_t n = v.shape[axis];
  if (n < 1) throw py::value_error("Data must have non-zero size");
  if (level < 1 || level > 62) throw py::value_error("Level out of range.");
  if (inverse && n % (std::int64_t{1} << level) != 0)
    throw py::value_error("Length must be a multiple of 2**level.");
  return n;
}

// Levels first_level, first_level + 1, ...: level i reads x (the first) or the previous
// level's ca.
void swt_axis(const py::array& x, const py::array& lo, const py::array& hi, int axis,
              int first_level, const std::vector<py::array>& cas, const std::vector<py::array>& cds,
              int workers) {
  const element_type type = type_of(x);
  const array_view vx = view_of(x, type);
  const dwt_bank bank = bank_of(lo, hi, type);
  if (cas.size() != cds.size()) throw py::value_error("One ca and one cd per level.");
  checked_line(vx, axis, first_level + static_cast<int>(cas.size()) - 1, false);
  checked_line(vx, axis, first_level, false);
  std::vector<array_view> va, vd;
  for (std::size_t i = 0; i < cas.size(); ++i) {
    va.push_back(output_of(cas[i], vx));
    vd.push_back(output_of(cds[i], vx));
  }
  const line_threads threads = pool_threads(workers);
  py::gil_scoped_release unlocked;
  for (std::size_t i = 0; i < va.size(); ++i)
    swt_along_axis(i == 0 ? vx : va[i - 1], va[i], vd[i], axis, bank,
                   first_level + static_cast<int>(i), threads);
}

void iswt_axis(const py::object& ca, const py::object& cd, const py::array& lo, const py::array& hi,
               int axis, int level, const py::array& y, int workers) {
  if (ca.is_none() && cd.is_none())
    throw py::value_error("At least one coefficient array must be given.");
  const element_type type = type_of(y);
  const array_view vy = view_of(y, type);
  checked_line(vy, axis, level, true);
  const py::array a = ca.is_none() ? py::array() : py::array(ca);
  const py::array d = cd.is_none() ? py::array() : py::array(cd);
  array_view va = vy, vd = vy;
  va.data = nullptr;
  vd.data = nullptr;
  if (!ca.is_none()) va = view_of(a, type);
  if (!cd.is_none()) vd = view_of(d, type);
  for (const array_view* v : {&va, &vd}) {
    bool same = v->ndim == vy.ndim;
    for (int k = 0; same && k < vy.ndim; ++k) same = v->shape[k] == vy.shape[k];
    if (!same) throw py::value_error("Array shapes do not match the transform.");
  }
  if (!y.writeable()) throw py::value_error("Output arrays must be writeable.");
  const dwt_bank bank = bank_of(lo, hi, type);
  const line_threads threads = pool_threads(workers);
  py::gil_scoped_release unlocked;
  iswt_along_axis(va, vd, vy, axis, bank, level, threads);
}

}  // namespace

void register_swt(py::module_& m) {
  m.def("_swt_axis", &swt_axis, py::arg("x"), py::arg("lo"), py::arg("hi"), py::arg("axis"),
        py::arg("first_level"), py::arg("cas"), py::arg("cds"), py::arg("workers"),
        R"doc(Levels first_level, first_level + 1, ... of the stationary transform along
``axis`` of a float64 or float32 array, level i into ``cas[i]`` and ``cds[i]`` (arrays of
its shape and dtype); each level after the first transforms the one before's ``cas``.

``lo``, ``hi``: dec_lo and dec_hi, contiguous, of the dtype. Private: sigmex.pywt's swt,
swt2 and swtn are built on it.

>>> import numpy as np, sigmex._sigmex as k
>>> r = np.array([0.5 ** 0.5] * 2)
>>> a, d = np.empty(4), np.empty(4)
>>> k._swt_axis(np.array([1.0, 3.0, 2.0, 2.0]), r, r * [-1, 1], 0, 1, [a], [d], 1)
>>> d * 2 ** 0.5
array([-2.,  1.,  0.,  1.])
)doc");
  m.def("_iswt_axis", &iswt_axis, py::arg("ca"), py::arg("cd"), py::arg("lo"), py::arg("hi"),
        py::arg("axis"), py::arg("level"), py::arg("y"), py::arg("workers"),
        R"doc(The inverse of one level of the stationary transform along ``axis``, as
PyWavelets' iswt takes it, from ``ca`` and ``cd`` (either may be None) with rec_lo and
rec_hi into ``y``; the length along the axis a multiple of 2**level.

>>> import numpy as np, sigmex._sigmex as k
>>> r = np.array([0.5 ** 0.5] * 2)
>>> y = np.empty(4)
>>> k._iswt_axis(np.array([4.0, 5.0, 4.0, 3.0]) / 2 ** 0.5,
...              np.array([-2.0, 1.0, 0.0, 1.0]) / 2 ** 0.5, r, r * [1, -1], 0, 1, y, 1)
>>> y
array([1., 3., 2., 2.])
)doc");
}

}  // namespace sigmex::python
