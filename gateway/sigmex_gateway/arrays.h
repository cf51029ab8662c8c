// Creating outputs and scratch, and reading filters.
#ifndef SIGMEX_GATEWAY_ARRAYS_H
#define SIGMEX_GATEWAY_ARRAYS_H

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

// A zero-filled rows-by-cols column of doubles for the length of the call.
class Scratch {
 public:
  Scratch(std::int64_t rows, std::int64_t cols)
      : array_(mxCreateDoubleMatrix(static_cast<mwSize>(rows), static_cast<mwSize>(cols), mxREAL)) {}
  ~Scratch() { mxDestroyArray(array_); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  double* data() const { return mxGetPr(array_); }

 private:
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
