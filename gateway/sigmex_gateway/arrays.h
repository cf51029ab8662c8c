// Creating outputs and scratch, and reading filters.
#ifndef SIGMEX_GATEWAY_ARRAYS_H
#define SIGMEX_GATEWAY_ARRAYS_H

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "mex.h"
#include "sigmex_gateway/fresh_pages.h"
#include "sigmex_gateway/lengths.h"

namespace sigmex::gateway {

// A real, zero-filled output stored in its slot; the host owns it from here on.
inline double* create_output(mxArray* plhs[], int slot, std::int64_t m, std::int64_t n) {
  plhs[slot] = mxCreateDoubleMatrix(static_cast<mwSize>(m), static_cast<mwSize>(n), mxREAL);
  double* data = mxGetPr(plhs[slot]);
  advise_fresh_pages(data, static_cast<std::size_t>(m) * static_cast<std::size_t>(n));
  return data;
}

// A zero-filled column of `count` doubles for the length of the call; count comes from the
// kernel's *_scratch_size. Debug builds put a guard after it and check, when the call gives
// the scratch back, that the kernel stayed within the size it named.
class Scratch {
 public:
  explicit Scratch(std::int64_t count)
      : count_(count),
        array_(mxCreateDoubleMatrix(static_cast<mwSize>(count + kGuard), 1, mxREAL)) {
    std::fill_n(data() + count_, kGuard, kGuardValue);
  }
  ~Scratch() {
    assert(std::count(data() + count_, data() + count_ + kGuard, kGuardValue) == kGuard &&
           "a kernel wrote past the scratch its *_scratch_size names");
    mxDestroyArray(array_);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  double* data() const { return mxGetPr(array_); }

 private:
#ifdef NDEBUG
  static constexpr std::int64_t kGuard = 0;
#else
  static constexpr std::int64_t kGuard = 8;
#endif
  static constexpr double kGuardValue = -1.25e300;
  std::int64_t count_;
  mxArray* array_;
};

// A filter argument: every element in storage order, row or column alike.
struct Filter {
  const double* taps = nullptr;
  std::int32_t length = 0;
};

inline Filter read_filter(const char* module, const mxArray* a) {
  return Filter{mxGetPr(a), dims_of(module, a).count()};
}

}  // namespace sigmex::gateway

#endif
