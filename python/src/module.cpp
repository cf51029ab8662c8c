// sigmex._sigmex: the kernels of the core library for NumPy arrays. Arguments arrive
// checked, rounded and as float64 arrays from the Python layer (sigmex/_api.py); here the
// GIL is released and the blocks are spread over threads.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <atomic>
#include <cstddef>
#include <vector>

#include "big_arrays.h"
#include "catalogue_binding.h"
#include "cwt_binding.h"
#include "dwt_axis_binding.h"
#include "dwt_binding.h"
#include "dwt_cascade_binding.h"
#include "pool.h"
#include "run_lines.h"
#include "sigmex/build_info.h"
#include "sigmex/projection.h"
#include "sigmex/simd.h"
#include "sigmex/tv.h"
#include "swt_binding.h"
#include "thread_work.h"
#include "toolbox.h"
#include "trig_cache.h"

namespace py = pybind11;
using sigmex::python::parallel_ranges;
using sigmex::python::threads_for;
namespace cost = sigmex::python::ns_per_value;
using Array = py::array_t<double>;

namespace {

// Planes of shape (batch, columns, rows), C-contiguous: each plane is column-major.
void tv_gradient(Array u, Array d1, Array d2, int workers) {
  // Shapes and pointers are read while the GIL is still held; the loop below then uses raw
  // pointers alone. The outputs must arrive as float64 arrays, because pybind11 would convert
  // another dtype into a temporary and the results would be lost with it.
  const auto planes = static_cast<std::size_t>(u.shape(0));
  const int n = static_cast<int>(u.shape(1)), m = static_cast<int>(u.shape(2));
  const double* pu = u.data();
  double* p1 = d1.mutable_data();
  double* p2 = d2.mutable_data();
  // Values per plane, and so the distance between planes. For shape (3, 4, 5), n = 4, m = 5 and
  // size = 20, so plane 2 starts at value 40.
  const std::size_t size = static_cast<std::size_t>(m) * static_cast<std::size_t>(n);
  py::gil_scoped_release unlocked;
  const double ns = cost::pointwise * static_cast<double>(planes * size);
  // Whole planes are the unit of work, since the periodic differences wrap around within a plane.
  // A single large plane is therefore not divided.
  parallel_ranges(planes, threads_for(workers, ns), [&](std::size_t b, std::size_t e) {
    for (std::size_t k = b; k < e; ++k)
      sigmex::periodic_gradient(pu + k * size, p1 + k * size, p2 + k * size, m, n);
  });
}

void tv_divergence(Array a1, Array a2, Array a3, Array a4, double s, Array r, int workers) {
  const auto planes = static_cast<std::size_t>(a1.shape(0));
  const int n = static_cast<int>(a1.shape(1)), m = static_cast<int>(a1.shape(2));
  const double *q1 = a1.data(), *q2 = a2.data(), *q3 = a3.data(), *q4 = a4.data();
  double* pr = r.mutable_data();
  const std::size_t size = static_cast<std::size_t>(m) * static_cast<std::size_t>(n);
  py::gil_scoped_release unlocked;
  const double ns = cost::pointwise * static_cast<double>(planes * size);
  parallel_ranges(planes, threads_for(workers, ns), [&](std::size_t b, std::size_t e) {
    for (std::size_t k = b; k < e; ++k) {
      // All five arrays share one shape, so a single offset finds plane k in each of them.
      const std::size_t o = k * size;
      sigmex::periodic_divergence(q1 + o, q2 + o, q3 + o, q4 + o, pr + o, m, n, s);
    }
  });
}

// Four fields of equal shape, C-contiguous; the pointwise kernels see them as one run.
struct FourFields {
  // References to the arrays, so that the raw pointers in planes stay valid for as long as this
  // struct lives.
  std::vector<Array> keep;
  sigmex::FieldPlanes planes{};
  std::size_t count = 0;
};

// Throws std::out_of_range for fewer than four arrays. The count comes from the first one, so the
// other three must hold at least as many values.
FourFields fields_of(const std::vector<Array>& a) {
  FourFields f{a, {a.at(0).data(), a.at(1).data(), a.at(2).data(), a.at(3).data()}, 0};
  f.count = static_cast<std::size_t>(a.at(0).size());
  return f;
}

// Moves all four pointers to value k, so a thread's range looks to the kernel like fields of its
// own that begin at 0.
sigmex::FieldPlanes offset(const sigmex::FieldPlanes& p, std::size_t k) {
  return {p.a1 + k, p.a2 + k, p.a3 + k, p.a4 + k};
}

// Pointwise kernels: ranges of values are independent, so threads change no bits.
void tv_shrink(const std::vector<Array>& re, const std::vector<Array>& im, double s, Array w1r,
               Array w2r, Array w1i, Array w2i, int workers) {
  // Both FourFields are declared before the GIL is released and so destroyed after it is taken
  // again, which matters because dropping their array references needs the GIL.
  const FourFields r = fields_of(re);
  const bool complex = !im.empty();
  const FourFields i = complex ? fields_of(im) : FourFields{};
  double *o1 = w1r.mutable_data(), *o2 = w2r.mutable_data();
  // An empty im means real input: w1i and w2i are then not touched, and the kernel receives null
  // pointers for the imaginary part.
  double* o3 = complex ? w1i.mutable_data() : nullptr;
  double* o4 = complex ? w2i.mutable_data() : nullptr;
  py::gil_scoped_release unlocked;
  const double ns = cost::pointwise * static_cast<double>(r.count);
  parallel_ranges(
      r.count, threads_for(workers, ns),
      [&](std::size_t b, std::size_t e) {
        // Each range builds its own shifted copy, because the kernel gets a pointer to it and the
        // ranges run at the same time.
        const sigmex::FieldPlanes ib = complex ? offset(i.planes, b) : sigmex::FieldPlanes{};
        sigmex::isotropic_shrink(offset(r.planes, b), complex ? &ib : nullptr, o1 + b, o2 + b,
                                 complex ? o3 + b : nullptr, complex ? o4 + b : nullptr,
                                 static_cast<int>(e - b), s);
      },
      sigmex::python::kLineValues);
}

void tv_magnitude(const std::vector<Array>& re, const std::vector<Array>& im, Array v,
                  int workers) {
  const FourFields r = fields_of(re);
  const bool complex = !im.empty();
  const FourFields i = complex ? fields_of(im) : FourFields{};
  double* out = v.mutable_data();
  py::gil_scoped_release unlocked;
  const double ns = cost::pointwise * static_cast<double>(r.count);
  parallel_ranges(
      r.count, threads_for(workers, ns),
      [&](std::size_t b, std::size_t e) {
        // As in tv_shrink, the imaginary planes are shifted to this range, and for real input the
        // kernel gets null instead of their address.
        const sigmex::FieldPlanes ib = complex ? offset(i.planes, b) : sigmex::FieldPlanes{};
        sigmex::pair_magnitude(offset(r.planes, b), complex ? &ib : nullptr, out + b,
                               static_cast<int>(e - b));
      },
      sigmex::python::kLineValues);
}

// v: (batch, N) C-contiguous; x: (batch, n). Returns whether the radius was negative (the
// kernel then wrote nothing).
bool norm_ball(Array v, int n, double z, double lambda0, Array x, Array lambda, Array passes,
               int workers) {
  const auto rows = static_cast<std::size_t>(v.shape(0));
  // Rows of v lie N values apart, but the kernel is given n, and rows of x lie n apart. With v of
  // shape (2, 8) and n = 5, row 1 is read from value 8 and written from value 5.
  const auto stride = static_cast<std::size_t>(v.shape(1));
  const double* pv = v.data();
  double* px = x.mutable_data();
  double* pl = lambda.mutable_data();
  double* pp = passes.mutable_data();
  // Atomic because several threads may set it at once. It goes only from false to true, so the
  // order of the stores does not matter.
  std::atomic<bool> negative{false};
  py::gil_scoped_release unlocked;
  const double ns = cost::l1_ball * static_cast<double>(rows * stride);
  parallel_ranges(rows, threads_for(workers, ns), [&](std::size_t b, std::size_t e) {
    for (std::size_t k = b; k < e; ++k) {
      // Starting from 0 gives lambda and passes defined values even for a row where the kernel
      // returns before writing them.
      double threshold = 0.0;
      int count = 0;
      if (sigmex::project_l1_ball(pv + k * stride, px + k * static_cast<std::size_t>(n), &threshold,
                                  &count, n, z, lambda0) == sigmex::L1Status::negative_radius)
        negative = true;  // the same for every row: z is shared
      pl[k] = threshold;
      pp[k] = count;
    }
  });
  // Read after parallel_ranges has returned, when the rows are done.
  return negative;
}

}  // namespace

