// The n-D driver: a line kernel applied along one axis of strided arrays, every other index
// an independent line. Where an operand's axis is not contiguous, several lines are gathered
// side by side into a small contiguous buffer (and scattered back), so the kernel always
// sees lines of stride 1 and runs its vector interior. Lines are spread over threads in
// tiles that begin on whole cache lines of the first output where its layout allows, so
// threads do not write into each other's lines; every line is computed the same way whatever
// the thread count, which therefore changes no bit. A kernel that can run on lines side by
// side in place (vectors across lines) is given them so, without a gather.
//
// Where a boundary mode extends a line: in the kernel, at its edges only. The driver hands a
// kernel its line as it lies. A kernel whose outputs near the ends read past them takes those
// samples from core/boundary/boundary.h, the one home of the boundary rules:
// boundary::extend<mode>(line, low, count, buffer) copies x~[low, low + count) of the line,
// its edges extended, into a small buffer of the kernel's own (extended_across does the same
// for lines side by side); the interior is read in place, by the vector loops.
//
// This driver allocates its tile list (one entry per tile) and keeps working memory per thread
// between calls (thread_memory below: its gather buffers and the kernels' scratch), unlike the
// kernels below it.
#ifndef SIGMEX_LINES_H
#define SIGMEX_LINES_H

#include <cstddef>
#include <cstdint>
#include <functional>

