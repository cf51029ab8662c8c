// _wavedec_lines and _waverec_lines: every level of a multilevel transform along rows that are
// contiguous, in one call. Each thread takes whole rows and runs all their levels before the
// next row, so the approximations between levels stay in its cache (working memory kept per
// thread) instead of going through fresh NumPy arrays, one Python call per level and one
// round of threads per level; each level is the same kernel call on the same values as
// _dwt_axis and _idwt_axis make, so the bits are theirs.
#include "dwt_cascade_binding.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "dwt_axis_binding.h"
#include "pool.h"
#include "sigmex/dwt.h"
#include "sigmex/lines.h"
#include "thread_work.h"

namespace py = pybind11;

namespace sigmex::python {
namespace {

// Chunks of rows per thread: a thread that comes late still finds some (64 x 2^16, db4,
// workers=8 under fresh memory: 0.93 of the time of four).
constexpr std::size_t kChunksPerThread = 8;

// A C-ordered row block: row r at data + r * step, its values contiguous.
template <class T>
struct Rows {
  T* data = nullptr;
  std::int64_t step = 0;
  std::int64_t length = 0;
  T* row(std::int64_t r) const { return data + r * step; }
};

template <class T>
Rows<T> rows_of(const py::array& a, std::int64_t lines, bool output) {
  if (!py::isinstance<py::array_t<T>>(a)) throw py::type_error("Arrays must have one dtype.");
  if (a.ndim() != 2 || a.shape(0) != lines)
    throw py::value_error("Arrays must be two-dimensional with one row per line.");
  if (a.shape(1) > 1 && a.strides(1) != static_cast<py::ssize_t>(sizeof(T)))
    throw py::value_error("Rows must be contiguous.");
  if (a.strides(0) % static_cast<py::ssize_t>(sizeof(T)) != 0)
    throw py::value_error("Strides must be whole elements.");
  if (output && !a.writeable()) throw py::value_error("Output arrays must be writeable.");
  return Rows<T>{static_cast<T*>(const_cast<void*>(a.data())),
                 static_cast<std::int64_t>(a.strides(0) / static_cast<py::ssize_t>(sizeof(T))),
                 static_cast<std::int64_t>(a.shape(1))};
}

template <class T>
const T* taps_of(const py::array& f, int taps) {
  if (!py::isinstance<py::array_t<T>>(f) || f.ndim() != 1 || f.shape(0) != taps ||
      (taps > 1 && f.strides(0) != static_cast<py::ssize_t>(sizeof(T))))
    throw py::value_error("Filters must be contiguous one-dimensional arrays of one length.");
  return static_cast<const T*>(f.data());
}

// Working memory of the calling thread for one row: kept for its next call up to the size
// worth keeping (thread_memory in sigmex/lines.h), in `own` beyond it.
template <class T>
T* scratch(std::size_t count, std::vector<T>& own) {
  thread_local std::vector<T> kept;
  std::vector<T>& v = count * sizeof(T) <= kThreadMemoryKept ? kept : own;
  if (v.size() < count) v.resize(count);
  return v.data();
}

// Rows [0, lines) in chunks on the threads `ns` of one-thread work is worth. The chunks are
// handed out a thread's share apart, claim i taking chunk (i mod threads) * per + i / threads:
// the threads at work at one time write rows far apart, each into pages of its own, where
// neighbouring rows shared the pages (and the page-table locks) their first writes fault in
// (64 x 2^16, db4, workers=8 under fresh memory: 0.92 of the time in claim order).
template <class F>
void over_rows(std::int64_t lines, int workers, double ns, const F& row) {
  const int threads = static_cast<int>(std::min<std::int64_t>(threads_for(workers, ns), lines));
  const auto count = static_cast<std::size_t>(lines);
  const auto t = static_cast<std::size_t>(std::max(threads, 1));
  const std::size_t per = threads <= 1 ? 1 : std::min(count / t, kChunksPerThread);
  const std::size_t chunks = threads <= 1 ? 1 : per * t;
  parallel_chunks(chunks, threads, [&](std::size_t i) {
    const std::size_t c = (i % t) * per + i / t;
    for (std::size_t r = c * count / chunks; r < (c + 1) * count / chunks; ++r)
      row(static_cast<std::int64_t>(r));
  });
}

template <class T>
void wavedec_rows(const py::array& x, const py::array& lo, const py::array& hi, dwt_mode mode,
                  const std::vector<py::array>& outs, int workers) {
  if (outs.size() < 2) throw py::value_error("A decomposition needs at least one level.");
  const auto levels = static_cast<int>(outs.size()) - 1;
  const std::int64_t lines = x.ndim() == 2 ? x.shape(0) : -1;
  const Rows<T> in = rows_of<T>(x, lines, false);
  const int taps = static_cast<int>(lo.ndim() == 1 ? lo.shape(0) : 0);
  if (taps < 1) throw py::value_error("Filters must have one length of at least 1.");
  const T* l = taps_of<T>(lo, taps);
  const T* h = taps_of<T>(hi, taps);
  // outs[0] the last approximation, outs[levels - j + 1] the detail of level j.
  std::vector<Rows<T>> out;
  for (const py::array& o : outs) out.push_back(rows_of<T>(o, lines, true));
  std::vector<std::int64_t> length{in.length};
  double values = 0;
  for (int j = 1; j <= levels; ++j) {
    const std::int64_t n = length.back();
    if (n < 1 || (n < 2 && (mode == dwt_mode::reflect || mode == dwt_mode::antireflect)))
      throw py::value_error("A level's input is too short for the mode.");
    length.push_back(dwt_analysis_length(n, taps, mode));
    values += static_cast<double>(n);
    if (out[levels - j + 1].length != length.back() ||
        (j == levels && out[0].length != length.back()))
      throw py::value_error("Array shapes do not match the transform.");
  }
  const double ns = ns_per_value::wavelet * values * static_cast<double>(lines);
  // Short inputs in modes that extend them grow from level to level.
  const std::int64_t first = *std::max_element(length.begin() + 1, length.end());
  py::gil_scoped_release unlocked;
  over_rows(lines, workers, ns, [&](std::int64_t r) {
    std::vector<T> own;
    T* buffer = scratch<T>(levels > 1 ? static_cast<std::size_t>(2 * first) : 1, own);
    const T* a = in.row(r);
    for (int j = 1; j <= levels; ++j) {
      T* next = j == levels ? out[0].row(r) : buffer + (j % 2) * first;
      dwt_analysis(a, length[j - 1], 1, l, h, taps, mode, next, out[levels - j + 1].row(r));
      a = next;
    }
  });
}

template <class T>
void waverec_rows(const std::vector<py::array>& coeffs, const py::array& lo, const py::array& hi,
                  dwt_mode mode, const py::array& y, int workers) {
  if (coeffs.size() < 2) throw py::value_error("A reconstruction needs at least one level.");
  const auto levels = static_cast<int>(coeffs.size()) - 1;
  const std::int64_t lines = y.ndim() == 2 ? y.shape(0) : -1;
  const int taps = static_cast<int>(lo.ndim() == 1 ? lo.shape(0) : 0);
  if (taps < 1) throw py::value_error("Filters must have one length of at least 1.");
  const T* l = taps_of<T>(lo, taps);
  const T* h = taps_of<T>(hi, taps);
  std::vector<Rows<T>> in;
  for (const py::array& c : coeffs) in.push_back(rows_of<T>(c, lines, false));
  const Rows<T> out = rows_of<T>(y, lines, true);
  // Level j (from the coarsest) reads m[j] values of each channel, the approximation cut
  // to the detail's length where it is one longer, and writes count[j].
  std::vector<std::int64_t> m, count;
  std::int64_t a = in[0].length, largest = 1;
  double values = 0;
  for (int j = 1; j <= levels; ++j) {
    const std::int64_t d = in[j].length;
    if (d < 1 || (a != d && a != d + 1))
      throw py::value_error("Coefficient lengths do not match the transform.");
    m.push_back(d);
    a = dwt_synthesis_length(d, taps, mode);
    if (a < 1) throw py::value_error("Invalid coefficient arrays length for the filter length.");
    count.push_back(a);
    if (j < levels) largest = std::max(largest, a);
    values += static_cast<double>(a);
  }
  if (out.length != a) throw py::value_error("Array shapes do not match the transform.");
  const double ns = ns_per_value::wavelet * values * static_cast<double>(lines);
  py::gil_scoped_release unlocked;
  over_rows(lines, workers, ns, [&](std::int64_t r) {
    std::vector<T> own;
    T* buffer = scratch<T>(static_cast<std::size_t>(2 * largest), own);
    const T* approximation = in[0].row(r);
    for (int j = 1; j <= levels; ++j) {
      T* next = j == levels ? out.row(r) : buffer + (j % 2) * largest;
      dwt_synthesis(approximation, in[j].row(r), m[j - 1], l, h, taps, mode, next);
      approximation = next;
    }
  });
}

bool is_float32(const py::array& a) { return py::isinstance<py::array_t<float>>(a); }

void wavedec_lines(const py::array& x, const py::array& lo, const py::array& hi,
                   const std::string& mode, const std::vector<py::array>& outs, int workers) {
  const dwt_mode m = dwt_mode_named(mode);
  if (is_float32(x))
    wavedec_rows<float>(x, lo, hi, m, outs, workers);
  else
    wavedec_rows<double>(x, lo, hi, m, outs, workers);
}

void waverec_lines(const std::vector<py::array>& coeffs, const py::array& lo, const py::array& hi,
                   const std::string& mode, const py::array& y, int workers) {
  const dwt_mode m = dwt_mode_named(mode);
  if (is_float32(y))
    waverec_rows<float>(coeffs, lo, hi, m, y, workers);
  else
    waverec_rows<double>(coeffs, lo, hi, m, y, workers);
}

}  // namespace

void register_dwt_cascade(py::module_& m) {
  m.def("_wavedec_lines", &wavedec_lines, py::arg("x"), py::arg("lo"), py::arg("hi"),
        py::arg("mode"), py::arg("outs"), py::arg("workers"),
        R"doc(Every level of the analysis of the rows of a 2-D float64 or float32 array
``x`` (rows contiguous) into ``outs``: ``[cA_n, cD_n, ..., cD_1]``, 2-D arrays of the dtype
with one row per row of ``x``, as ``_dwt_axis`` level after level gives them. Private:
sigmex.pywt's wavedec is built on it.

>>> import numpy as np, sigmex._sigmex as k
>>> r = np.array([0.5 ** 0.5] * 2)
>>> outs = [np.empty((1, 1)), np.empty((1, 1)), np.empty((1, 2))]
>>> k._wavedec_lines(np.array([[1.0, 3.0, 2.0, 2.0]]), r, r * [-1, 1], 'periodization',
...                  outs, 1)
>>> outs[0]
array([[4.]])
)doc");
  m.def("_waverec_lines", &waverec_lines, py::arg("coeffs"), py::arg("lo"), py::arg("hi"),
        py::arg("mode"), py::arg("y"), py::arg("workers"),
        R"doc(Every level of the synthesis of rows from ``coeffs`` (``[cA_n, cD_n, ...,
cD_1]``, 2-D arrays of one real dtype, rows contiguous; an approximation one longer than its
detail is cut to it) with rec_lo and rec_hi into ``y``, as ``_idwt_axis`` gives them.

>>> import numpy as np, sigmex._sigmex as k
>>> r = np.array([0.5 ** 0.5] * 2)
>>> y = np.empty((1, 2))
>>> k._waverec_lines([np.array([[2 * 2 ** 0.5]]), np.array([[-2 ** 0.5]])], r, r * [1, -1],
...                  'periodization', y, 1)
>>> y
array([[1., 3.]])
)doc");
}

}  // namespace sigmex::python
