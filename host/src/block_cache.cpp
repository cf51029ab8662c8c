// Zero-filled blocks of a page and more, kept between calls as a real host's allocator keeps
// them.
//
// Handing every output fresh pages from the system makes each call pay for the system's
// page clearing (and, on a virtual machine, for backing pages the guest has not touched
// lately): on this project's machines that cost 3 to 10 times what the transform itself
// takes on 4096 by 4096 fields. A block that one call freed and the next call asks for
// again is cleared with memset instead, in place, at the speed of a plain write.
//
// The cache never raises the memory a call needs by more than a few small blocks: a
// request for a large block it cannot serve first releases everything it holds, and what a
// call left unused is released when the next call ends. Under the address sanitizer, or when
// SIGMEX_HOST_NO_REUSE is set, or under valgrind, every block goes straight back to the system so
// use-after-free and leak checks see each one. Otherwise every block, small or large, starts on a
// cache line.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "array_store.h"

#if defined(__SANITIZE_ADDRESS__)
#define SIGMEX_HOST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SIGMEX_HOST_UNDER_ASAN 1
#endif
#endif

namespace sigmex::host::detail {
namespace {

// From a page on. Blocks the C library hands out and takes back again depend on when it
// chooses to trim its heap: a LocalCosSplit call at n = 4096 (a 160 KiB table, 230 KiB of
// scratch) paid fresh pages on every call, 3.5 times its time, while blocks were kept only from
// its 128 KiB threshold for going to the system. Below that its heap recycles them, but each
// block's 64 bytes of alignment cost its bins work: CircJoin at 2^10 (arrays of 8 and 4 KiB)
// took 6-8% longer than with exact sizes until such blocks were kept here too.
constexpr std::size_t kSmallestKept = std::size_t{4} << 10;
constexpr std::size_t kLargeBlock = std::size_t{128} << 10;
constexpr std::size_t kMostBytesKept = std::size_t{1} << 30;
constexpr int kMostBlocksKept = 16;

// Every block starts on a 64-byte boundary, a cache line. The C library aligns to 16 bytes, so
// where an array landed depended on what had been allocated before it, and kernels whose
// vectors follow the output's lines ran up to 10% slower by that accident (hadamard at 2^14:
// 4.6 us on a line boundary, 5.1 us 16 bytes past one).
constexpr std::size_t kAlignment = 64;

struct Kept {
  Block block;
  std::uint64_t since_call;  // calls started when it was given back
  std::uint64_t order;       // of giving back, for taking the most recent first
};

// Plain static storage: nothing to destroy at exit, so arrays that outlive the cache's
// users (static objects of a test program) can still give their blocks back.
Kept kept[kMostBlocksKept];
int kept_count = 0;
std::size_t kept_bytes = 0;
std::uint64_t calls_started = 0;
std::uint64_t given_back = 0;

// Valgrind preloads its vgpreload_*.so.
bool under_valgrind() {
  static const bool yes = [] {
    const char* preload = std::getenv("LD_PRELOAD");
    return preload != nullptr && std::strstr(preload, "vgpreload") != nullptr;
  }();
  return yes;
}

bool reuse_enabled() {
#if defined(SIGMEX_HOST_UNDER_ASAN)
  return false;
#else
  static const bool enabled = [] {
    const char* off = std::getenv("SIGMEX_HOST_NO_REUSE");
    if (off != nullptr && *off != '\0' && std::strcmp(off, "0") != 0) return false;
    return !under_valgrind();
  }();
  return enabled;
#endif
}

// What an unfilled block holds: a NaN no arithmetic makes from the values of a test, so a
// module that returns an element its kernel never wrote fails the bit-exact comparisons (a
// zero would often pass them). Under valgrind the block stays undefined instead, and memcheck
// names the first read of such an element.
constexpr std::uint64_t kUnfilledBits = 0x7ff4'dead'0bad'f00dULL;

void fill_unfilled(double* data, std::size_t bytes) {
  if (under_valgrind()) return;
  double pattern;
  std::memcpy(&pattern, &kUnfilledBits, sizeof pattern);
  std::fill_n(data, bytes / sizeof(double), pattern);
}

// Frees a block take_block made: aligned ones keep their allocation's address before them.
void release(Block block) {
  std::free(reuse_enabled() ? reinterpret_cast<void**>(block.data)[-1] : block.data);
}

void drop(int k) {
  release(kept[k].block);
  kept_bytes -= kept[k].block.bytes;
  kept[k] = kept[--kept_count];
}

void drop_all() {
  while (kept_count > 0) drop(kept_count - 1);
}

}  // namespace

Block take_block(std::size_t count, Fill fill) {
  if (count > SIZE_MAX / sizeof(double)) throw std::bad_alloc();
  const std::size_t bytes = count * sizeof(double);
  if (bytes >= kSmallestKept && reuse_enabled()) {
    // The closest kept block no more than an eighth larger than asked for; of equals, the
    // one given back last, whose pages are the likeliest still to be in cache.
    int best = -1;
    for (int k = 0; k < kept_count; ++k) {
      const std::size_t b = kept[k].block.bytes;
      if (b < bytes || b - bytes > bytes / 8) continue;
      const bool closer = best < 0 || b < kept[best].block.bytes;
      if (closer || (b == kept[best].block.bytes && kept[k].order > kept[best].order)) best = k;
    }
    if (best >= 0) {
      const Block found = kept[best].block;
      kept_bytes -= found.bytes;
      kept[best] = kept[--kept_count];
      if (fill == Fill::zeros)
        std::memset(found.data, 0, bytes);
      else
        fill_unfilled(found.data, bytes);
      return found;
    }
    // A large block missed: release what is kept, so that the cache never raises the memory a
    // call needs. A small one (at most 16 of them are ever kept) leaves the large blocks for
    // the calls that reuse them.
    if (bytes >= kLargeBlock) drop_all();
  }
  if (!reuse_enabled()) {  // the exact size, so that every overrun is seen
    void* data = fill == Fill::zeros ? std::calloc(count, sizeof(double)) : std::malloc(bytes);
    if (data == nullptr) throw std::bad_alloc();
    if (fill == Fill::unfilled) fill_unfilled(static_cast<double*>(data), bytes);
    return Block{static_cast<double*>(data), bytes};
  }
  if (bytes > SIZE_MAX - kAlignment) throw std::bad_alloc();
  void* allocation =
      fill == Fill::zeros ? std::calloc(1, bytes + kAlignment) : std::malloc(bytes + kAlignment);
  if (allocation == nullptr) throw std::bad_alloc();
  // The first line boundary past the allocation's start leaves room for its address before it.
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(allocation);
  void** data = reinterpret_cast<void**>((at + kAlignment) & ~std::uintptr_t{kAlignment - 1});
  data[-1] = allocation;
  if (fill == Fill::unfilled) fill_unfilled(reinterpret_cast<double*>(data), bytes);
  return Block{reinterpret_cast<double*>(data), bytes};
}

void give_back(Block block) {
  if (block.data == nullptr) return;
  if (block.bytes < kSmallestKept || block.bytes > kMostBytesKept || !reuse_enabled()) {
    release(block);
    return;
  }
  // Make room by releasing the blocks kept longest.
  while (kept_count == kMostBlocksKept || kept_bytes + block.bytes > kMostBytesKept) {
    int oldest = 0;
    for (int k = 1; k < kept_count; ++k)
      if (kept[k].order < kept[oldest].order) oldest = k;
    drop(oldest);
  }
  kept[kept_count++] = Kept{block, calls_started, ++given_back};
  kept_bytes += block.bytes;
}

void call_started() { ++calls_started; }

void call_ended() {
  for (int k = kept_count - 1; k >= 0; --k)
    if (kept[k].since_call < calls_started) drop(k);
}

bool reuses_blocks() { return reuse_enabled(); }

}  // namespace sigmex::host::detail
