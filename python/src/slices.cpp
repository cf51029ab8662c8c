#include "slices.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace sigmex::python {

Blocks blocks_of(pybind11::array_t<double>& a, int outer_axis, int inner_axis) {
  Blocks b;
  // Inputs may be read-only; the engine writes only through output blocks.
  b.base = const_cast<double*>(a.data());
  const int ndim = static_cast<int>(a.ndim());
  auto stride = [&](int axis) { return static_cast<std::ptrdiff_t>(a.strides(axis)) / 8; };
  b.inner = static_cast<std::ptrdiff_t>(a.shape(inner_axis));
  b.inner_stride = stride(inner_axis);
  if (outer_axis >= 0) {
    b.outer = static_cast<std::ptrdiff_t>(a.shape(outer_axis));
    b.outer_stride = stride(outer_axis);
  }
  // Batch positions in C order over the remaining axes.
  std::vector<std::ptrdiff_t> shape, strides;
  for (int k = 0; k < ndim; ++k) {
    if (k == inner_axis || k == outer_axis) continue;
    shape.push_back(static_cast<std::ptrdiff_t>(a.shape(k)));
    strides.push_back(stride(k));
  }
  std::size_t count = 1;
  for (auto s : shape) count *= static_cast<std::size_t>(s);
  b.offsets.reserve(count);
  std::vector<std::ptrdiff_t> index(shape.size(), 0);
  for (std::size_t i = 0; i < count; ++i) {
    std::ptrdiff_t off = 0;
    for (std::size_t k = 0; k < shape.size(); ++k) off += index[k] * strides[k];
    b.offsets.push_back(off);
    for (std::size_t k = shape.size(); k-- > 0;) {
      if (++index[k] < shape[k]) break;
      index[k] = 0;
    }
  }
  return b;
}

int thread_count(int workers) {
  if (workers >= 1) return workers;
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

void parallel_ranges(std::size_t count, int workers,
                     const std::function<void(std::size_t, std::size_t)>& fn) {
  const std::size_t w = std::max<std::size_t>(1, std::min<std::size_t>(count, workers));
  if (w <= 1) {
    if (count > 0) fn(0, count);
    return;
  }
  std::exception_ptr error;
  std::mutex error_lock;
  auto guarded = [&](std::size_t begin, std::size_t end) {
    try {
      fn(begin, end);
    } catch (...) {
      std::lock_guard<std::mutex> hold(error_lock);
      if (!error) error = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(w - 1);
  for (std::size_t t = 1; t < w; ++t)
    threads.emplace_back(guarded, count * t / w, count * (t + 1) / w);
  guarded(0, count / w);
  for (auto& t : threads) t.join();
  if (error) std::rethrow_exception(error);
}

namespace {

// Strided blocks move in groups: with the slice index innermost, neighbouring slices (the
// columns of a C-ordered matrix, say) share every cache line they are read from or written to.
// Groups of long signals are smaller, so a thread's buffers stay within kGroupValues.
constexpr std::size_t kGroup = 8;
constexpr std::size_t kGroupValues = std::size_t{1} << 20;

void gather(const Blocks& b, const std::ptrdiff_t* offsets, std::size_t count, double* to) {
  const std::size_t values = b.values();
  std::size_t at = 0;
  for (std::ptrdiff_t o = 0; o < b.outer; ++o)
    for (std::ptrdiff_t i = 0; i < b.inner; ++i, ++at) {
      const std::ptrdiff_t step = o * b.outer_stride + i * b.inner_stride;
      for (std::size_t k = 0; k < count; ++k) to[k * values + at] = b.base[offsets[k] + step];
    }
}

void scatter(const double* from, const Blocks& b, const std::ptrdiff_t* offsets, std::size_t count) {
  const std::size_t values = b.values();
  std::size_t at = 0;
  for (std::ptrdiff_t o = 0; o < b.outer; ++o)
    for (std::ptrdiff_t i = 0; i < b.inner; ++i, ++at) {
      const std::ptrdiff_t step = o * b.outer_stride + i * b.inner_stride;
      for (std::size_t k = 0; k < count; ++k) b.base[offsets[k] + step] = from[k * values + at];
    }
}

}  // namespace

bool run_blocks(const SliceOp& op, const Blocks& in, const Blocks& out, int workers) {
  if (in.offsets.size() != out.offsets.size())
    throw std::logic_error("input and output batches differ");
  std::atomic<bool> ok{true};
  const std::size_t in_values = in.values(), out_values = out.values();
  const std::size_t group = std::clamp<std::size_t>(
      kGroupValues / std::max<std::size_t>({in_values, out_values, 1}), 1, kGroup);
  parallel_ranges(in.offsets.size(), workers, [&](std::size_t begin, std::size_t end) {
    std::vector<double> scratch(op.scratch);
    std::vector<double> in_buf(in.contiguous() ? 0 : group * in_values);
    std::vector<double> out_buf(out.contiguous() ? 0 : group * out_values);
    for (std::size_t first = begin; first < end; first += group) {
      const std::size_t count = std::min(group, end - first);
      if (!in.contiguous()) gather(in, &in.offsets[first], count, in_buf.data());
      if (!out.contiguous() && op.partial) std::fill(out_buf.begin(), out_buf.end(), 0.0);
      for (std::size_t k = 0; k < count; ++k) {
        const std::size_t s = first + k;
        const double* src =
            in.contiguous() ? in.base + in.offsets[s] : in_buf.data() + k * in_values;
        double* dst = out.contiguous() ? out.base + out.offsets[s] : out_buf.data() + k * out_values;
        if (!op.run(src, dst, scratch.data())) ok = false;
      }
      if (!out.contiguous()) scatter(out_buf.data(), out, &out.offsets[first], count);
    }
  });
  return ok;
}

}  // namespace sigmex::python
