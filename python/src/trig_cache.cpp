#include "trig_cache.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <utility>

#include "sigmex/trig.h"

namespace sigmex::python {
namespace {

std::mutex cache_lock;
std::list<std::pair<std::uint32_t, TrigTable>> cache;  // most recently used first

// The kernels fill an untagged table on first use and leave a tagged one alone; one call
// on zeros fills every entry the four DCT/DST kernels read for this length.
TrigTable build(std::uint32_t m) {
  const std::size_t n = std::size_t{1} << m;
  auto table = std::make_shared<std::vector<double>>(trig_table_size(m), 0.0);
  std::vector<double> x(n, 0.0), work(n, 0.0);
  dct2_core(x.data(), m, work.data(), table->data());
  return table;
}

}  // namespace

TrigTable trig_table_for(std::uint32_t m) {
  {
    std::lock_guard<std::mutex> hold(cache_lock);
    auto hit =
        std::find_if(cache.begin(), cache.end(), [m](const auto& e) { return e.first == m; });
    if (hit != cache.end()) {
      cache.splice(cache.begin(), cache, hit);
      return hit->second;
    }
  }
  // Built outside the lock: another length need not wait. Two threads building the same
  // length build identical tables; the first one stored wins.
  TrigTable table = build(m);
  std::lock_guard<std::mutex> hold(cache_lock);
  auto hit = std::find_if(cache.begin(), cache.end(), [m](const auto& e) { return e.first == m; });
  if (hit != cache.end()) return hit->second;
  const auto bytes = [](const TrigTable& t) { return t->size() * sizeof(double); };
  if (bytes(table) > kTrigCacheBytes) return table;
  cache.emplace_front(m, table);
  std::size_t total = 0;
  for (const auto& e : cache) total += bytes(e.second);
  while (cache.size() > kTrigCacheLimit || total > kTrigCacheBytes) {
    total -= bytes(cache.back().second);
    cache.pop_back();
  }
  return table;
}

std::size_t trig_cache_size() {
  std::lock_guard<std::mutex> hold(cache_lock);
  return cache.size();
}

void trig_cache_clear() {
  std::lock_guard<std::mutex> hold(cache_lock);
  cache.clear();
}

}  // namespace sigmex::python
