#include "shared_rows.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "big_arrays.h"
#include "sigmex/wavelets.h"
#include "thread_work.h"

namespace sigmex::python {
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

class Levels {
 public:
  explicit Levels(const line_threads& threads) : threads_(threads) {}

  // The threads worth a level of one thread's `ns` nanoseconds.
  int threads_for(double ns) const {
    const int most = std::max(threads_.workers, 1);
    const int t =
        threads_.threads_for ? threads_.threads_for(ns) : static_cast<int>(ns / kLineThreadNs);
    return std::clamp(t, 1, most);
  }

  template <typename F>
  void run(const RowLevel& level, F rows_of_tile) const {
    constexpr std::ptrdiff_t kStep = 8;
    const std::ptrdiff_t tiles = (level.columns + kSideBySideColumns - 1) / kSideBySideColumns;
    const std::ptrdiff_t steps = (level.rows + kStep - 1) / kStep;
    // Four parts a thread, so that one held up by another process delays the others little.
    const std::ptrdiff_t parts =
        level.threads <= 1 ? 1 : std::min<std::ptrdiff_t>(4 * level.threads, steps);
    const std::function<void(std::size_t)> work = [&](std::size_t chunk) {
      const std::ptrdiff_t part = static_cast<std::ptrdiff_t>(chunk) / tiles;
      const std::ptrdiff_t c = static_cast<std::ptrdiff_t>(chunk) % tiles * kSideBySideColumns;
      const std::ptrdiff_t first = std::min(level.rows, steps * part / parts * kStep);
      const std::ptrdiff_t last = std::min(level.rows, steps * (part + 1) / parts * kStep);
      if (last > first)
        rows_of_tile(
            c, static_cast<int>(std::min<std::ptrdiff_t>(kSideBySideColumns, level.columns - c)),
            first, last);
    };
    const auto chunks = static_cast<std::size_t>(parts * tiles);
    if (level.threads <= 1 || !threads_.run) {
      for (std::size_t c = 0; c < chunks; ++c) work(c);
      return;
    }
    threads_.run(chunks, level.threads, work);
  }

 private:
  const line_threads& threads_;
};

// The levels' rows for one call: more than a thread keeps from the kept blocks that outputs
// use. For 16384 x 1024 they fill 96 MiB, and faulting their pages in afresh on every call
// made it 5% slower on 8 threads (medians of 9.2 against 8.7 ms).
class LevelRows {
 public:
  explicit LevelRows(std::size_t count) {
    if (count * sizeof(double) > kThreadMemoryKept)
      kept_.emplace(count);
    else
      small_ = static_cast<double*>(thread_memory(thread_slot::spare, count * sizeof(double)));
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
                      std::ptrdiff_t post, const double* h, const double* g, int Lh,
                      const Levels& levels, int threads) {
  const std::ptrdiff_t before = (Lh - 1) / 2, after = (Lh - 1) / 2;
  auto level_two = [&](std::ptrdiff_t c, int count, std::ptrdiff_t first, std::ptrdiff_t last) {
    if (last > first)
      periodic_split_rows(a + c, post, coarse + c, post, out + n / 4 * post + c, post, count, n / 2,
                          first, last, h, g, Lh);
  };
  // The rows of the second level each part computes in the first pass.
  auto inner = [&](std::ptrdiff_t first, std::ptrdiff_t last) {
    const std::ptrdiff_t lo = first + before, hi = last - after;
    return lo < hi ? std::make_pair(lo, hi) : std::make_pair(last, last);
  };
  const RowLevel level{n / 4, post, threads};
  levels.run(level, [&](std::ptrdiff_t c, int count, std::ptrdiff_t first, std::ptrdiff_t last) {
    periodic_split_rows(x + c, post, a + c, post, out + n / 2 * post + c, post, count, n, 2 * first,
                        2 * last, h, g, Lh);
    const auto [lo, hi] = inner(first, last);
    level_two(c, count, lo, hi);
  });
  levels.run(level, [&](std::ptrdiff_t c, int count, std::ptrdiff_t first, std::ptrdiff_t last) {
    const auto [lo, hi] = inner(first, last);
    level_two(c, count, first, std::min(lo, last));
    level_two(c, count, std::max(hi, first), last);
  });
}

}  // namespace

void circ_rows_shared(bool split, const double* x, double* out, std::int64_t n, std::int64_t post,
                      int J, int L, const double* h, const double* g, int Lh,
                      const line_threads& threads) {
  const Levels levels(threads);
  const double cost = ns_per_value::side_by_side * static_cast<double>(post);
  const int top = split ? std::max(L, 0) : std::min(std::max(L, 0), J);
  if (top >= J) {
    const RowLevel all{n, post, levels.threads_for(cost * static_cast<double>(n) / 4)};
    levels.run(all, [&](std::ptrdiff_t c, int count, std::ptrdiff_t first, std::ptrdiff_t last) {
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
      first_two_levels(x, a, coarse, out, n, post, h, g, Lh, levels,
                       levels.threads_for(cost * static_cast<double>(n)));
      from = coarse;
      m = n / 4;
    }
    for (; m > (std::ptrdiff_t{1} << top); m /= 2) {
      double* coarse = m / 2 == (std::ptrdiff_t{1} << top) ? out : level_rows(a, b, n, m / 2);
      double* detail = out + m / 2 * post;
      const RowLevel level{m / 2, post, levels.threads_for(cost * static_cast<double>(m))};
      levels.run(level,
                 [&](std::ptrdiff_t c, int count, std::ptrdiff_t first, std::ptrdiff_t last) {
                   periodic_split_rows(from + c, post, coarse + c, post, detail + c, post, count, m,
                                       first, last, h, g, Lh);
                 });
      from = coarse;
    }
    return;
  }
  const double* coarse = x;
  for (std::ptrdiff_t f = std::ptrdiff_t{1} << top; f < n; f *= 2) {
    double* to = 2 * f == n ? out : level_rows(a, b, n, 2 * f);
    const double* detail = x + f * post;
    const RowLevel level{f, post, levels.threads_for(cost * static_cast<double>(2 * f))};
    levels.run(level, [&](std::ptrdiff_t c, int count, std::ptrdiff_t first, std::ptrdiff_t last) {
      auto* rows = static_cast<double*>(thread_memory(
          thread_slot::scratch, 2 * static_cast<std::size_t>(count) * sizeof(double)));
      periodic_join_rows(coarse + c, post, detail + c, post, to + c, post, count, f, first, last, h,
                         g, Lh, rows);
    });
    coarse = to;
  }
}

}  // namespace sigmex::python
