// apply_along_axis: the lines off the axis are split into tiles (runs of neighbouring lines
// along the innermost other dimension of the first output), tiles into chunks for threads.
// A tile whose operands are not contiguous along the axis is gathered into one buffer, line
// after line, read a few neighbouring values at a time. The thread count is settled before
// the tiles, from the work: a side-by-side kernel gets as many lines a call as the threads
// leave it.
#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <exception>
#include <numeric>
#include <type_traits>
// MinGW-w64's win32 thread model has no std::thread: there the fallback runs on the caller.
#if !defined(__GLIBCXX__) || defined(_GLIBCXX_HAS_GTHREADS)
#define SIGMEX_OWN_THREADS 1
#include <mutex>
#include <thread>
#endif
#include <vector>

#include "sigmex/lines.h"

namespace sigmex {
namespace {

constexpr int kMaxOperands = 2;
constexpr std::int64_t kCacheLine = 64;
// Lines gathered side by side: two cache lines of neighbouring values per read.
constexpr std::int64_t kGatherBytes = 2 * kCacheLine;
// A tile's gather buffer stays within the second-level cache.
constexpr std::int64_t kBufferBytes = 256 * 1024;
// Tiles of contiguous lines hold at least this many values, so that a tile is worth a claim.
constexpr std::int64_t kTileValues = 4096;
// Lines side by side per call of a side-by-side kernel: a page across, so that its rows are
// read as runs long enough for the prefetchers, and its rows for one output (taps of them)
// stay in the second-level cache.
constexpr std::int64_t kSideBytes = 4096;
// Chunks per thread: a thread that comes late still finds work.
constexpr std::size_t kChunksPerThread = 4;
// Lines side by side one thread is given at the least when threads share them: narrower, the
// rows of a level are runs too short for the prefetchers, and threads write into the same
// pages (4096 by 256 along axis 0 on two threads of 128 lines each was slower than one).
constexpr std::int64_t kSideBytesPerThread = 2048;

struct Tile {
  std::int64_t outer;       // index over the outer dimensions
  std::int64_t begin, end;  // lines along the inner dimension
};

struct Plan {
  int ndim = 0, axis = 0;
  int inner = -1;          // the other dimension tiles run along; -1: none longer than 1
  std::vector<int> outer;  // the remaining dimensions longer than 1
  std::int64_t n_in = 0, n_out = 0;
  bool gather_in[kMaxOperands] = {}, gather_out[kMaxOperands] = {};
  bool side_by_side = false;  // the kernel's side-by-side form, in place
  std::int64_t width = 1;     // lines per tile
  std::vector<Tile> tiles;
};

std::int64_t offset_of(const array_view& v, const Plan& p, const Tile& t) {
  std::int64_t offset = 0, rest = t.outer;
  for (auto d = p.outer.rbegin(); d != p.outer.rend(); ++d) {
    offset += (rest % v.shape[*d]) * v.strides[*d];
    rest /= v.shape[*d];
  }
  if (p.inner >= 0) offset += t.begin * v.strides[p.inner];
  return offset;
}

std::int64_t inner_stride(const array_view& v, const Plan& p) {
  return p.inner >= 0 ? v.strides[p.inner] : 0;
}

// Where value j of a line of n values lies from the line's first.
std::int64_t position(const array_view& v, int axis, std::int64_t n, std::int64_t j) {
  if (v.fold <= 1) return j * v.strides[axis];
  const std::int64_t run = n / v.fold;
  return j / run * v.fold_stride + j % run * v.strides[axis];
}

// A line of n values the kernel cannot read where it lies.
bool scattered(const array_view& v, int axis, std::int64_t n) {
  return n > 1 && (v.strides[axis] != 1 || v.fold > 1);
}

// A line whose runs lie one after another is a plain line.
void unfold(array_view& v, int axis) {
  if (v.fold <= 1) return;
  const std::int64_t run = v.shape[axis] / v.fold;
  if (run <= 1 || v.fold_stride == run * v.strides[axis]) {
    if (run <= 1) v.strides[axis] = v.fold_stride;
    v.fold = 1;
  }
}

Plan plan_of(const line_kernel& k, const array_view* in, const array_view* out, int axis,
             int threads) {
  Plan p;
  const array_view& first = out[0];
  p.ndim = first.ndim;
  p.axis = axis;
  p.n_in = in[0].shape[axis];
  p.n_out = first.shape[axis];
  const std::int64_t size = first.type == element_type::float64 ? 8 : 4;
  for (int d = 0; d < p.ndim; ++d) {
    if (d == axis || first.shape[d] < 2) continue;
    if (p.inner < 0 || std::abs(first.strides[d]) < std::abs(first.strides[p.inner])) {
      if (p.inner >= 0) p.outer.push_back(p.inner);
      p.inner = d;
    } else {
      p.outer.push_back(d);
    }
  }
  std::sort(p.outer.begin(), p.outer.end());
  std::int64_t per_line = 0;
  for (int i = 0; i < k.inputs; ++i) {
    p.gather_in[i] = in[i].data != nullptr && scattered(in[i], axis, p.n_in);
    if (p.gather_in[i]) per_line += p.n_in;
  }
  for (int o = 0; o < k.outputs; ++o) {
    p.gather_out[o] = scattered(out[o], axis, p.n_out);
    if (p.gather_out[o]) per_line += p.n_out;
  }
  // Lines per tile, and the count u of neighbouring lines whose first-output values fill
  // whole cache lines: tiles that start on one and hold multiples of u share none.
  const std::int64_t step = p.inner >= 0 ? std::abs(first.strides[p.inner]) * size : 0;
  const std::int64_t unit = step > 0 ? kCacheLine / std::gcd(step, kCacheLine) : 1;
  const bool has_side = first.type == element_type::float64 ? k.f64_side_by_side != nullptr
                                                            : k.f32_side_by_side != nullptr;
  const std::int64_t extent = p.inner >= 0 ? first.shape[p.inner] : 1;
  if (per_line > 0 && has_side && p.inner >= 0 && extent >= k.side_by_side_fewest) {
    p.side_by_side = true;
    std::int64_t along = 0;
    for (int i = 0; i < k.inputs; ++i) {
      if (in[i].data == nullptr) continue;
      p.side_by_side = p.side_by_side && in[i].strides[p.inner] == 1 && in[i].fold <= 1 &&
                       (along == 0 || in[i].strides[axis] == along);
      along = in[i].strides[axis];
    }
    for (int o = 0; o < k.outputs; ++o)
      p.side_by_side = p.side_by_side && out[o].strides[p.inner] == 1 && out[o].fold <= 1;
  }
  if (p.side_by_side) {
    const std::int64_t most = k.side_by_side_most > 0 ? k.side_by_side_most : kSideBytes / size;
    const std::int64_t share = (extent + threads - 1) / threads;
    const std::int64_t least = std::max(kSideBytesPerThread / size, unit);
    p.width = std::min(most, std::max(least, (share + unit - 1) / unit * unit));
  } else if (per_line > 0) {
    p.width = std::clamp<std::int64_t>(kBufferBytes / (per_line * size), 1, kGatherBytes / size);
    if (p.width >= unit) p.width -= p.width % unit;
  } else {
    const std::int64_t lines = std::max<std::int64_t>(
        1, kTileValues / std::max<std::int64_t>(1, std::max(p.n_in, p.n_out)));
    p.width = (lines + unit - 1) / unit * unit;
  }
  // Tiles on whole cache lines keep threads out of each other's lines; one thread needs none,
  // and lines side by side would lose their vectors on a short first tile.
  const bool aligned = threads > 1 && !p.side_by_side && p.width % unit == 0 && unit > 1;
  std::int64_t outers = 1;
  for (int d : p.outer) outers *= first.shape[d];
  for (std::int64_t o = 0; o < outers; ++o) {
    std::int64_t lead = 0;
    if (aligned) {
      const auto base = reinterpret_cast<std::uintptr_t>(first.data) +
                        static_cast<std::uintptr_t>(offset_of(first, p, Tile{o, 0, 0}) * size);
      const std::int64_t s = first.strides[p.inner] * size;
      while (lead < std::min(unit, extent) &&
             (base + static_cast<std::uintptr_t>(lead * s)) % kCacheLine != 0)
        ++lead;
      if (lead == std::min(unit, extent)) lead = 0;
    }
    if (lead > 0) p.tiles.push_back({o, 0, lead});
    for (std::int64_t b = lead; b < extent; b += p.width)
      p.tiles.push_back({o, b, std::min(extent, b + p.width)});
  }
  return p;
}

template <class T>
using Kernel = void (*)(const void*, const T* const*, std::int64_t, T* const*, std::int64_t);

template <class T>
using SideKernel = void (*)(const void*, const T* const*, std::int64_t, std::int64_t, T* const*,
                            const std::int64_t*, std::int64_t, std::int64_t);

// A line kernel with the scratch the driver fetched for it, if it takes any.
template <class T>
struct LineCall {
  Kernel<T> plain;
  void (*with_scratch)(const void*, const T* const*, std::int64_t, T* const*, std::int64_t, void*);
  void* scratch;

