// _dwt_axis and _idwt_axis: the filter bank along one axis of float64 or float32 arrays of
// any layout, into outputs the caller made (a complex transform passes the real and the
// imaginary views in turn). Every precondition of the kernels is checked here, so no call
// reaches them with a shape, a length or a mode they cannot take; the GIL is released
// for calls large enough to gain by it (unlocked.h), and the lines go to the pool's threads
// as the driver sizes them by work.
#include "dwt_axis_binding.h"

#include <pybind11/numpy.h>

#include <cstdint>
#include <string>

#include "line_views.h"
#include "pool.h"
#include "sigmex/dwt_axis.h"
#include "unlocked.h"

namespace py = pybind11;

namespace sigmex::python {

dwt_mode dwt_mode_named(const std::string& name) {
  static const char* const names[] = {"zero",          "constant",    "symmetric",
                                      "reflect",       "periodic",    "smooth",
                                      "antisymmetric", "antireflect", "periodization"};
  for (int k = 0; k < 9; ++k)
    if (name == names[k]) return static_cast<dwt_mode>(k);
  throw py::value_error("Unknown mode name '" + name + "'.");
}

namespace {

void require_writeable(const py::array& a) {
  if (!a.writeable()) throw py::value_error("Output arrays must be writeable.");
}

// Every view off the axis has the shape of the first; along it, `length`.
void require_shape(const array_view& v, const array_view& like, int axis, std::int64_t length) {
  bool same = v.ndim == like.ndim && v.shape[axis] == length;
  for (int d = 0; same && d < v.ndim; ++d) same = d == axis || v.shape[d] == like.shape[d];
  if (!same) throw py::value_error("Array shapes do not match the transform.");
}

int axis_of(int axis, const py::array& a) {
  if (axis < 0 || axis >= a.ndim()) throw py::value_error("Axis out of range.");
  return axis;
}

void dwt_axis(const py::array& x, const py::array& lo, const py::array& hi, const std::string& mode,
              int axis, const py::array& ca, const py::array& cd, int workers) {
  const dwt_mode m = dwt_mode_named(mode);
  const element_type type = type_of(x);
  axis = axis_of(axis, x);
  const array_view vx = view_of(x, type), va = view_of(ca, type), vd = view_of(cd, type);
  const dwt_bank bank = bank_of(lo, hi, type);
  const std::int64_t n = vx.shape[axis];
  if (n < 1) throw py::value_error("Input data must have at least one value along the axis.");
  if (n < 2 && (m == dwt_mode::reflect || m == dwt_mode::antireflect))
    throw py::value_error(std::string("Input data length must be greater than 1 for ") + mode +
                          " mode.");
  const std::int64_t count = dwt_analysis_length(n, bank.taps, m);
  require_shape(va, vx, axis, count);
  require_shape(vd, vx, axis, count);
  require_writeable(ca);
  require_writeable(cd);
  const line_threads threads = pool_threads(workers);
  const unlocked_for unlocked(static_cast<std::int64_t>(x.size()));
  dwt_along_axis(vx, va, vd, axis, bank, m, threads);
}

void idwt_axis(const py::object& ca, const py::object& cd, const py::array& lo, const py::array& hi,
               const std::string& mode, int axis, const py::array& y, int workers) {
  const dwt_mode m = dwt_mode_named(mode);
  if (ca.is_none() && cd.is_none())
    throw py::value_error("At least one coefficient parameter must be specified.");
  const element_type type = type_of(y);
  axis = axis_of(axis, y);
  const py::array a = ca.is_none() ? py::array() : py::array(ca);
  const py::array d = cd.is_none() ? py::array() : py::array(cd);
  array_view va = ca.is_none() ? view_of(d, type) : view_of(a, type);
  array_view vd = cd.is_none() ? va : view_of(d, type);
  if (ca.is_none()) va.data = nullptr;
  if (cd.is_none()) vd.data = nullptr;
  const dwt_bank bank = bank_of(lo, hi, type);
  const std::int64_t count_in = va.shape[axis];
  require_shape(vd, va, axis, count_in);
  const std::int64_t count = dwt_synthesis_length(count_in, bank.taps, m);
  if (count_in < 1 || count < 1)
    throw py::value_error("Invalid coefficient arrays length for the filter length.");
  const array_view vy = view_of(y, type);
  require_shape(vy, va, axis, count);
  require_writeable(y);
  const line_threads threads = pool_threads(workers);
  const unlocked_for unlocked(static_cast<std::int64_t>(y.size()));
  idwt_along_axis(va, vd, vy, axis, bank, m, threads);
}

}  // namespace

void register_dwt_axis(py::module_& m) {
  m.def("_dwt_axis", &dwt_axis, py::arg("x"), py::arg("lo"), py::arg("hi"), py::arg("mode"),
        py::arg("axis"), py::arg("ca"), py::arg("cd"), py::arg("workers"),
        R"doc(One level of analysis along ``axis`` of a float64 or float32 array into ``ca``
and ``cd`` (of its dtype, its shape with dwt_coeff_len values along the axis).

``lo``, ``hi``: dec_lo and dec_hi, contiguous, of the dtype; ``mode``: one of the nine
PyWavelets mode names. Private: sigmex.pywt's transforms are built on it.

>>> import numpy as np, sigmex._sigmex as k
>>> r = np.array([0.5 ** 0.5] * 2)
>>> a, d = np.empty((2, 1)), np.empty((2, 1))
>>> k._dwt_axis(np.array([[1.0, 3.0], [2.0, 2.0]]), r, r * [-1, 1], 'symmetric', 1, a, d, 1)
>>> a[:, 0]
array([2.82842712, 2.82842712])
)doc");
  m.def("_idwt_axis", &idwt_axis, py::arg("ca"), py::arg("cd"), py::arg("lo"), py::arg("hi"),
        py::arg("mode"), py::arg("axis"), py::arg("y"), py::arg("workers"),
        R"doc(One level of synthesis along ``axis`` from ``ca`` and ``cd`` (either may be
None) with rec_lo and rec_hi into ``y``.

>>> import numpy as np, sigmex._sigmex as k
>>> r = np.array([0.5 ** 0.5] * 2)
>>> y = np.empty(2)
>>> k._idwt_axis(np.array([2 * 2 ** 0.5]), np.array([-2 ** 0.5]), r, r * [1, -1],
...              'symmetric', 0, y, 1)
>>> y
array([1., 3.])
)doc");
}

}  // namespace sigmex::python
