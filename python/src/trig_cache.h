// Trig tables kept per length between calls, as FFT libraries keep their plans: a small,
// bounded, thread-safe cache. A cached table is filled once and only read afterwards, so
// any number of threads may share it, and it gives the bits of a freshly built table.
#ifndef SIGMEX_PYTHON_TRIG_CACHE_H
#define SIGMEX_PYTHON_TRIG_CACHE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace sigmex::python {

using TrigTable = std::shared_ptr<std::vector<double>>;

// The filled table for n = 2^m, from the cache or built (and cached) now.
TrigTable trig_table_for(std::uint32_t m);

// The cache holds at most this many lengths and this many bytes of tables; a table larger
// than the byte budget is built for its call and not kept.
constexpr std::size_t kTrigCacheLimit = 16;
constexpr std::size_t kTrigCacheBytes = std::size_t{64} << 20;
std::size_t trig_cache_size();
void trig_cache_clear();

}  // namespace sigmex::python

#endif
