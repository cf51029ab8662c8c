// _sigmex_host: the modules of this build, called through the own host from Python, so the
// tests can compare every sigmex function with its module bit for bit (test-only).
#include <pybind11/complex.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <complex>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sigmex_host.h"

namespace py = pybind11;
namespace host = sigmex::host;

namespace {

// A 2-D input in column-major order; complex arrays get an imaginary part. Text becomes a
// char row.
host::Array to_host(py::object object) {
  if (py::isinstance<py::str>(object))
    return host::Array(mxCreateString(object.cast<std::string>().c_str()));
  auto a = object.cast<py::array>();
  if (a.ndim() != 2) throw std::invalid_argument("inputs must be 2-D");
  const auto m = static_cast<std::size_t>(a.shape(0)), n = static_cast<std::size_t>(a.shape(1));
  if (py::isinstance<py::array_t<std::complex<double>>>(a) || a.dtype().kind() == 'c') {
    auto c = py::array_t<std::complex<double>, py::array::f_style | py::array::forcecast>(a);
    std::vector<double> re(m * n), im(m * n);
    for (std::size_t k = 0; k < m * n; ++k) {
      re[k] = c.data()[k].real();
      im[k] = c.data()[k].imag();
    }
    return host::make_double(m, n, re, im);
  }
  auto d = py::array_t<double, py::array::f_style | py::array::forcecast>(a);
  return host::make_double(m, n, std::vector<double>(d.data(), d.data() + m * n));
}

// Text comes back as str, a logical scalar as bool, a 1-by-1 struct as a dict of its fields.
py::object from_host(const mxArray* a) {
  if (a == nullptr) return py::none();
  if (mxIsChar(a)) {
    std::vector<char> text(mxGetNumberOfElements(a) + 1);
    mxGetString(a, text.data(), text.size());
    return py::str(text.data());
  }
  if (mxIsLogical(a)) return py::bool_(mxGetScalar(a) != 0);
  if (mxIsStruct(a)) {
    py::dict fields;
    for (int k = 0; k < mxGetNumberOfFields(a); ++k) {
      const char* name = mxGetFieldNameByNumber(a, k);
      fields[name] = from_host(mxGetField(a, 0, name));
    }
    return std::move(fields);
  }
  const auto m = static_cast<py::ssize_t>(mxGetM(a)), n = static_cast<py::ssize_t>(mxGetN(a));
  const auto re = host::real_values(a);
  std::vector<py::ssize_t> shape{m, n};
  std::vector<py::ssize_t> strides{8, 8 * m};
  py::array_t<double> r(shape, strides, re.data());
  if (!mxIsComplex(a)) return std::move(r);
  const auto im = host::imag_values(a);
  py::array_t<double> i(shape, strides, im.data());
  return r.attr("__add__")(i.attr("__mul__")(py::cast(std::complex<double>(0, 1))));
}

const host::Module& module_named(const std::string& name) {
  static std::map<std::string, std::unique_ptr<host::Module>> opened;
  auto& m = opened[name];
  if (!m) m = std::make_unique<host::Module>(host::module_path(name));
  return *m;
}

// (failed, message, identifier, outputs, console)
py::tuple call(const std::string& name, int nlhs, const std::vector<py::object>& inputs) {
  std::vector<host::Array> held;
  std::vector<const mxArray*> args;
  for (const auto& a : inputs) {
    held.push_back(to_host(a));
    args.push_back(held.back().get());
  }
  host::clear_console();
  const host::CallResult r = module_named(name).call(nlhs, args);
  py::list outputs;
  for (const auto& o : r.outputs) outputs.append(from_host(o.get()));
  return py::make_tuple(r.failed, r.message, r.identifier, outputs, host::console());
}

}  // namespace

PYBIND11_MODULE(_sigmex_host, m) { m.def("call", &call); }
