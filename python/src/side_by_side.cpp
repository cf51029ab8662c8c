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
  const bool images = name == "circ_split_2d" || name == "circ_join_2d";
  if (!images && name != "circ_split" && name != "circ_join") return std::nullopt;
  if (out_axes != in_axes || !(x.flags() & pybind11::array::c_style) ||
      !(out.flags() & pybind11::array::c_style) || out.size() != x.size() ||
      filters.at(0).size() > static_cast<std::size_t>(kSideBySideTaps))
    return std::nullopt;
  const int last = static_cast<int>(x.ndim()) - 1;
  if (images) {
    // Images stored by rows: rows on the second last axis, columns on the last.
    if (in_axes.first != last || in_axes.second != last - 1) return std::nullopt;
    SideBySide s{1, 1, static_cast<int>(x.shape(last))};
    for (int k = 0; k < last - 1; ++k) s.pre *= static_cast<std::ptrdiff_t>(x.shape(k));
    return s;
  }
  const int axis = in_axes.second;
  if (in_axes.first >= 0 || axis >= last) return std::nullopt;
  SideBySide s{1, 1, static_cast<int>(x.shape(axis))};
  for (int k = 0; k < axis; ++k) s.pre *= static_cast<std::ptrdiff_t>(x.shape(k));
  for (int k = axis + 1; k < x.ndim(); ++k) s.post *= static_cast<std::ptrdiff_t>(x.shape(k));
  if (s.post < kFewestSignals) return std::nullopt;
  return s;
}

void run_side_by_side(const std::string& name, const SideBySide& layout, const double* x,
                      double* out, const std::vector<int>& params, const std::vector<double>& h,
                      int workers) {
  const int J = params.at(0), L = params.at(1), Lh = static_cast<int>(h.size()), n = layout.n;
  std::vector<double> g(h.size());
  mirror_filter(h.data(), g.data(), Lh);
  if (name == "circ_split_2d" || name == "circ_join_2d") {
    const std::ptrdiff_t area = static_cast<std::ptrdiff_t>(n) * n;
    parallel_chunks(static_cast<std::size_t>(layout.pre), workers, [&](std::size_t image) {
      double* s = thread_buffer(Buffer::scratch,
                                static_cast<std::size_t>(periodic_2d_by_rows_scratch_size(n)));
      double* a = out + static_cast<std::ptrdiff_t>(image) * area;
      std::copy_n(x + static_cast<std::ptrdiff_t>(image) * area, area, a);
      if (name == "circ_split_2d")
        periodic_analysis_2d_by_rows(a, n, J, L, h.data(), g.data(), Lh, s);
      else
        periodic_synthesis_2d_by_rows(a, n, J, L, h.data(), g.data(), Lh, s);
      trim_thread_buffers();
    });
    return;
  }
  const bool split = name == "circ_split";
  // Whole rows stream best; several threads share the columns when the blocks are too few
  // to share out.
  std::ptrdiff_t columns = layout.post;
  if (workers > 1 && layout.pre < 4 * workers)
    columns = ((layout.post + workers - 1) / workers + 7) / 8 * 8;
  columns = std::min<std::ptrdiff_t>(columns, kSideBySideColumns);
  const std::ptrdiff_t tiles = (layout.post + columns - 1) / columns;
  const std::ptrdiff_t block = static_cast<std::ptrdiff_t>(n) * layout.post;
  // Threads that share the rows of a block write their results to private copies of their
  // columns and copy them out once at the end. Writing their parts of the same rows level
  // after level, two threads each took about twice as long per tile as one thread alone
  // (4096 x 256 along axis 0, two tiles of 128 columns: 1.6-2.0 ms each at once against
  // 0.9-1.0 ms one after the other), as if each core kept fetching lines of the other's part.
  const bool private_tiles = workers > 1 && tiles > 1;
  parallel_chunks(static_cast<std::size_t>(layout.pre * tiles), workers, [&](std::size_t chunk) {
    const std::ptrdiff_t b = static_cast<std::ptrdiff_t>(chunk) / tiles;
    const std::ptrdiff_t c = static_cast<std::ptrdiff_t>(chunk) % tiles * columns;
    const int count = static_cast<int>(std::min(columns, layout.post - c));
    double* s = thread_buffer(
        Buffer::scratch, static_cast<std::size_t>(periodic_side_by_side_scratch_size(n, count)));
    const double* from = x + b * block + c;
    double* to = out + b * block + c;
    double* result = to;
    std::ptrdiff_t result_stride = layout.post;
    if (private_tiles) {
      result = thread_buffer(Buffer::output, static_cast<std::size_t>(n) * count);
      result_stride = count;
    }
    if (split)
      periodic_analysis_side_by_side(from, layout.post, result, result_stride, count, n, J, L,
                                     h.data(), g.data(), Lh, s);
    else
      periodic_synthesis_side_by_side(from, layout.post, result, result_stride, count, J, L,
                                      h.data(), g.data(), Lh, s);
    if (private_tiles)
      for (std::ptrdiff_t r = 0; r < n; ++r)
        std::copy_n(result + r * count, count, to + r * layout.post);
    trim_thread_buffers();
  });
}

}  // namespace sigmex::python
