// _cwt_wavefun: a continuous wavelet on a grid through cwt_wavefun; _cwt_conv and _cwt_fft: the
// transform's two methods, every scale of every line through cwt_convolve and cwt_difference
// or through the block convolution, with the GIL released and the (scale, line) pairs spread
// over threads. Each pair is computed
// alone, in the same operations whatever thread takes it, so every worker count gives the same
// bits. The Python layer has checked and laid out every argument.
#include "cwt_binding.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "big_arrays.h"
#include "pool.h"
#include "sigmex/cwt.h"
#include "sigmex/trig.h"

namespace py = pybind11;

namespace sigmex::python {
namespace {

using Array = py::array_t<double, py::array::c_style | py::array::forcecast>;

// Nanoseconds per multiply-add of the convolution's vector loop, and per value and pass of a
// block's Hartley transform, one thread (rounded down).
constexpr double kNsPerTap = 0.05;
constexpr double kNsPerBlockValue = 0.3;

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

// One length of the block convolution: L = 2^m, the hop, and its filled trig table.
struct BlockPlan {
  std::uint32_t m;
  std::int64_t hop;
  std::vector<double> table;
};

// The FFT method: lines x (batch, n) as for conv; taps the scales' filters with the difference
// and the factor folded in, so that coefficient i of a scale is output starts[s] + i of the
// convolution; the scale's block length 2^ms[s] and hop. Lines go in groups whose block
// spectra fit in 2^24 doubles: each group's spectra are taken first, then its (scale, line)
// pairs are convolved, each alone: the bits depend on neither the group nor the thread.
void fft(Array x_re, Array x_im, const std::vector<Array>& t_re, const std::vector<Array>& t_im,
         const std::vector<std::int64_t>& starts, const std::vector<std::uint32_t>& ms,
         const std::vector<std::int64_t>& hops, py::array_t<double> out, int workers) {
  const bool data_complex = x_im.size() > 0, wavelet_complex = !t_im.empty();
  const bool complex = data_complex || wavelet_complex;
  const std::int64_t batch = x_re.shape(0), n = x_re.shape(1);
  const std::size_t scales = t_re.size();
  if (starts.size() != scales || ms.size() != scales || hops.size() != scales ||
      (wavelet_complex && t_im.size() != scales))
    throw py::value_error("One filter, start, length and hop per scale.");
  if (out.ndim() != 3 || static_cast<std::size_t>(out.shape(0)) != scales ||
      out.shape(1) != batch || out.shape(2) != (complex ? 2 * n : n) ||
      !(out.flags() & py::array::c_style))
    throw py::value_error("The output does not have the transform's shape.");
  if (data_complex && (x_im.shape(0) != batch || x_im.shape(1) != n))
    throw py::value_error("The data's parts differ in shape.");
  if (n < 1 || batch < 1) return;
  std::vector<BlockPlan> plans;
  std::vector<std::size_t> plan_of(scales);
  for (std::size_t s = 0; s < scales; ++s) {
    const std::int64_t taps = t_re[s].size(), length = std::int64_t{1} << ms[s];
    if (ms[s] > 26 || hops[s] < 1 || taps < 1 || hops[s] + taps - 1 > length || starts[s] < 0 ||
        (wavelet_complex && t_im[s].size() != taps))
      throw py::value_error("A scale's filter does not fit its block length.");
    std::size_t p = 0;
    while (p < plans.size() && !(plans[p].m == ms[s] && plans[p].hop == hops[s])) ++p;
    if (p == plans.size()) plans.push_back({ms[s], hops[s], {}});
    plan_of[s] = p;
  }
  const int parts = data_complex ? 2 : 1;
  std::vector<std::int64_t> spectrum_size(plans.size());
  std::int64_t per_line = 0;
  double ns = 0.0;
  for (std::size_t p = 0; p < plans.size(); ++p) {
    spectrum_size[p] = cwt_block_count(n, plans[p].hop) << plans[p].m;
    per_line += spectrum_size[p] * parts;
  }
  for (std::size_t s = 0; s < scales; ++s)
    ns += kNsPerBlockValue * static_cast<double>(spectrum_size[plan_of[s]] * ms[s] * batch * parts *
                                                 (wavelet_complex ? 2 : 1));
  const std::int64_t group = std::max<std::int64_t>(1, (std::int64_t{1} << 24) / per_line);
  const double* xr = x_re.data();
  const double* xi = data_complex ? x_im.data() : nullptr;
  std::vector<const double*> fr(scales), fi(scales, nullptr);
  for (std::size_t s = 0; s < scales; ++s) {
    fr[s] = t_re[s].data();
    if (wavelet_complex) fi[s] = t_im[s].data();
  }
  double* y = out.mutable_data();
  const std::int64_t row = complex ? 2 * n : n, stride = complex ? 2 : 1;
  py::gil_scoped_release unlocked;
  const int threads = threads_for(workers, ns);
  for (BlockPlan& p : plans) {
    const std::int64_t length = std::int64_t{1} << p.m;
    p.table.assign(trig_table_size(p.m), 0.0);
    std::vector<double> fill(static_cast<std::size_t>(length), 0.0);
    fast_hartley(fill.data(), p.m, p.table.data());  // fills the table once, for every thread
  }
  const KeptScratch spectra(static_cast<std::size_t>(std::min(group, batch) * per_line));
  for (std::int64_t first = 0; first < batch; first += group) {
    const std::int64_t lines = std::min(group, batch - first);
    // Spectra of (line, plan, part) at line * per_line + the plans' offsets before it.
    const auto spectrum = [&](std::int64_t line, std::size_t plan, int part) {
      std::int64_t at = line * per_line;
      for (std::size_t q = 0; q < plan; ++q) at += spectrum_size[q] * parts;
      return spectra.data() + at + part * spectrum_size[plan];
    };
    const std::size_t items = static_cast<std::size_t>(lines) * plans.size() * parts;
    parallel_chunks(items, threads, [&](std::size_t item) {
      const int part = static_cast<int>(item % parts);
      const std::size_t plan = item / parts % plans.size();
      const auto line = static_cast<std::int64_t>(item / parts / plans.size());
      BlockPlan& p = plans[plan];
      const double* from = (part == 0 ? xr : xi) + (first + line) * n;
      cwt_block_spectra(from, n, p.hop, p.m, spectrum(line, plan, part), p.table.data());
    });
    parallel_chunks(scales * static_cast<std::size_t>(lines), threads, [&](std::size_t item) {
      const std::size_t s = item / static_cast<std::size_t>(lines);
      const auto line = static_cast<std::int64_t>(item % static_cast<std::size_t>(lines));
      const std::size_t plan = plan_of[s];
      BlockPlan& p = plans[plan];
      const std::int64_t blocks = cwt_block_count(n, p.hop);
      std::vector<double> scratch(static_cast<std::size_t>(cwt_block_scratch_size(p.m)));
      double* to = y + (static_cast<std::int64_t>(s) * batch + first + line) * row;
      std::fill(to, to + row, 0.0);
      const std::int64_t taps = t_re[s].size();
      const auto add = [&](int part, const double* f, double sign, double* into) {
        cwt_block_convolve(spectrum(line, plan, part), blocks, p.hop, p.m, f, taps, starts[s], n,
                           sign, into, stride, scratch.data(), p.table.data());
      };
      // Real part: a * re(f) - b * im(f); imaginary part: a * im(f) + b * re(f).
      add(0, fr[s], 1.0, to);
      if (xi && fi[s]) add(1, fi[s], -1.0, to);
      if (!complex) return;
      if (fi[s]) add(0, fi[s], 1.0, to + 1);
      if (xi) add(1, fr[s], 1.0, to + 1);
    });
  }
}

}  // namespace

void register_cwt(py::module_& m) {
  m.def("_cwt_fft", &fft, py::arg("x_re"), py::arg("x_im"), py::arg("t_re"), py::arg("t_im"),
        py::arg("starts"), py::arg("ms"), py::arg("hops"), py::arg("out"), py::arg("workers"));
  m.def("_cwt_wavefun", &wavefun, py::arg("family"), py::arg("order"), py::arg("bandwidth"),
        py::arg("center"), py::arg("lower"), py::arg("upper"), py::arg("length"));
  m.def("_cwt_conv", &conv, py::arg("x_re"), py::arg("x_im"), py::arg("f_re"), py::arg("f_im"),
        py::arg("factors"), py::arg("firsts"), py::arg("out"), py::arg("workers"));
}

}  // namespace sigmex::python
