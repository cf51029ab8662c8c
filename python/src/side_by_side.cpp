#include "side_by_side.h"

#include <algorithm>

#include "big_arrays.h"
#include "pool.h"
#include "sigmex/filters.h"
#include "sigmex/wavelets.h"
#include "thread_buffers.h"
#include "thread_work.h"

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

namespace {

// A level of a cascade on one block, shared by rows: each thread writes whole rows of its
// own, a contiguous range of them (in steps of 8 rows, so that on a 64-byte aligned array no
// two threads write into one cache line), the columns in tiles of at most
// kSideBySideColumns. Threads that split the rows' columns instead wrote into the same 4 KiB
// pages: 4096 x 256 along axis 0 on two cores, each thread's half of the columns took 1.15-1.3
// ms against 0.55-0.65 ms when the halves were separate arrays, the prefetchers of each core
// fetching the other's lines across the page.
struct RowLevel {
  std::ptrdiff_t rows = 0;     // rows of each half of the level's output
  std::ptrdiff_t columns = 0;  // of the block
  int threads = 1;
};

template <typename F>
void run_level(const RowLevel& level, F rows_of_tile) {
  constexpr std::ptrdiff_t kStep = 8;
  const std::ptrdiff_t tiles = (level.columns + kSideBySideColumns - 1) / kSideBySideColumns;
  const std::ptrdiff_t steps = (level.rows + kStep - 1) / kStep;
  // Four parts a thread, so that one held up by another process delays the others little.
  const std::ptrdiff_t parts =
      level.threads <= 1 ? 1 : std::min<std::ptrdiff_t>(4 * level.threads, steps);
  parallel_chunks(static_cast<std::size_t>(parts * tiles), level.threads, [&](std::size_t chunk) {
    const std::ptrdiff_t part = static_cast<std::ptrdiff_t>(chunk) / tiles;
    const std::ptrdiff_t c = static_cast<std::ptrdiff_t>(chunk) % tiles * kSideBySideColumns;
    const std::ptrdiff_t first = std::min(level.rows, steps * part / parts * kStep);
    const std::ptrdiff_t last = std::min(level.rows, steps * (part + 1) / parts * kStep);
    if (last > first)
      rows_of_tile(
          c, static_cast<int>(std::min<std::ptrdiff_t>(kSideBySideColumns, level.columns - c)),
          first, last);
  });
}

// The levels' rows for one call: more than a thread keeps from the kept blocks that outputs
// use. For 16384 x 1024 they fill 96 MiB, and faulting their pages in afresh on every call
// made it 5% slower on 8 threads (medians of 9.2 against 8.7 ms).
class LevelRows {
 public:
  explicit LevelRows(std::size_t count) {
    if (count > kThreadBufferKept)
      kept_.emplace(count);
    else
      small_ = thread_buffer(Buffer::output, count);
  }
  double* data() const { return kept_ ? kept_->data() : small_; }

