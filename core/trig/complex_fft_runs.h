// Runs of radix-2 complex butterflies on interleaved (re, im) arrays, at the width of the
// vector wrapper S (see simd/lanes.h); complex_fft_lanes.h holds the one definition, each
// instruction set instantiates it in its own file.
#ifndef SIGMEX_TRIG_COMPLEX_FFT_RUNS_H
#define SIGMEX_TRIG_COMPLEX_FFT_RUNS_H

#include <cstdint>

namespace sigmex::trig_detail {

template <class S>
struct ComplexRuns {
  // The butterflies at d + 2t, t < count, of span `span` (doubles), twiddle pairs tw[2t],
  // tw[2t + 1], as many at a time as the vector holds while that many remain; returns the
  // first t left to the scalar loop. Each lane pair is one complex number, computed with the
  // scalar butterfly's operations.
  static std::int64_t butterfly_run(double* d, std::int64_t span, const double* tw,
                                    std::int64_t count);
};

}  // namespace sigmex::trig_detail

#endif
