// Outputs of many MiB. Fresh memory costs a page fault per page on first touch, and the system
// hands it out zeroed: for a 48 MiB table that is 40 ms on a 2 GHz Xeon, more than the
// transform that fills it (the C library reuses freed memory only below 32 MiB, so smaller
// NumPy arrays seldom pay it twice). These arrays ask for huge pages, and when one dies its
// memory is kept for the next of about its size, up to a bound; the rest is given back.
#ifndef SIGMEX_PYTHON_BIG_ARRAYS_H
#define SIGMEX_PYTHON_BIG_ARRAYS_H

#include <pybind11/numpy.h>

#include <cstddef>
#include <vector>

namespace sigmex::python {

// From this many values on, outputs come from empty_array.
constexpr std::size_t kBigArrayFrom = std::size_t{1} << 19;  // 4 MiB

// An uninitialised float64 array of this shape, C-ordered, 64-byte aligned (like numpy.empty);
// raises MemoryError when the memory cannot be had.
pybind11::array_t<double> empty_array(const std::vector<pybind11::ssize_t>& shape);

// Bytes kept for reuse now (for the tests).
std::size_t big_array_bytes_kept();

// Working memory of many MiB for one call, from the same kept memory: at least `count`
// doubles, uninitialised, given back for reuse when it dies. Throws std::bad_alloc.
class KeptScratch {
 public:
  explicit KeptScratch(std::size_t count);
  ~KeptScratch();
  KeptScratch(const KeptScratch&) = delete;
  KeptScratch& operator=(const KeptScratch&) = delete;
  double* data() const { return static_cast<double*>(p_); }

 private:
  void* p_;
  std::size_t bytes_;
};

void register_big_arrays(pybind11::module_& m);

}  // namespace sigmex::python

#endif
