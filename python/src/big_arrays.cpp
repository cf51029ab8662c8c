#include "big_arrays.h"

#include <pybind11/stl.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <new>

#include "sigmex/lines.h"

namespace py = pybind11;

namespace sigmex::python {
namespace {

constexpr std::size_t kGrain = std::size_t{2} << 20;  // one huge page
// Kept memory: two tables of 2^19 by 12 doubles. A block is reused for a request of at least
// four fifths of its size.
constexpr std::size_t kKeepBytes = std::size_t{96} << 20;

struct Block {
  void* p;
  std::size_t bytes;
};

// Never destroyed: arrays may die while the interpreter shuts down.
std::mutex& pool_mutex() {
  static auto* m = new std::mutex;
  return *m;
}
std::vector<Block>& pool() {
  static auto* v = new std::vector<Block>;
  return *v;
}

// Aligned to a huge page, so that every 2 MiB of it can be one.
Block fresh(std::size_t bytes) {
  void* p = ::operator new (bytes, std::align_val_t{kGrain});
  advise_fresh_pages(p, bytes);
  return {p, bytes};
}

void release(const Block& b) { ::operator delete (b.p, std::align_val_t{kGrain}); }

Block take(std::size_t bytes) {
  {
    std::lock_guard<std::mutex> hold(pool_mutex());
    auto& kept = pool();
    for (auto it = kept.begin(); it != kept.end(); ++it)
      if (it->bytes >= bytes && it->bytes - bytes <= it->bytes / 5) {
        const Block b = *it;
        kept.erase(it);
        return b;
      }
  }
  return fresh(bytes);
}

// Keeps b for reuse, giving back the oldest blocks kept when the bound needs room.
void give_back(const Block& b) {
  std::vector<Block> out;
  {
    std::lock_guard<std::mutex> hold(pool_mutex());
    auto& kept = pool();
    std::size_t total = b.bytes;
    for (const Block& k : kept) total += k.bytes;
    while (!kept.empty() && total > kKeepBytes) {
      total -= kept.front().bytes;
      out.push_back(kept.front());
      kept.erase(kept.begin());
    }
    if (total <= kKeepBytes)
      kept.push_back(b);
    else
      out.push_back(b);
  }
  for (const Block& k : out) release(k);
}

}  // namespace

py::array_t<double> empty_array(const std::vector<py::ssize_t>& shape) {
  std::size_t count = 1;
  for (py::ssize_t d : shape) {
    const auto e = static_cast<std::size_t>(d);
    if (d < 0 || (e != 0 && count > std::numeric_limits<std::size_t>::max() / 8 / e))
      throw std::bad_alloc();
    count *= e;
  }
  const std::size_t bytes = (count * sizeof(double) + kGrain - 1) / kGrain * kGrain;
  auto* b = new Block(take(bytes == 0 ? kGrain : bytes));
  py::capsule owner(b, [](void* q) {
    auto* block = static_cast<Block*>(q);
    give_back(*block);
    delete block;
  });
  return py::array_t<double>(shape, static_cast<double*>(b->p), owner);
}

KeptScratch::KeptScratch(std::size_t count) {
  if (count > std::numeric_limits<std::size_t>::max() / sizeof(double) - kGrain)
    throw std::bad_alloc();
  bytes_ = std::max<std::size_t>(1, (count * sizeof(double) + kGrain - 1) / kGrain) * kGrain;
  p_ = take(bytes_).p;
}

KeptScratch::~KeptScratch() { give_back({p_, bytes_}); }

std::size_t big_array_bytes_kept() {
  std::lock_guard<std::mutex> hold(pool_mutex());
  std::size_t total = 0;
  for (const Block& k : pool()) total += k.bytes;
  return total;
}

void register_big_arrays(py::module_& m) {
  m.def("empty", &empty_array);
  m.def("big_array_bytes_kept", &big_array_bytes_kept);
  m.attr("big_array_from") = kBigArrayFrom;
}

}  // namespace sigmex::python