 private:
  std::optional<KeptScratch> kept_;
  double* small_ = nullptr;
};

// The levels' intermediate rows, m = n / 2^k of them for k >= 1, in two buffers taken in turn:
// k odd in `a` (n / 2 rows), k even in `b` (n / 4 rows).
double* level_rows(double* a, double* b, std::ptrdiff_t n, std::ptrdiff_t m) {
  int k = 0;
  while ((n >> k) > m) ++k;
  return k % 2 == 1 ? a : b;
}

// The split's first two levels in one pass over the rows: each part of the second level's rows
// first computes the first level's rows it stands on, then the second level's rows whose taps
// stay within them, while those are still in its caches; the few at the edges of the parts
// follow once every part has its first level. For 16384 x 1024 on 8 threads the first level's
// coarse rows fill 64 MiB, read back from memory when the second level waits for the end of
// the first: medians of 10.2 against 9.2 ms in alternating runs on a loaded machine. From the n
// rows at x: the first level's coarse rows to a, its detail rows to out's second half, the second
// level's coarse rows to `coarse` and its detail rows to out's second quarter.
void first_two_levels(const double* x, double* a, double* coarse, double* out, std::ptrdiff_t n,
                      std::ptrdiff_t post, const std::vector<double>& h,
                      const std::vector<double>& g, int threads) {
  const int Lh = static_cast<int>(h.size());
  const std::ptrdiff_t before = (Lh - 1) / 2, after = (Lh - 1) / 2;
  auto level_two = [&](std::ptrdiff_t c, int count, std::ptrdiff_t first, std::ptrdiff_t last) {
    if (last > first)
      periodic_split_rows(a + c, post, coarse + c, post, out + n / 4 * post + c, post, count, n / 2,
                          first, last, h.data(), g.data(), Lh);
  };
  // The rows of the second level each part computes in the first pass.
  auto inner = [&](std::ptrdiff_t first, std::ptrdiff_t last) {
    const std::ptrdiff_t lo = first + before, hi = last - after;
    return lo < hi ? std::make_pair(lo, hi) : std::make_pair(last, last);
  };
  const RowLevel level{n / 4, post, threads};
  run_level(level, [&](std::ptrdiff_t c, int count, std::ptrdiff_t first, std::ptrdiff_t last) {
    periodic_split_rows(x + c, post, a + c, post, out + n / 2 * post + c, post, count, n, 2 * first,
                        2 * last, h.data(), g.data(), Lh);
    const auto [lo, hi] = inner(first, last);
    level_two(c, count, lo, hi);
  });
  run_level(level, [&](std::ptrdiff_t c, int count, std::ptrdiff_t first, std::ptrdiff_t last) {
    const auto [lo, hi] = inner(first, last);
    level_two(c, count, first, std::min(lo, last));
    level_two(c, count, std::max(hi, first), last);
  });
}

// One block of circ_split or circ_join, n rows of `post` signals, on `workers` threads by rows.
void block_by_rows(bool split, const double* x, double* out, std::ptrdiff_t n, std::ptrdiff_t post,
                   int J, int L, const std::vector<double>& h, const std::vector<double>& g,
                   int workers) {
  const int Lh = static_cast<int>(h.size());
  const double cost = ns_per_value::side_by_side * static_cast<double>(post);
  const int top = split ? std::max(L, 0) : std::min(std::max(L, 0), J);
  if (top >= J) {
    const RowLevel all{n, post, threads_for(workers, cost * static_cast<double>(n) / 4)};
    run_level(all, [&](std::ptrdiff_t c, int count, std::ptrdiff_t first, std::ptrdiff_t last) {
      for (std::ptrdiff_t r = first; r < last; ++r)
        std::copy_n(x + r * post + c, count, out + r * post + c);
    });
    return;
  }
  const std::ptrdiff_t half = n / 2, quarter = n / 4;
  LevelRows held(static_cast<std::size_t>((half + quarter) * post));
  double* a = held.data();
  double* b = a + half * post;
  if (split) {
    const double* from = x;
    std::ptrdiff_t m = n;
    if (n / 2 > (std::ptrdiff_t{1} << top)) {
      double* coarse = n / 4 == (std::ptrdiff_t{1} << top) ? out : b;
      first_two_levels(x, a, coarse, out, n, post, h, g,
                       threads_for(workers, cost * static_cast<double>(n)));
      from = coarse;
      m = n / 4;
    }
    for (; m > (std::ptrdiff_t{1} << top); m /= 2) {
      double* coarse = m / 2 == (std::ptrdiff_t{1} << top) ? out : level_rows(a, b, n, m / 2);
      double* detail = out + m / 2 * post;
      const RowLevel level{m / 2, post, threads_for(workers, cost * static_cast<double>(m))};
      run_level(level, [&](std::ptrdiff_t c, int count, std::ptrdiff_t first, std::ptrdiff_t last) {
        periodic_split_rows(from + c, post, coarse + c, post, detail + c, post, count, m, first,
                            last, h.data(), g.data(), Lh);
      });
      from = coarse;
    }
    return;
  }
  const double* coarse = x;
  for (std::ptrdiff_t f = std::ptrdiff_t{1} << top; f < n; f *= 2) {
    double* to = 2 * f == n ? out : level_rows(a, b, n, 2 * f);
    const double* detail = x + f * post;
    const RowLevel level{f, post, threads_for(workers, cost * static_cast<double>(2 * f))};
    run_level(level, [&](std::ptrdiff_t c, int count, std::ptrdiff_t first, std::ptrdiff_t last) {
      double* rows = thread_buffer(Buffer::scratch, 2 * static_cast<std::size_t>(count));
      periodic_join_rows(coarse + c, post, detail + c, post, to + c, post, count, f, first, last,
                         h.data(), g.data(), Lh, rows);
    });
    coarse = to;
  }
}

}  // namespace

void run_side_by_side(const std::string& name, const SideBySide& layout, const double* x,
                      double* out, const std::vector<int>& params, const std::vector<double>& h,
                      int workers) {
  const int J = params.at(0), L = params.at(1), Lh = static_cast<int>(h.size()), n = layout.n;
  std::vector<double> g(h.size());
  mirror_filter(h.data(), g.data(), Lh);
  const double blocks = static_cast<double>(layout.pre);
  if (name == "circ_split_2d" || name == "circ_join_2d") {
    const std::ptrdiff_t area = static_cast<std::ptrdiff_t>(n) * n;
    const int threads =
        threads_for(workers, blocks * static_cast<double>(area) * ns_per_value::wavelet);
    parallel_chunks(static_cast<std::size_t>(layout.pre), threads, [&](std::size_t image) {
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
  const std::ptrdiff_t block = static_cast<std::ptrdiff_t>(n) * layout.post;
  const int threads =
      threads_for(workers, blocks * static_cast<double>(block) * ns_per_value::side_by_side);
  // Blocks enough for every thread to have several: each block whole on one thread.
  // Fewer: the threads share each block by rows.
  if (threads > 1 && layout.pre < 4 * threads) {
    for (std::ptrdiff_t b = 0; b < layout.pre; ++b)
      block_by_rows(split, x + b * block, out + b * block, n, layout.post, J, L, h, g, threads);
    trim_thread_buffers();
    return;
  }
  parallel_chunks(static_cast<std::size_t>(layout.pre), threads, [&](std::size_t chunk) {
    const std::ptrdiff_t b = static_cast<std::ptrdiff_t>(chunk);
    const int count = static_cast<int>(layout.post);
    double* s = thread_buffer(
        Buffer::scratch, static_cast<std::size_t>(periodic_side_by_side_scratch_size(n, count)));
    if (split)
      periodic_analysis_side_by_side(x + b * block, layout.post, out + b * block, layout.post,
                                     count, n, J, L, h.data(), g.data(), Lh, s);
    else
      periodic_synthesis_side_by_side(x + b * block, layout.post, out + b * block, layout.post,
                                      count, J, L, h.data(), g.data(), Lh, s);
    trim_thread_buffers();
  });
}

}  // namespace sigmex::python
