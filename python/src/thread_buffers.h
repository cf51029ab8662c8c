// Working memory that each thread keeps between calls, so a call pays neither an
// allocation nor the page faults of fresh memory nor a zero fill. The kernels write their
// scratch before they read it, and gathered slices are written in full, so the contents
// left by an earlier call never reach a result.
#ifndef SIGMEX_PYTHON_THREAD_BUFFERS_H
#define SIGMEX_PYTHON_THREAD_BUFFERS_H

#include <cstddef>

namespace sigmex::python {

enum class Buffer { scratch, input, output };

// At least `count` doubles of this thread's buffer, 64-byte aligned, contents unspecified.
// Valid until the next call for the same buffer on this thread.
double* thread_buffer(Buffer which, std::size_t count);

// Gives back this thread's buffers above the size worth keeping.
void trim_thread_buffers();

// The size worth keeping, in doubles.
constexpr std::size_t kThreadBufferKept = std::size_t{4} << 20;  // 32 MiB

}  // namespace sigmex::python

#endif
