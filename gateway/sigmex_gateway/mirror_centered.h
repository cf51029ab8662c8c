// The centred mirror filter of the dual-filter modules, built once per call.
#ifndef SIGMEX_GATEWAY_MIRROR_CENTERED_H
#define SIGMEX_GATEWAY_MIRROR_CENTERED_H

#include "sigmex/dual_filters.h"
#include "sigmex_gateway/arrays.h"

namespace sigmex::gateway {

class CenteredMirrorFilter {
 public:
  explicit CenteredMirrorFilter(Filter f) : taps_(f.length) {
    mirror_filter_centered(f.taps, taps_.data(), f.length);
  }
  const double* taps() const { return taps_.data(); }

 private:
  Scratch taps_;
};

}  // namespace sigmex::gateway

#endif
