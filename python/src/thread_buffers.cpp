/*
 * Keeps three buffers per thread, indexed by Buffer; a request that fits returns the memory
 * already held, a larger one replaces it, and trimming frees those above the kept size.
 */
#include "thread_buffers.h"

#include <memory>
#include <new>

#include "sigmex_gateway/fresh_pages.h"

namespace sigmex::python {
namespace {

constexpr std::align_val_t kAlign{64};

struct Release {
  void operator()(double* p) const { ::operator delete(p, kAlign); }
};

struct Held {
  std::unique_ptr<double, Release> data;
  std::size_t count = 0;
};

thread_local Held held[3];

}  // namespace

double* thread_buffer(Buffer which, std::size_t count) {
  Held& h = held[static_cast<int>(which)];
  if (count > h.count || !h.data) {
    // Frees the old block before asking for the larger one; if new throws, the slot is left empty.
    h.data.reset();
    h.count = 0;
    const std::size_t n = count == 0 ? 1 : count;
    h.data.reset(static_cast<double*>(::operator new(n * sizeof(double), kAlign)));
    h.count = n;
    gateway::advise_fresh_pages(h.data.get(), n);
  }
  return h.data.get();
}

void trim_thread_buffers() {
  for (Held& h : held)
    if (h.count > kThreadBufferKept) {
      h.data.reset();
      h.count = 0;
    }
}

}  // namespace sigmex::python