namespace sigmex {

enum class element_type { float64, float32 };

// Dimensions an array view may have (NumPy's own limit).
constexpr int kMaxDims = 64;

// An n-D array: element (i_0, ..., i_{ndim-1}) at data + sum_d i_d * strides[d], strides in
// elements (negative and zero allowed for inputs). A null data pointer marks an input that is
// absent: its kernel argument is null.
//
// A line may span two axes of the array it comes from (a table of levels, an image): `fold`
// runs of shape[axis] / fold values each, run r at r * fold_stride, value k of a run at
// k * strides[axis]. The kernel sees the runs one after another; the driver gathers such a
// line unless the runs lie one after another already.
struct array_view {
  void* data = nullptr;
  element_type type = element_type::float64;
  int ndim = 0;
  std::int64_t shape[kMaxDims] = {};
  std::int64_t strides[kMaxDims] = {};
  std::int64_t fold = 1;
  std::int64_t fold_stride = 0;
};

struct line_threads;

// A kernel over one line: `in` holds `inputs` pointers to n_in contiguous values each (null
// for an absent input), `out` holds `outputs` pointers to n_out contiguous values, all of one
// element type. It writes every output value and keeps no state between lines.
struct line_kernel {
  int inputs = 1;
  int outputs = 1;
  void (*f64)(const void* context, const double* const* in, std::int64_t n_in, double* const* out,
              std::int64_t n_out) = nullptr;
  void (*f32)(const void* context, const float* const* in, std::int64_t n_in, float* const* out,
              std::int64_t n_out) = nullptr;
  // Optional, f64 and f32 with working memory: `scratch` is scratch_bytes bytes of this
  // thread's (thread_memory's scratch slot, fetched once for many lines), contents unspecified.
  // Where set, the driver calls these instead of f64 and f32.
  std::size_t scratch_bytes = 0;
  void (*f64_scratch)(const void* context, const double* const* in, std::int64_t n_in,
                      double* const* out, std::int64_t n_out, void* scratch) = nullptr;
  void (*f32_scratch)(const void* context, const float* const* in, std::int64_t n_in,
                      float* const* out, std::int64_t n_out, void* scratch) = nullptr;
  // Optional, the same on `lines` lines side by side, contiguous across lines: value i of
  // line b of an input at in[.][i * in_along + b], of output o at out[o][i * out_along[o] + b].
  // Where every operand is contiguous across lines but not along the axis (and the inputs
  // share one step along it), the driver calls this instead of gathering.
  void (*f64_side_by_side)(const void* context, const double* const* in, std::int64_t in_along,
                           std::int64_t n_in, double* const* out, const std::int64_t* out_along,
                           std::int64_t n_out, std::int64_t lines) = nullptr;
  void (*f32_side_by_side)(const void* context, const float* const* in, std::int64_t in_along,
                           std::int64_t n_in, float* const* out, const std::int64_t* out_along,
                           std::int64_t n_out, std::int64_t lines) = nullptr;
  // Optional, for kernels of one input and one output: the side-by-side form on one block of
  // all its `lines` lines side by side (the axis' neighbours, in_along and out_along apart)
  // with the call's threads, which the kernel shares out itself (the rows of each level of a
  // cascade, say). The driver calls it where the blocks are too few to give each thread blocks
  // or lines side by side of its own; `threads.workers` is then the most the call is worth.
  void (*f64_shared)(const void* context, const double* in, std::int64_t in_along,
                     std::int64_t n_in, double* out, std::int64_t out_along, std::int64_t n_out,
                     std::int64_t lines, const line_threads& threads) = nullptr;
  // The fewest lines side by side worth that form (fewer fill too little of a vector to beat
  // gathering them), and the most it is given at once (0: a page of values across).
  std::int64_t side_by_side_fewest = 1;
  std::int64_t side_by_side_most = 0;
  const void* context = nullptr;
  // One thread's time per value of the larger side of a line (inputs or outputs), in ns.
  double ns_per_value = 1.0;
};

// Working memory each thread keeps between calls, so that a call pays neither an allocation
// nor the page faults of fresh memory nor a zero fill: at least `bytes` bytes, 64-byte
// aligned, contents unspecified (a kernel writes its scratch before it reads it), valid until
// the next request for the same slot on this thread. The driver's gathers use `lines`; a line
// kernel's scratch is `scratch`; `spare` is for a caller's own use. Throws std::bad_alloc.
enum class thread_slot { scratch, lines, spare };
void* thread_memory(thread_slot slot, std::size_t bytes);
// Gives back this thread's memory above the size worth keeping, kThreadMemoryKept bytes a slot
// (the driver does so at the end of each call).
void trim_thread_memory();
constexpr std::size_t kThreadMemoryKept = std::size_t{32} << 20;

// Large memory on Linux: huge pages asked for before the first write. A caller that allocates
// many MiB and fills them at once pays a page fault per 4 KiB otherwise (about 0.5 s per
// 128 MiB, against 30 ms with huge pages). Only a hint: memory already touched, or a system
// without transparent huge pages, is left as it was.
void advise_fresh_pages(void* data, std::size_t bytes);

// How a call gets its threads. `threads_for(ns)` says how many threads a call that one thread
// does in ns nanoseconds is worth; `run(chunks, threads, work)` calls work(c) once for every
// c < chunks on at most `threads` threads. Left empty, a call takes one thread per
// kLineThreadNs of its work up to `workers`, each started for the call.
struct line_threads {
  int workers = 1;
  std::function<int(double ns)> threads_for;
  std::function<void(std::size_t chunks, int threads, const std::function<void(std::size_t)>&)> run;
};

// A column-major matrix, `rows` by `columns`, its columns `stride` elements apart: the lines
// along axis 0 are its columns.
inline array_view column_major(void* data, std::int64_t rows, std::int64_t columns,
                               std::int64_t stride, element_type type = element_type::float64) {
  array_view v;
  v.data = data;
  v.type = type;
  v.ndim = 2;
  v.shape[0] = rows;
  v.shape[1] = columns;
  v.strides[0] = 1;
  v.strides[1] = stride;
  return v;
}

// A thread's share of a call when line_threads leaves the choice to the driver.
constexpr double kLineThreadNs = 50e3;

// Applies `kernel` to every line along `axis`: for each index of the other dimensions, the
// inputs' lines (length in[i].shape[axis], one for all inputs) go in, the outputs' lines
// (out[o].shape[axis], one for all) come out. Every view has the same ndim, the same element
// type and the same shape as the others off the axis. Outputs overlap no input and no other
// output. The threads a call takes, and the lines each is given, follow from the amount of
// work, so that a call too small to share runs on the caller alone as fast as with one
// worker. Rethrows what a kernel threw (the driver's own allocation may throw bad_alloc).
void apply_along_axis(const line_kernel& kernel, const array_view* in, const array_view* out,
                      int axis, const line_threads& threads = {});

}  // namespace sigmex

#endif
