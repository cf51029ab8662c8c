#include "slices.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "pool.h"
#include "thread_buffers.h"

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

namespace {

// Strided slices move in groups through a buffer, where each is contiguous for its kernel.
// Neighbouring slices (the columns of a C-ordered matrix, say) share the cache lines they
// are read from or written to. In the buffer, slice k starts at k * pitch: the slice's
// length rounded up to whole cache lines, plus one line, so that the group's runs do not
// all fall into the same cache sets (as runs of a power-of-two length would). Groups of
// long signals are smaller, so a thread's buffers stay within kGroupValues.
constexpr std::size_t kGroup = 32;
constexpr std::size_t kGroupValues = std::size_t{1} << 20;
constexpr std::size_t kLine = 64 / sizeof(double);
// Contiguous slices are claimed by the threads in runs of about this many values.
constexpr std::size_t kChunkValues = std::size_t{1} << 16;

std::size_t pitch_of(std::size_t values) { return (values + kLine - 1) / kLine * kLine + kLine; }

// Both walk a tile of kTile positions of every slice in the group before the next tile:
// the tile's lines of the array are read (or written) once for the whole group, and each
// slice's run in the buffer is contiguous.
constexpr std::ptrdiff_t kTile = 16;

void gather(const Blocks& b, const std::ptrdiff_t* offsets, std::size_t count, double* to,
            std::size_t pitch) {
  for (std::ptrdiff_t o = 0; o < b.outer; ++o)
    for (std::ptrdiff_t i0 = 0; i0 < b.inner; i0 += kTile) {
      const std::ptrdiff_t end = std::min(i0 + kTile, b.inner);
      for (std::size_t k = 0; k < count; ++k) {
        const double* from = b.base + offsets[k] + o * b.outer_stride;
        double* run = to + k * pitch + o * b.inner;
        for (std::ptrdiff_t i = i0; i < end; ++i) run[i] = from[i * b.inner_stride];
      }
    }
}

void scatter(const double* from, std::size_t pitch, const Blocks& b, const std::ptrdiff_t* offsets,
             std::size_t count) {
  for (std::ptrdiff_t o = 0; o < b.outer; ++o)
    for (std::ptrdiff_t i0 = 0; i0 < b.inner; i0 += kTile) {
      const std::ptrdiff_t end = std::min(i0 + kTile, b.inner);
      for (std::size_t k = 0; k < count; ++k) {
        double* to = b.base + offsets[k] + o * b.outer_stride;
        const double* run = from + k * pitch + o * b.inner;
        for (std::ptrdiff_t i = i0; i < end; ++i) to[i * b.inner_stride] = run[i];
      }
    }
}

}  // namespace

bool run_blocks(const SliceOp& op, const Blocks& in, const Blocks& out, int workers) {
  if (in.offsets.size() != out.offsets.size())
    throw std::logic_error("input and output batches differ");
  const std::size_t blocks = in.offsets.size();
  const std::size_t in_values = in.values(), out_values = out.values();
  const std::size_t largest = std::max<std::size_t>({in_values, out_values, 1});
  const bool strided = !in.contiguous() || !out.contiguous();
  const std::size_t in_pitch = pitch_of(in_values), out_pitch = pitch_of(out_values);
  const int threads = threads_for(
      workers, static_cast<double>(blocks) * static_cast<double>(largest) * op.ns_per_value);
  // With several threads, at least four chunks each, so that they finish together.
  const std::size_t share =
      threads > 1 ? std::max<std::size_t>(1, blocks / (4 * static_cast<std::size_t>(threads)))
                  : blocks;
  std::size_t per_chunk =
      std::min(share, strided ? std::clamp<std::size_t>(kGroupValues / largest, 1, kGroup)
                              : std::max<std::size_t>(1, kChunkValues / largest));
  // Strided outputs are mostly batches side by side (the columns of a matrix): groups of whole
  // cache lines of them, so that no two threads write into one line.
  if (threads > 1 && !out.contiguous()) per_chunk = (per_chunk + kLine - 1) / kLine * kLine;
  const std::size_t chunks = (blocks + per_chunk - 1) / per_chunk;
  std::atomic<bool> ok{true};
  parallel_chunks(chunks, threads, [&](std::size_t chunk) {
    const std::size_t first = chunk * per_chunk;
    const std::size_t count = std::min(per_chunk, blocks - first);
    double* scratch = op.scratch ? thread_buffer(Buffer::scratch, op.scratch) : nullptr;
    double* in_buf = in.contiguous() ? nullptr : thread_buffer(Buffer::input, count * in_pitch);
    double* out_buf = out.contiguous() ? nullptr : thread_buffer(Buffer::output, count * out_pitch);
    if (in_buf) gather(in, &in.offsets[first], count, in_buf, in_pitch);
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t s = first + k;
      const double* src = in_buf ? in_buf + k * in_pitch : in.base + in.offsets[s];
      double* dst = out_buf ? out_buf + k * out_pitch : out.base + out.offsets[s];
      if (op.partial) std::fill_n(dst, out_values, 0.0);
      if (!op.run(src, dst, scratch)) ok = false;
    }
    if (out_buf) scatter(out_buf, out_pitch, out, &out.offsets[first], count);
    trim_thread_buffers();
  });
  return ok;
}

}  // namespace sigmex::python
