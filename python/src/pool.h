// Threads for `workers=`: one pool for the whole process, started on first use and kept
// between calls, shared by every Python thread that calls in.
#ifndef SIGMEX_PYTHON_POOL_H
#define SIGMEX_PYTHON_POOL_H

#include <cstddef>
#include <functional>

namespace sigmex::python {

// The threads `workers` asks for: itself when positive, else one per core.
int thread_count(int workers);

// Calls fn(chunk) once for every chunk in [0, chunks), on the calling thread and up to
// `workers` - 1 pool threads. Chunks are claimed one at a time, so a core that is busy with
// something else only delays the chunks it took; the caller claims chunks too, so the call
// completes even when every pool thread is busy elsewhere. Rethrows the first exception
// a chunk threw (after every chunk has run).
void parallel_chunks(std::size_t chunks, int workers, const std::function<void(std::size_t)>& fn);

// Calls fn(begin, end) on `workers` threads over consecutive ranges of [0, count).
void parallel_ranges(std::size_t count, int workers,
                     const std::function<void(std::size_t, std::size_t)>& fn);

}  // namespace sigmex::python

#endif
