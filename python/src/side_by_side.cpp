#include "side_by_side.h"

#include <algorithm>

#include "pool.h"
#include "sigmex/filters.h"
#include "sigmex/wavelets.h"
#include "thread_buffers.h"

namespace sigmex::python {

namespace {
// Fewer signals side by side than this fill too little of a vector to beat gathering them.
constexpr std::ptrdiff_t kFewestSignals = 8;
}  // namespace

std::optional<SideBySide> side_by_side_layout(const std::string& name, pybind11::array_t<double>& x,
                                              pybind11::array_t<double>& out,
                                              std::pair<int, int> in_axes,
                                              std::pair<int, int> out_axes,
                                              const std::vector<std::vector<double>>& filters) {
  if (name != "circ_split" && name != "circ_join") return std::nullopt;
  const int axis = in_axes.second;
  if (in_axes.first >= 0 || out_axes != in_axes || axis + 1 >= x.ndim()) return std::nullopt;
  if (!(x.flags() & pybind11::array::c_style) || !(out.flags() & pybind11::array::c_style))
    return std::nullopt;
  if (filters.at(0).size() > static_cast<std::size_t>(kSideBySideTaps)) return std::nullopt;
  SideBySide s{1, 1, static_cast<int>(x.shape(axis))};
  for (int k = 0; k < axis; ++k) s.pre *= static_cast<std::ptrdiff_t>(x.shape(k));
  for (int k = axis + 1; k < x.ndim(); ++k) s.post *= static_cast<std::ptrdiff_t>(x.shape(k));
  if (s.post < kFewestSignals || out.size() != x.size()) return std::nullopt;
  return s;
}

void run_side_by_side(const std::string& name, const SideBySide& layout, const double* x,
                      double* out, const std::vector<int>& params, const std::vector<double>& h,
                      int workers) {
  const int J = params.at(0), L = params.at(1), Lh = static_cast<int>(h.size()), n = layout.n;
  std::vector<double> g(h.size());
  mirror_filter(h.data(), g.data(), Lh);
  const bool split = name == "circ_split";
  // Whole rows stream best; several threads share the columns when the blocks are too few
  // to share out.
  std::ptrdiff_t columns = layout.post;
  if (workers > 1 && layout.pre < 4 * workers)
    columns = ((layout.post + workers - 1) / workers + 7) / 8 * 8;
  columns = std::min<std::ptrdiff_t>(columns, kSideBySideColumns);
  const std::ptrdiff_t tiles = (layout.post + columns - 1) / columns;
  const std::ptrdiff_t block = static_cast<std::ptrdiff_t>(n) * layout.post;
  parallel_chunks(static_cast<std::size_t>(layout.pre * tiles), workers, [&](std::size_t chunk) {
    const std::ptrdiff_t b = static_cast<std::ptrdiff_t>(chunk) / tiles;
    const std::ptrdiff_t c = static_cast<std::ptrdiff_t>(chunk) % tiles * columns;
    const int count = static_cast<int>(std::min(columns, layout.post - c));
    double* s = thread_buffer(Buffer::scratch,
                              static_cast<std::size_t>(periodic_side_by_side_scratch_size(n, count)));
    const double* from = x + b * block + c;
    double* to = out + b * block + c;
    if (split)
      periodic_analysis_side_by_side(from, to, layout.post, count, n, J, L, h.data(), g.data(), Lh, s);
    else
      periodic_synthesis_side_by_side(from, to, layout.post, count, J, L, h.data(), g.data(), Lh, s);
    trim_thread_buffers();
  });
}

}  // namespace sigmex::python