  explicit LineCall(const line_kernel& k);
  void operator()(const void* c, const T* const* in, std::int64_t n_in, T* const* out,
                  std::int64_t n_out) const {
    if (with_scratch != nullptr)
      with_scratch(c, in, n_in, out, n_out, scratch);
    else
      plain(c, in, n_in, out, n_out);
  }
};
template <>
LineCall<double>::LineCall(const line_kernel& k)
    : plain(k.f64), with_scratch(k.f64_scratch), scratch(nullptr) {
  if (with_scratch != nullptr && k.scratch_bytes > 0)
    scratch = thread_memory(thread_slot::scratch, k.scratch_bytes);
}
template <>
LineCall<float>::LineCall(const line_kernel& k)
    : plain(k.f32), with_scratch(k.f32_scratch), scratch(nullptr) {
  if (with_scratch != nullptr && k.scratch_bytes > 0)
    scratch = thread_memory(thread_slot::scratch, k.scratch_bytes);
}

template <class T>
SideKernel<T> side_kernel_for(const line_kernel& k);
template <>
SideKernel<double> side_kernel_for<double>(const line_kernel& k) {
  return k.f64_side_by_side;
}
template <>
SideKernel<float> side_kernel_for<float>(const line_kernel& k) {
  return k.f32_side_by_side;
}

// The tiles [from, to) through the kernel's side-by-side form, in place.
template <class T>
void run_side_by_side(const line_kernel& k, const array_view* in, const array_view* out,
                      const Plan& p, std::size_t from, std::size_t to) {
  const SideKernel<T> kernel = side_kernel_for<T>(k);
  std::int64_t in_along = 0, out_along[kMaxOperands] = {};
  for (int i = 0; i < k.inputs; ++i)
    if (in[i].data != nullptr) in_along = in[i].strides[p.axis];
  for (int o = 0; o < k.outputs; ++o) out_along[o] = out[o].strides[p.axis];
  for (std::size_t t = from; t < to; ++t) {
    const Tile& tile = p.tiles[t];
    const T* in_base[kMaxOperands] = {};
    T* out_base[kMaxOperands] = {};
    for (int i = 0; i < k.inputs; ++i)
      if (in[i].data != nullptr)
        in_base[i] = static_cast<const T*>(in[i].data) + offset_of(in[i], p, tile);
    for (int o = 0; o < k.outputs; ++o)
      out_base[o] = static_cast<T*>(out[o].data) + offset_of(out[o], p, tile);
    kernel(k.context, in_base, in_along, p.n_in, out_base, out_along, p.n_out,
           tile.end - tile.begin);
  }
}

// Runs the tiles [from, to) with one buffer.
template <class T>
void run_tiles(const line_kernel& k, const array_view* in, const array_view* out, const Plan& p,
               std::size_t from, std::size_t to) {
  if (p.side_by_side) {
    run_side_by_side<T>(k, in, out, p, from, to);
    return;
  }
  const LineCall<T> kernel(k);
  std::int64_t per_line = 0;
  for (int i = 0; i < k.inputs; ++i) per_line += p.gather_in[i] ? p.n_in : 0;
  for (int o = 0; o < k.outputs; ++o) per_line += p.gather_out[o] ? p.n_out : 0;
  T* const buffer =
      per_line == 0
          ? nullptr
          : static_cast<T*>(thread_memory(
                thread_slot::lines, static_cast<std::size_t>(per_line * p.width) * sizeof(T)));
  for (std::size_t t = from; t < to; ++t) {
    const Tile& tile = p.tiles[t];
    const std::int64_t lines = tile.end - tile.begin;
    const T* in_base[kMaxOperands] = {};
    T* out_base[kMaxOperands] = {};
    T* slot[2 * kMaxOperands] = {};
    T* next = buffer;
    for (int i = 0; i < k.inputs; ++i) {
      if (in[i].data == nullptr) continue;
      in_base[i] = static_cast<const T*>(in[i].data) + offset_of(in[i], p, tile);
      if (!p.gather_in[i]) continue;
      slot[i] = next;
      next += lines * p.n_in;
      const std::int64_t across = inner_stride(in[i], p);
      for (std::int64_t j = 0; j < p.n_in; ++j) {
        const T* from_line = in_base[i] + position(in[i], p.axis, p.n_in, j);
        for (std::int64_t b = 0; b < lines; ++b) slot[i][b * p.n_in + j] = from_line[b * across];
      }
    }
    for (int o = 0; o < k.outputs; ++o) {
      out_base[o] = static_cast<T*>(out[o].data) + offset_of(out[o], p, tile);
      if (!p.gather_out[o]) continue;
      slot[kMaxOperands + o] = next;
      next += lines * p.n_out;
    }
    for (std::int64_t b = 0; b < lines; ++b) {
      const T* line_in[kMaxOperands] = {};
      T* line_out[kMaxOperands] = {};
      for (int i = 0; i < k.inputs; ++i)
        if (in_base[i] != nullptr)
          line_in[i] =
              p.gather_in[i] ? slot[i] + b * p.n_in : in_base[i] + b * inner_stride(in[i], p);
      for (int o = 0; o < k.outputs; ++o)
        line_out[o] = p.gather_out[o] ? slot[kMaxOperands + o] + b * p.n_out
                                      : out_base[o] + b * inner_stride(out[o], p);
      kernel(k.context, line_in, p.n_in, line_out, p.n_out);
    }
    for (int o = 0; o < k.outputs; ++o) {
      if (!p.gather_out[o]) continue;
      const std::int64_t across = inner_stride(out[o], p);
      const T* from_slot = slot[kMaxOperands + o];
      for (std::int64_t j = 0; j < p.n_out; ++j) {
        T* to_line = out_base[o] + position(out[o], p.axis, p.n_out, j);
        for (std::int64_t b = 0; b < lines; ++b) to_line[b * across] = from_slot[b * p.n_out + j];
      }
    }
  }
}

// One std::thread per helper for the call: the fallback when the caller has no pool.
void run_on_own_threads(std::size_t chunks, int threads,
                        const std::function<void(std::size_t)>& work) {
#if !defined(SIGMEX_OWN_THREADS)
  (void)threads;
  for (std::size_t c = 0; c < chunks; ++c) work(c);
#else
  std::atomic<std::size_t> next{0};
  std::mutex lock;
  std::exception_ptr error;
  const auto claim = [&] {
    for (std::size_t c; (c = next.fetch_add(1)) < chunks;) {
      try {
        work(c);
      } catch (...) {
        std::lock_guard<std::mutex> hold(lock);
        if (!error) error = std::current_exception();
      }
    }
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) helpers.emplace_back(claim);
  claim();
  for (auto& h : helpers) h.join();
  if (error) std::rethrow_exception(error);
#endif
}

// Merges the dimensions off the axis that every operand lays out as one (the next one out
// a whole run of the one in), so that tiles run along as long a stretch of memory as there is:
// a 128^3 cube along axis 0 has rows of 128^2 neighbouring lines, not 128 rows of 128.
void merge_dimensions(int count, array_view* views, int axis) {
  for (bool merged = true; merged;) {
    merged = false;
    const array_view& first = views[0];
    int inner = -1;
    for (int d = 0; d < first.ndim; ++d)
      if (d != axis && first.shape[d] > 1 &&
          (inner < 0 || std::abs(first.strides[d]) < std::abs(first.strides[inner])))
        inner = d;
    if (inner < 0) return;
    for (int d = 0; d < first.ndim && !merged; ++d) {
      if (d == axis || d == inner || first.shape[d] < 2) continue;
      bool joins = true;
      for (int v = 0; v < count && joins; ++v)
        joins = views[v].data == nullptr ||
                views[v].strides[d] == views[v].shape[inner] * views[v].strides[inner];
      if (!joins) continue;
      for (int v = 0; v < count; ++v) {
        views[v].shape[inner] *= views[v].shape[d];
        views[v].shape[d] = 1;
      }
      merged = true;
    }
  }
}

// Blocks of lines side by side through the kernel's shared form, one after another, each with
// all `count` threads.
void run_shared(const line_kernel& k, const array_view& in, const array_view& out, const Plan& p,
                std::int64_t blocks, int count, const line_threads& threads) {
  line_threads shared = threads;
  shared.workers = count;
  if (!shared.run) shared.run = run_on_own_threads;
  for (std::int64_t o = 0; o < blocks; ++o) {
    const Tile whole{o, 0, 0};
    k.f64_shared(k.context, static_cast<const double*>(in.data) + offset_of(in, p, whole),
                 in.strides[p.axis], p.n_in,
                 static_cast<double*>(out.data) + offset_of(out, p, whole), out.strides[p.axis],
                 p.n_out, out.shape[p.inner], shared);
  }
}

// One line whose operands lie where the kernel reads them: straight to the kernel.
template <class T>
bool run_alone(const line_kernel& k, const array_view* in, const array_view* out, int axis) {
  const std::int64_t n_in = in[0].shape[axis], n_out = out[0].shape[axis];
  const T* line_in[kMaxOperands] = {};
  T* line_out[kMaxOperands] = {};
  for (int i = 0; i < k.inputs; ++i) {
    if (in[i].data != nullptr && scattered(in[i], axis, n_in)) return false;
    line_in[i] = static_cast<const T*>(in[i].data);
  }
  for (int o = 0; o < k.outputs; ++o) {
    if (scattered(out[o], axis, n_out)) return false;
    line_out[o] = static_cast<T*>(out[o].data);
  }
  const LineCall<T> call(k);
  call(k.context, line_in, n_in, line_out, n_out);
  return true;
}

template <class T>
void apply(const line_kernel& k, const array_view* given_in, const array_view* given_out, int axis,
           const line_threads& threads) {
  // One plain line: no copies of the views.
  std::int64_t lines = 1;
  for (int d = 0; d < given_out[0].ndim; ++d)
    if (d != axis) lines *= given_out[0].shape[d];
  if (lines == 0) return;
  if (lines == 1 && run_alone<T>(k, given_in, given_out, axis)) {
    trim_thread_memory();
    return;
  }
  // Outputs first: the first output decides the tiles.
  array_view views[2 * kMaxOperands];
  for (int o = 0; o < k.outputs; ++o) views[o] = given_out[o];
  for (int i = 0; i < k.inputs; ++i) views[k.outputs + i] = given_in[i];
  for (int v = 0; v < k.outputs + k.inputs; ++v) unfold(views[v], axis);
  const array_view* out = views;
  const array_view* in = views + k.outputs;
  if (lines == 1 && run_alone<T>(k, in, out, axis)) {
    trim_thread_memory();
    return;
  }
  merge_dimensions(k.outputs + k.inputs, views, axis);
  const std::int64_t n_in = in[0].shape[axis], n_out = out[0].shape[axis];
  const double ns = k.ns_per_value * static_cast<double>(lines) *
                    static_cast<double>(std::max(k.inputs * n_in, k.outputs * n_out));
  int count = threads.threads_for
                  ? threads.threads_for(ns)
                  : static_cast<int>(std::min<double>(threads.workers, ns / kLineThreadNs));
  count = std::max(count, 1);
  const Plan p = plan_of(k, in, out, axis, count);
  if (p.tiles.empty()) return;
  if constexpr (std::is_same_v<T, double>) {
    if (count > 1 && p.side_by_side && k.f64_shared != nullptr && k.inputs == 1 && k.outputs == 1 &&
        in[0].data != nullptr) {
      std::int64_t blocks = 1;
      for (int d : p.outer) blocks *= out[0].shape[d];
      if (blocks < static_cast<std::int64_t>(kChunksPerThread) * count) {
        run_shared(k, in[0], out[0], p, blocks, count, threads);
        trim_thread_memory();
        return;
      }
    }
  }
  count = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(count), p.tiles.size()));
  if (count == 1) {
    run_tiles<T>(k, in, out, p, 0, p.tiles.size());
    trim_thread_memory();
    return;
  }
  const std::size_t chunks = std::min(p.tiles.size(), kChunksPerThread * count);
  const std::size_t total = p.tiles.size();
  const std::function<void(std::size_t)> work = [&](std::size_t c) {
    run_tiles<T>(k, in, out, p, c * total / chunks, (c + 1) * total / chunks);
    trim_thread_memory();
  };
  if (threads.run)
    threads.run(chunks, count, work);
  else
    run_on_own_threads(chunks, count, work);
}

}  // namespace

void apply_along_axis(const line_kernel& kernel, const array_view* in, const array_view* out,
                      int axis, const line_threads& threads) {
  assert(kernel.inputs >= 1 && kernel.inputs <= kMaxOperands);
  assert(kernel.outputs >= 1 && kernel.outputs <= kMaxOperands);
  assert(axis >= 0 && axis < out[0].ndim);
  if (out[0].type == element_type::float64)
    apply<double>(kernel, in, out, axis, threads);
  else
    apply<float>(kernel, in, out, axis, threads);
}

}  // namespace sigmex
