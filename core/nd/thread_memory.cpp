// thread_memory: three blocks per thread, grown on demand, given back above the size worth
// keeping; advise_fresh_pages.
#include <cstdint>
#include <memory>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "sigmex/lines.h"

namespace sigmex {
namespace {

constexpr std::align_val_t kAlign{64};

struct Release {
  void operator()(void* p) const { ::operator delete(p, kAlign); }
};

struct Held {
  std::unique_ptr<void, Release> data;
  std::size_t bytes = 0;
};

thread_local Held held[3];

}  // namespace

// The pointer holds until this thread asks the same slot for more bytes than it has, or trims a
// block above kThreadMemoryKept. Growing does not carry the old contents over.
void* thread_memory(thread_slot slot, std::size_t bytes) {
  Held& h = held[static_cast<int>(slot)];
  if (bytes > h.bytes || !h.data) {
    // The old block goes before the new one is requested, so the two never coexist; with bytes
    // zeroed too, a throwing new leaves the slot empty and the next call allocates afresh.
    h.data.reset();
    h.bytes = 0;
    const std::size_t n = bytes == 0 ? 1 : bytes;
    h.data.reset(::operator new(n, kAlign));
    h.bytes = n;
    advise_fresh_pages(h.data.get(), n);
  }
  return h.data.get();
}

void trim_thread_memory() {
  for (Held& h : held)
    if (h.bytes > kThreadMemoryKept) {
      h.data.reset();
      h.bytes = 0;
    }
}

void advise_fresh_pages(void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::size_t kWorthIt = std::size_t{4} << 20;
  if (data == nullptr || bytes < kWorthIt) return;
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) return;
  const std::uintptr_t mask = static_cast<std::uintptr_t>(page) - 1;
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  // The start rounds up and the end down, so only whole pages are advised: with 4096-byte pages,
  // start 4160 gives begin 8192.
  const std::uintptr_t begin = (start + mask) & ~mask;
  const std::uintptr_t end = (start + bytes) & ~mask;
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

}  // namespace sigmex
