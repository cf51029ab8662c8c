// _dwt_line and _idwt_line: one 1-D float64 or float32 line through dwt_analysis and
// dwt_synthesis, computed in the line's own precision. Every precondition of the kernels is
// checked here (ValueError, TypeError), so no call reaches them with a length or a mode they
// cannot take; the GIL is released while they run.
#include "dwt_binding.h"

#include <pybind11/numpy.h>

#include <cstdint>
#include <string>
#include <utility>

#include "sigmex/dwt.h"

namespace py = pybind11;

namespace sigmex::python {
namespace {

// Matches the whole name, case included, so "Symmetric" raises ValueError.
dwt_mode mode_named(const std::string& name) {
  static const std::pair<const char*, dwt_mode> modes[] = {
      {"zero", dwt_mode::zero},
      {"constant", dwt_mode::constant},
      {"symmetric", dwt_mode::symmetric},
      {"reflect", dwt_mode::reflect},
      {"periodic", dwt_mode::periodic},
      {"smooth", dwt_mode::smooth},
      {"antisymmetric", dwt_mode::antisymmetric},
      {"antireflect", dwt_mode::antireflect},
      {"periodization", dwt_mode::periodization}};
  for (const auto& m : modes)
    if (name == m.first) return m.second;
  throw py::value_error("Unknown mode name '" + name + "'.");
}

// Compares dtype objects by identity. NumPy keeps one object per native builtin type, so a
// byte-swapped array fails both tests and require_line rejects it.
bool is_float32(const py::array& a) { return a.dtype().is(py::dtype::of<float>()); }
bool is_float64(const py::array& a) { return a.dtype().is(py::dtype::of<double>()); }

// `what` opens the error message. The dimension is checked first, and callers read shape(0) only
// after this has passed.
void require_line(const py::array& a, const char* what) {
  if (a.ndim() != 1) throw py::value_error(std::string(what) + " must be one-dimensional.");
  if (!is_float32(a) && !is_float64(a))
    throw py::type_error(std::string(what) + " must be float64 or float32.");
}

// The two filters of one length in precision T (float32 filters are the float64 taps rounded
// once, as PyWavelets keeps them).
template <class T>
using Taps = py::array_t<T, py::array::c_style | py::array::forcecast>;

// Gives both filters as contiguous arrays of T, so the kernels can take bare pointers and one
// shared tap count.
template <class T>
std::pair<Taps<T>, Taps<T>> filters_of(const py::array& lo, const py::array& hi) {
  // ensure returns a null handle instead of throwing when the conversion fails, hence the !l and
  // !h tests before ndim is read.
  Taps<T> l = Taps<T>::ensure(lo), h = Taps<T>::ensure(hi);
  if (!l || !h || l.ndim() != 1 || h.ndim() != 1)
    throw py::type_error("Filters must be one-dimensional numeric arrays.");
  if (l.size() < 1 || l.size() != h.size())
    throw py::value_error("Filters must have one length of at least 1.");
  return {l, h};
}

// Validates the line, sizes both outputs with dwt_analysis_length, then runs the kernel once. T is
// the line's own type, so only the filters may be converted.
template <class T>
py::tuple analysis_of(const py::array& x, const py::array& lo, const py::array& hi, dwt_mode mode) {
  const auto [l, h] = filters_of<T>(lo, hi);
  const std::int64_t n = x.shape(0);
  if (n < 1) throw py::value_error("Input data must have at least one value.");
  // Reflecting about an edge value needs a neighbour to reflect: a single value passes in
  // symmetric mode but not in these two.
  if (n < 2 && (mode == dwt_mode::reflect || mode == dwt_mode::antireflect))
    throw py::value_error(std::string("Input data length must be greater than 1 for ") +
                          (mode == dwt_mode::reflect ? "reflect" : "antireflect") + " mode.");
  // A stride that is not a whole number of values (a view of packed records) is copied first.
  py::array line = x;
  // For float64, records of 12 bytes give 12 % 8 = 4, so the values are copied and the stride
  // becomes 1. A view x[::2] has 16 % 8 = 0 and is read in place with stride 2; a reversed view
  // gives -1.
  if (x.strides(0) % static_cast<py::ssize_t>(sizeof(T)) != 0)
    line = py::array_t<T, py::array::c_style | py::array::forcecast>::ensure(x);
  const std::int64_t stride = line.strides(0) / static_cast<py::ssize_t>(sizeof(T));
  const int taps = static_cast<int>(l.size());
  const std::int64_t count = dwt_analysis_length(n, taps, mode);
  py::array_t<T> ca(count), cd(count);
  const T* px = static_cast<const T*>(line.data());
  T* pa = ca.mutable_data();
  T* pd = cd.mutable_data();
  {
    // The pointers are taken beforehand and the kernel sees nothing else, as Python objects must
    // not be touched without the GIL. The arrays stay referenced by locals, and the block ends
    // before make_tuple needs the GIL again.
    py::gil_scoped_release unlocked;
    dwt_analysis(px, n, stride, l.data(), h.data(), taps, mode, pa, pd);
  }
  return py::make_tuple(ca, cd);
}

// m is the length of one coefficient channel, passed separately because either channel may be
// None. Unlike the analysis, no stride goes to the kernel, so the coefficients are made contiguous
// first.
template <class T>
py::array synthesis_of(const py::object& ca, const py::object& cd, std::int64_t m,
                       const py::array& lo, const py::array& hi, dwt_mode mode) {
  const auto [l, h] = filters_of<T>(lo, hi);
  const int taps = static_cast<int>(l.size());
  const std::int64_t count = dwt_synthesis_length(m, taps, mode);
  // Rejects a reconstruction with no values before count is used as an array size.
  if (m < 1 || count < 1)
    throw py::value_error("Invalid coefficient arrays length for the filter length.");
  using Coefficients = py::array_t<T, py::array::c_style | py::array::forcecast>;
  Coefficients a, d;
  if (!ca.is_none()) a = Coefficients::ensure(ca);
  if (!cd.is_none()) d = Coefficients::ensure(cd);
  // A None channel reaches dwt_synthesis as a null pointer, not as the data pointer of the empty
  // array left in a or d.
  const T* pa = ca.is_none() ? nullptr : a.data();
  const T* pd = cd.is_none() ? nullptr : d.data();
  py::array_t<T> y(count);
  T* py_ = y.mutable_data();
  {
    py::gil_scoped_release unlocked;
    dwt_synthesis(pa, pd, m, l.data(), h.data(), taps, mode, py_);
  }
  return std::move(y);
}

// (cA, cD) of the line x with filters lo, hi: arrays of x's dtype.
py::tuple dwt_line(const py::array& x, const py::array& lo, const py::array& hi,
                   const std::string& mode) {
  // Must precede the dispatch below: once it has passed, a line that is not float32 can only be
  // float64.
  require_line(x, "Input data");
  const dwt_mode m = mode_named(mode);
  return is_float32(x) ? analysis_of<float>(x, lo, hi, m) : analysis_of<double>(x, lo, hi, m);
}

// The line rebuilt from cA and cD (either may be None) with filters lo, hi.
py::array idwt_line(const py::object& ca, const py::object& cd, const py::array& lo,
                    const py::array& hi, const std::string& mode) {
  // Length and dtype are taken from a channel that is present, so at least one is needed.
  if (ca.is_none() && cd.is_none())
    throw py::value_error("At least one coefficient parameter must be specified.");
  const dwt_mode m = mode_named(mode);
  py::array a, d;
  // ensure also accepts sequences: a list of Python floats becomes a float64 array and passes,
  // while a list of integers becomes an integer array and raises TypeError.
  if (!ca.is_none()) require_line(a = py::array::ensure(ca), "Coefficients");
  if (!cd.is_none()) require_line(d = py::array::ensure(cd), "Coefficients");
  if (!ca.is_none() && !cd.is_none()) {
    // The lengths must be equal; an approximation one longer than its detail, say 5 against 4, is
    // refused here, not cut.
    if (a.shape(0) != d.shape(0))
      throw py::value_error("Coefficients arrays must have the same size.");
    // Without this test the forcecast in synthesis_of would silently convert one channel to the
    // other's precision.
    if (!a.dtype().is(d.dtype()))
      throw py::type_error("Coefficients arrays must have the same dtype.");
  }
  const py::array& given = ca.is_none() ? d : a;
  const std::int64_t size = given.shape(0);
  // Absence is passed on as None again, since synthesis_of tests is_none() and a default py::array
  // is an empty array, not None.
  const py::object ao = ca.is_none() ? py::object(py::none()) : py::object(a);
  const py::object dobj = cd.is_none() ? py::object(py::none()) : py::object(d);
  return is_float32(given) ? synthesis_of<float>(ao, dobj, size, lo, hi, m)
                           : synthesis_of<double>(ao, dobj, size, lo, hi, m);
}

}  // namespace

void register_dwt(py::module_& m) {
  // In the example r = 0.7071, so cA = r * 1 + r * 3 = 2.828: two values and two taps give one
  // coefficient per channel.
  m.def("_dwt_line", &dwt_line, py::arg("x"), py::arg("lo"), py::arg("hi"), py::arg("mode"),
        R"doc(One level of analysis of a 1-D float64 or float32 line: (cA, cD) in its dtype.

``lo``, ``hi``: dec_lo and dec_hi (one length); ``mode``: one of the nine PyWavelets mode
names. Private: the wavelet transforms of the sigmex package are built on it.

>>> import numpy as np, sigmex._sigmex as k
>>> r = 0.5 ** 0.5
>>> k._dwt_line(np.array([1.0, 3.0]), np.array([r, r]), np.array([-r, r]), 'symmetric')[0]
array([2.82842712])
)doc");
  // The example inverts the one above: 2.828 * r = 2 and -1.414 * r = -1, so the values are 2 - 1
  // = 1 and, with the second high-pass tap negative, 2 + 1 = 3.
  m.def("_idwt_line", &idwt_line, py::arg("ca"), py::arg("cd"), py::arg("lo"), py::arg("hi"),
        py::arg("mode"),
        R"doc(One level of synthesis from cA and cD (either may be None) with rec_lo and rec_hi.

>>> import numpy as np, sigmex._sigmex as k
>>> r = 0.5 ** 0.5
>>> k._idwt_line(np.array([2 * 2 ** 0.5]), np.array([-2 ** 0.5]), np.array([r, r]),
...              np.array([r, -r]), 'symmetric')
array([1., 3.])
)doc");
}

}  // namespace sigmex::python
