/*
 * Wraps the kernels for Python. The numeric wrappers take shapes and raw pointers while they hold
 * the GIL, release it for the computation, and build Python objects only once it is held again.
 * Option names arrive as strings and become enumerators through kind_named and rule_named, which
 * fall back to a default instead of raising. Denoising enters at denoise, which packs its
 * arguments into one denoise_options and shares whole signals or whole images among the workers;
 * its results go into arrays that the caller passes in.
 */
#include "toolbox.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "pool.h"
#include "sigmex/denoise.h"
#include "sigmex/filter_catalogue.h"
#include "sigmex/filter_check.h"
#include "thread_work.h"

namespace py = pybind11;

namespace sigmex::python {
namespace {

using Array = py::array_t<double>;
// Inputs: made C-contiguous float64 on the way in when they are not already.
using Input = py::array_t<double, py::array::c_style | py::array::forcecast>;
using Index = std::int64_t;

py::object catalogue_lookup(const std::string& name) {
  catalogue_filter f;
  // An unknown name gives None rather than an exception, so the caller chooses the error.
  if (!find_catalogue_filter(name, f)) return py::none();
  auto array = [](const std::vector<double>& v) {
    // Given no base object, pybind11 copies the values, so the arrays stay valid after the local f
    // is gone.
    return Array(static_cast<py::ssize_t>(v.size()), v.data());
  };
  // The tuple's length tells the two cases apart: one array for a single filter, two for a pair.
  if (f.second.empty()) return py::make_tuple(array(f.first));
  return py::make_tuple(array(f.first), array(f.second));
}

// The layer above refuses filters longer than kMaxFilterTaps with the function's error; held
// here too, so the counts fit an int and one check takes a bounded time, run without the GIL.
void require_checkable(const Input& f) {
  if (f.size() > kMaxFilterTaps)
    throw py::value_error("check_filter takes filters of at most " +
                          std::to_string(kMaxFilterTaps) + " taps");
}

py::dict filter_report_of(Input h) {
  require_checkable(h);
  filter_report r;
  {
    // The inner scope takes the GIL back before the dict is made, since creating Python objects
    // needs it.
    py::gil_scoped_release unlocked;
    r = check_filter(h.data(), static_cast<int>(h.size()));
  }
  py::dict d;
  d["sum_error"] = r.sum_error;
  d["orthonormality_error"] = r.orthonormality_error;
  d["reconstruction_error"] = r.reconstruction_error;
  d["vanishing_moments"] = r.vanishing_moments;
  d["scaling_moments"] = r.scaling_moments;
  d["orthonormal"] = r.orthonormal;
  return d;
}

py::dict pair_report_of(Input f1, Input f2) {
  require_checkable(f1);
  require_checkable(f2);
  pair_report r;
  {
    py::gil_scoped_release unlocked;
    r = check_filter_pair(f1.data(), static_cast<int>(f1.size()), f2.data(),
                          static_cast<int>(f2.size()));
  }
  py::dict d;
  d["reconstruction_error"] = r.reconstruction_error;
  d["analysis_moments"] = r.analysis_moments;
  d["synthesis_moments"] = r.synthesis_moments;
  d["odd_lengths"] = r.odd_lengths;
  d["symmetric"] = r.symmetric;
  d["perfect_reconstruction"] = r.perfect_reconstruction;
  return d;
}

shrink_kind kind_named(const std::string& kind) {
  // Any name other than "hard" means soft.
  return kind == "hard" ? shrink_kind::hard : shrink_kind::soft;
}

threshold_rule rule_named(const std::string& rule) {
  // A name that matches none of the three tests selects sure.
  return rule == "universal" ? threshold_rule::universal
         : rule == "bayes"   ? threshold_rule::bayes
         : rule == "ebayes"  ? threshold_rule::empirical_bayes
                             : threshold_rule::sure;
}

// w, out: C-contiguous of one size; t: one value, or one per value of w.
void threshold(Input w, Input t, Array out, const std::string& kind) {
  const shrink_kind k = kind_named(kind);
  const Index count = static_cast<Index>(w.size());
  const double* pw = w.data();
  const double* pt = t.data();
  double* py = out.mutable_data();
  const bool one = t.size() == 1;
  // The pointers are taken first because mutable_data throws on a read-only array. The array
  // parameters outlive this local, so their references are dropped with the GIL held again.
  py::gil_scoped_release unlocked;
  if (one) {
    apply_threshold(pw, py, count, pt[0], k);
    return;
  }
  // One threshold per value: the kernel runs on blocks of length one, so t must hold at least
  // count values.
  for (Index i = 0; i < count; ++i) apply_threshold(pw + i, py + i, 1, pt[i], k);
}

// Rows of a C-contiguous (sets, count) array: one value per set.
template <typename F>
Array per_row(Input d, F f) {
  // Calls f(row, count, scratch) for each row and collects the results; d must have two
  // dimensions.
  const auto rows = static_cast<Index>(d.shape(0));
  const auto count = static_cast<Index>(d.shape(1));
  Array out(static_cast<py::ssize_t>(rows));
  const double* pd = d.data();
  double* po = out.mutable_data();
  {
    py::gil_scoped_release unlocked;
    // At least one double, so the pointer is usable for rows of length zero. The rows run one
    // after another and share it.
    std::vector<double> scratch(static_cast<std::size_t>(count > 0 ? count : 1));
    for (Index r = 0; r < rows; ++r) po[r] = f(pd + r * count, count, scratch.data());
  }
  return out;
}

Array noise_levels(Input d) {
  return per_row(d,
                 [](const double* v, Index count, double* s) { return noise_level(v, count, s); });
}

// sigma NaN: each set's own noise level.
Array threshold_values(Input d, const std::string& rule, double sigma) {
  const threshold_rule r = rule_named(rule);
  return per_row(d, [r, sigma](const double* v, Index count, double* s) {
    // The noise estimate is already a plain number when rule_threshold starts, so both calls can
    // use the same scratch.
    const double level = std::isnan(sigma) ? noise_level(v, count, s) : sigma;
    return rule_threshold(r, v, count, level, s);
  });
}

// mode: a dwt_mode by its place in the enumeration, or -1 for the automatic mode.
denoise_options options_of(const std::string& rule, const std::string& kind,
                           const std::string& transform, const std::string& extension, int mode,
                           int level, double sigma) {
  denoise_options o;
  o.rule = rule_named(rule);
  o.kind = kind_named(kind);
  // Names other than "decimated" and "2d" select the translation-invariant transform.
  o.transform = transform == "decimated" ? denoise_transform::decimated
                : transform == "2d"      ? denoise_transform::image
                                         : denoise_transform::translation_invariant;
  // An empty extension: none given, a signal or an image takes the filter bank's rule.
  o.extend = !extension.empty();
  // Without a name this still says symmetric, but o.extend is then false.
  o.extension = extension == "periodic" ? signal_extension::periodic : signal_extension::symmetric;
  o.automatic_mode = mode < 0;
  if (mode >= 0) o.mode = static_cast<dwt_mode>(mode);
  o.coarse_level = level;
  o.sigma = sigma;
  return o;
}

// x, y: C-contiguous (signals, n); sigma_used: (signals,). Each signal is denoised on one
// thread, so the bits never depend on the worker count.
void denoise_rows(Input x, Array y, const std::vector<double>& h, const denoise_options& o,
                  Array sigma_used, int workers) {
  const auto signals = static_cast<std::size_t>(x.shape(0));
  const auto n = static_cast<Index>(x.shape(1));
  const double* px = x.data();
  double* py = y.mutable_data();
  double* ps = sigma_used.mutable_data();
  const int Lh = static_cast<int>(h.size());
  py::gil_scoped_release unlocked;
  // Computed in double, so large shapes cannot overflow an integer. Two signals of 1024 values
  // count as 200 * 2 * 1024 = 409,600 ns, about eight shares of kThreadNs.
  const double ns = ns_per_value::denoise * static_cast<double>(signals) * static_cast<double>(n);
  parallel_ranges(signals, threads_for(workers, ns), [&](std::size_t b, std::size_t e) {
    const Index first = static_cast<Index>(b);
    // The range [b, e) covers whole signals: with n = 1024 and b = 3 it starts at value 3072. Each
    // call writes only its own rows of y and its own entries of sigma_used, so the ranges need no
    // lock.
    denoise_signals(px + first * n, py + first * n, n, static_cast<Index>(e - b), h.data(), Lh, o,
                    ps + first);
  });
}

// x, y: C-contiguous (images, cols, rows), each image column-major.
void denoise_planes(Input x, Array y, const std::vector<double>& h, const denoise_options& o,
                    Array sigma_used, int workers) {
  const auto images = static_cast<std::size_t>(x.shape(0));
  // The last axis is the contiguous one in C order, so it is the row index of a column-major
  // image.
  const auto cols = static_cast<Index>(x.shape(1)), rows = static_cast<Index>(x.shape(2));
  const double* px = x.data();
  double* py = y.mutable_data();
  double* ps = sigma_used.mutable_data();
  const int Lh = static_cast<int>(h.size());
  py::gil_scoped_release unlocked;
  const double ns = ns_per_value::denoise * static_cast<double>(images) *
                    static_cast<double>(rows) * static_cast<double>(cols);
  parallel_ranges(images, threads_for(workers, ns), [&](std::size_t b, std::size_t e) {
    for (std::size_t k = b; k < e; ++k) {
      // For 32 x 32 images, image 2 starts at 2 * 32 * 32 = 2048.
      const Index at = static_cast<Index>(k) * rows * cols;
      // The image kernel returns its sigma, while denoise_signals writes one per signal through a
      // pointer.
      ps[k] = denoise_image(px + at, py + at, rows, cols, h.data(), Lh, o);
    }
  });
}

void denoise(Input x, Array y, const std::vector<double>& h, const std::string& rule,
             const std::string& kind, const std::string& transform, const std::string& extension,
             int mode, int level, double sigma, Array sigma_used, int workers) {
  const denoise_options o = options_of(rule, kind, transform, extension, mode, level, sigma);
  // Only "2d" leads here; both signal transforms go by rows, and the shape of x must match the
  // choice.
  if (o.transform == denoise_transform::image)
    denoise_planes(x, y, h, o, sigma_used, workers);
  else
    denoise_rows(x, y, h, o, sigma_used, workers);
}

}  // namespace

void register_toolbox(py::module_& m) {
  m.def("catalogue_filter", &catalogue_lookup);
  m.def("catalogue_families", [] { return std::string(catalogue_families()); });
  m.def("catalogue_names", &catalogue_names);
  m.def("check_filter", &filter_report_of);
  m.def("check_filter_pair", &pair_report_of);
  m.def("threshold", &threshold);
  m.def("noise_levels", &noise_levels);
  m.def("threshold_values", &threshold_values);
  m.def("denoise", &denoise);
  m.attr("default_level") = denoise_options::kDefaultLevel;
  m.attr("filter_tolerance") = kFilterTolerance;
  // The same limit that require_checkable enforces, so Python code can test a length before it
  // calls.
  m.attr("max_filter_taps") = kMaxFilterTaps;
}

}  // namespace sigmex::python