PYBIND11_MODULE(_sigmex, m) {
  m.doc() = "Kernels of the sigmex core library (use the functions of the sigmex package).";
  m.def("tv_gradient", &tv_gradient);
  m.def("tv_divergence", &tv_divergence);
  m.def("tv_shrink", &tv_shrink);
  m.def("tv_magnitude", &tv_magnitude);
  m.def("norm_ball", &norm_ball);
  m.def("trig_cache_size", &sigmex::python::trig_cache_size);
  m.def("trig_cache_clear", &sigmex::python::trig_cache_clear);
  // A plain number set once when the module is loaded, whereas the cache size can change and is
  // asked for by a call.
  m.attr("trig_cache_limit") = sigmex::python::kTrigCacheLimit;
  m.def("set_thread_work_scale", &sigmex::python::set_thread_work_scale, py::arg("scale"),
        "Scales the work a call needs per thread and returns the scale before; 0 gives\n"
        "every call all its workers (for tests). Example: old = set_thread_work_scale(0.0)");
  // Builds a new dict at each call, so a caller may change the result without affecting later
  // ones.
  m.def("build_info", [] {
    py::dict info;
    info["simd_path"] = sigmex::simd_path_name(sigmex::active_simd_path());
    info["flags"] = sigmex::core_flags();
    info["compiler"] = sigmex::compiler_version();
    return info;
  });
  // Each of these adds its own functions to the same module object, so their Python names share
  // one namespace and must not clash.
  sigmex::python::register_big_arrays(m);
  sigmex::python::register_run(m);
  sigmex::python::register_catalogue(m);
  sigmex::python::register_toolbox(m);
  sigmex::python::register_dwt(m);
  sigmex::python::register_dwt_axis(m);
  sigmex::python::register_dwt_cascade(m);
  sigmex::python::register_cwt(m);
  sigmex::python::register_swt(m);
}
