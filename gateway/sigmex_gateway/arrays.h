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

// A real output of which the kernel writes the first `written` elements (all of them unless
// told otherwise) and the rest is zero. The host does not fill the written part first: zeroing
// a large output and faulting its pages in cost Octave more than many kernels take (ShiftSplit
// at 2^19 with D = 11: 48 MiB, 43-50 ms against the kernel's 5.4 ms). Only for kernels that
// write every element they are given; the own host fills such outputs with a NaN pattern,
// so the bit-exact tests catch one that does not.
inline double* create_unfilled_output(mxArray* plhs[], int slot, std::int64_t m, std::int64_t n,
                                      std::int64_t written = -1) {
  plhs[slot] = mxCreateUninitNumericMatrix(static_cast<mwSize>(m), static_cast<mwSize>(n),
                                           mxDOUBLE_CLASS, mxREAL);
  double* data = mxGetPr(plhs[slot]);
  const std::int64_t count = m * n;
  advise_fresh_pages(data, static_cast<std::size_t>(count));
  if (written >= 0 && written < count) std::fill(data + written, data + count, 0.0);
  return data;
}

// Whether a kernel may find its scratch as it likes: Unfilled for kernels that write every
// element before reading it.
enum class ScratchStart { zeros, unfilled };

// A column of `count` doubles for the length of the call; count comes from the kernel's
// *_scratch_size. Zero-filled, or with ScratchStart::unfilled left as the host hands it out
// (for large scratch with the huge-page hint too). Debug builds put a guard after it and
// check, when the call gives the scratch back, that the kernel stayed within the size it
// named.
class Scratch {
 public:
  explicit Scratch(std::int64_t count, ScratchStart start = ScratchStart::zeros)
      : count_(count), array_(create(count + kGuard, start)) {
    if (start == ScratchStart::unfilled)
      advise_fresh_pages(data(), static_cast<std::size_t>(count));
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
  static mxArray* create(std::int64_t count, ScratchStart start) {
    const auto m = static_cast<mwSize>(count);
    return start == ScratchStart::zeros ? mxCreateDoubleMatrix(m, 1, mxREAL)
                                        : mxCreateUninitNumericMatrix(m, 1, mxDOUBLE_CLASS, mxREAL);
  }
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
