// A hint for large outputs that a kernel is about to write from end to end.
#ifndef SIGMEX_GATEWAY_PAGES_H
#define SIGMEX_GATEWAY_PAGES_H

#include <cstddef>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace sigmex::gateway {

// A host may hand out a large zero-filled array as untouched pages, each faulted in on its
// first write; at 4 KiB a page that costs more than the transform itself for a table of tens
// of megabytes. Asking for huge pages over the whole 2 MiB blocks inside the array cuts the
// number of faults 512-fold. Only a hint: the values and the array are unchanged, and where
// the system lacks it nothing happens.
inline void prefer_huge_pages(double* data, std::int64_t count) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kHuge = std::uintptr_t{1} << 21;
  const auto bytes = static_cast<std::uintptr_t>(count) * sizeof(double);
  if (data == nullptr || bytes < 4 * kHuge) return;
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t begin = (start + kHuge - 1) & ~(kHuge - 1);
  const std::uintptr_t end = (start + bytes) & ~(kHuge - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)count;
#endif
}

}  // namespace sigmex::gateway

#endif
