// Threads for `workers=`: one pool for the whole process, started on first use and kept
// between calls, shared by every Python thread that calls in.
#ifndef SIGMEX_PYTHON_POOL_H
#define SIGMEX_PYTHON_POOL_H

#include <cstddef>
#include <functional>

namespace sigmex::python {

// The threads `workers` asks for: itself when positive, else one per core.
int thread_count(int workers);

// The threads worth starting for a call that one thread does in about `ns` nanoseconds: at
// most thread_count(workers), one for every kThreadNs of that work (see thread_work.h), so
// that a call is never slower for more workers.
int threads_for(int workers, double ns);

// Scales kThreadNs, for tests that run small calls on many threads; returns the scale before.
double set_thread_work_scale(double scale);

// Calls fn(chunk) once for every chunk in [0, chunks), on the calling thread and up to
// `workers` - 1 pool threads. Chunks are claimed one at a time, so a core that is busy with
// something else only delays the chunks it took; the caller claims chunks too, so the call
// completes even when every pool thread is busy elsewhere. Rethrows the first exception
// a chunk threw (after every chunk has run).
void parallel_chunks(std::size_t chunks, int workers, const std::function<void(std::size_t)>& fn);

// Calls fn(begin, end) on `workers` threads over consecutive ranges of [0, count), each
// beginning at a multiple of `grain`.
void parallel_ranges(std::size_t count, int workers,
                     const std::function<void(std::size_t, std::size_t)>& fn,
                     std::size_t grain = 1);

// Doubles in a 64-byte cache line: a grain that keeps threads out of each other's lines.
constexpr std::size_t kLineValues = 8;

}  // namespace sigmex::python

#endif
