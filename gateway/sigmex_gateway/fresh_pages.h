// Large outputs on Linux: ask for huge pages before the first write.
#ifndef SIGMEX_GATEWAY_FRESH_PAGES_H
#define SIGMEX_GATEWAY_FRESH_PAGES_H

#include <cstddef>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace sigmex::gateway {

// A host that zero-fills through calloc hands out untouched pages, and on some machines
// faulting them in 4 KiB at a time costs more than the transform that fills them (about
// 0.5 s per 128 MiB here, against 30 ms with huge pages). The advice is only a hint: memory
// the host already touched, or a system without transparent huge pages, is left as it was.
inline void advise_fresh_pages(double* data, std::size_t count) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::size_t kWorthIt = std::size_t{4} << 20;
  if (data == nullptr || count < kWorthIt / sizeof(double)) return;
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) return;
  const std::uintptr_t mask = static_cast<std::uintptr_t>(page) - 1;
  const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + mask) & ~mask;
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(data + count) & ~mask;
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)count;
#endif
}

}  // namespace sigmex::gateway

#endif
