// _cwt_wavefun: a continuous wavelet on a grid through cwt_wavefun; _cwt_conv: the convolution
// method of the transform, every scale of every line through cwt_convolve and cwt_difference,
// with the GIL released and the (scale, line) pairs spread over threads. Each pair is computed
// alone, in the same operations whatever thread takes it, so every worker count gives the same
// bits. The Python layer has checked and laid out every argument.
#include "cwt_binding.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "pool.h"
#include "sigmex/cwt.h"

namespace py = pybind11;

namespace sigmex::python {
namespace {

using Array = py::array_t<double, py::array::c_style | py::array::forcecast>;

// Nanoseconds per multiply-add of the convolution's vector loop, one thread (rounded down).
constexpr double kNsPerTap = 0.05;

cwt_family family_named(const std::string& name) {
  static const std::pair<const char*, cwt_family> families[] = {
      {"gaus", cwt_family::gaus}, {"mexh", cwt_family::mexh}, {"morl", cwt_family::morl},
      {"cgau", cwt_family::cgau}, {"shan", cwt_family::shan}, {"fbsp", cwt_family::fbsp},
      {"cmor", cwt_family::cmor}};
  for (const auto& f : families)
    if (name == f.first) return f.second;
  throw py::value_error("Unknown continuous wavelet family '" + name + "'.");
}

// (re, im) of psi on the grid x from lower to upper with `length` points; im is None for the
// real families.
py::tuple wavefun(const std::string& family, int order, double bandwidth, double center,
                  double lower, double upper, std::int64_t length) {
  const cwt_wavelet w{family_named(family), order, bandwidth, center};
  if ((w.family == cwt_family::gaus || w.family == cwt_family::cgau) && (order < 1 || order > 8))
    throw py::value_error("Gaussian wavelet orders run from 1 to 8.");
  if (w.family == cwt_family::fbsp && order < 1)
    throw py::value_error("Wavelet spline order must be an integer >= 1.");
  if (length < 1) throw py::value_error("A wavelet needs at least one point.");
  const bool complex = cwt_is_complex(w.family);
  py::array_t<double> x(length), re(length), im(complex ? length : 0);
  double* px = x.mutable_data();
  double* pr = re.mutable_data();
  double* pi = complex ? im.mutable_data() : nullptr;
  {
    py::gil_scoped_release unlocked;
    cwt_grid(lower, upper, length, px);
    cwt_wavefun(w, px, length, pr, pi);
  }
  return py::make_tuple(re, complex ? py::object(im) : py::object(py::none()), x);
}

struct Filter {
  const double* re;
  const double* im;  // null for a real wavelet
  std::int64_t taps;
  double factor;       // -sqrt(scale)
  std::int64_t first;  // the first of the n + 1 convolution outputs kept
};

// Lines x (batch, n): re and im (im empty for real data). out: (scales, batch, n) values, or
// (scales, batch, 2n) interleaved complex values when the data or the wavelet is complex.
void conv(Array x_re, Array x_im, const std::vector<Array>& f_re, const std::vector<Array>& f_im,
          const std::vector<double>& factors, const std::vector<std::int64_t>& firsts,
          py::array_t<double> out, int workers) {
  const bool data_complex = x_im.size() > 0, wavelet_complex = !f_im.empty();
  const bool complex = data_complex || wavelet_complex;
  const std::int64_t batch = x_re.shape(0), n = x_re.shape(1);
  const std::size_t scales = f_re.size();
  if (factors.size() != scales || firsts.size() != scales ||
      (wavelet_complex && f_im.size() != scales))
    throw py::value_error("One filter, factor and offset per scale.");
  if (out.ndim() != 3 || static_cast<std::size_t>(out.shape(0)) != scales ||
      out.shape(1) != batch || out.shape(2) != (complex ? 2 * n : n) ||
      !(out.flags() & py::array::c_style))
    throw py::value_error("The output does not have the transform's shape.");
  if (data_complex && (x_im.shape(0) != batch || x_im.shape(1) != n))
    throw py::value_error("The data's parts differ in shape.");
  std::vector<Filter> filters(scales);
  double taps_total = 0.0;
  for (std::size_t s = 0; s < scales; ++s) {
    const std::int64_t taps = f_re[s].size();
    if (taps < 1 || (wavelet_complex && f_im[s].size() != taps) || firsts[s] < 0)
      throw py::value_error("A scale's filter is empty or its parts differ in length.");
    filters[s] = {f_re[s].data(), wavelet_complex ? f_im[s].data() : nullptr, taps, factors[s],
                  firsts[s]};
    taps_total += static_cast<double>(taps);
  }
  const double* xr = x_re.data();
  const double* xi = data_complex ? x_im.data() : nullptr;
  double* y = out.mutable_data();
  const std::int64_t row = complex ? 2 * n : n;
  const int parts = (data_complex ? 2 : 1) * (wavelet_complex ? 2 : 1);
  const double ns = kNsPerTap * taps_total * static_cast<double>(n * batch * parts);
  py::gil_scoped_release unlocked;
  parallel_chunks(scales * static_cast<std::size_t>(batch), threads_for(workers, ns),
                  [&](std::size_t item) {
                    const Filter& f = filters[item / static_cast<std::size_t>(batch)];
                    const auto line = static_cast<std::int64_t>(item) % batch;
                    const double* a = xr + line * n;
                    const double* b = xi ? xi + line * n : nullptr;
                    double* to = y + static_cast<std::int64_t>(item) * row;
                    const std::int64_t m = n + 1;
                    std::vector<double> c(static_cast<std::size_t>(2 * m));
                    double* c0 = c.data();
                    double* c1 = c0 + m;
                    const auto convolve = [&](const double* v, const double* g, double* into) {
                      cwt_convolve(v, n, g, f.taps, f.first, m, into);
                    };
                    const auto combine = [&](double sign) {
                      for (std::int64_t i = 0; i < m; ++i) c0[i] = c0[i] + sign * c1[i];
                    };
                    const std::int64_t stride = complex ? 2 : 1;
                    // Real part: a * re(f) - b * im(f).
                    convolve(a, f.re, c0);
                    if (b && f.im) convolve(b, f.im, c1), combine(-1.0);
                    cwt_difference(c0, n, f.factor, to, stride);
                    if (!complex) return;
                    // Imaginary part: a * im(f) + b * re(f).
                    if (f.im) {
                      convolve(a, f.im, c0);
                      if (b) convolve(b, f.re, c1), combine(1.0);
                    } else {
                      convolve(b, f.re, c0);
                    }
                    cwt_difference(c0, n, f.factor, to + 1, stride);
                  });
}

}  // namespace

void register_cwt(py::module_& m) {
  m.def("_cwt_wavefun", &wavefun, py::arg("family"), py::arg("order"), py::arg("bandwidth"),
        py::arg("center"), py::arg("lower"), py::arg("upper"), py::arg("length"));
  m.def("_cwt_conv", &conv, py::arg("x_re"), py::arg("x_im"), py::arg("f_re"), py::arg("f_im"),
        py::arg("factors"), py::arg("firsts"), py::arg("out"), py::arg("workers"));
}

}  // namespace sigmex::python
