// The high-pass filter built once per call from the low-pass taps.
#ifndef SIGMEX_GATEWAY_MIRROR_H
#define SIGMEX_GATEWAY_MIRROR_H

#include "sigmex/filters.h"
#include "sigmex_gateway/arrays.h"

namespace sigmex::gateway {

class MirrorFilter {
 public:
  explicit MirrorFilter(Filter h) : taps_(h.length) {
    mirror_filter(h.taps, taps_.data(), h.length);
  }
  const double* taps() const { return taps_.data(); }

 private:
  Scratch taps_;
};

}  // namespace sigmex::gateway

#endif
