// The complex butterfly runs of complex_fft_runs.h, written once for every vector width S.
// Included only by the files that instantiate them, inside their target region, before
// anything else there includes complex_fft_runs.h: the target attaches where a function is
// first declared.
#ifndef SIGMEX_TRIG_COMPLEX_FFT_LANES_H
#define SIGMEX_TRIG_COMPLEX_FFT_LANES_H

#include "../simd/lanes.h"
#include "complex_fft_runs.h"

namespace sigmex::trig_detail {

// (re, im) in adjacent lanes as they lie in memory: with v = d[j], v' its pairs swapped and
// wr, wi each twiddle's parts repeated,
//   (tr, ti) = (wr v - wi v', wr v + wi v')  lanes (even, odd),
// which is tr = wr d[j] - wi d[j+1] and ti = wr d[j+1] + wi d[j], as in the scalar butterfly.
template <class S>
std::int64_t ComplexRuns<S>::butterfly_run(double* d, std::int64_t span, const double* tw,
                                           std::int64_t count) {
  using V = typename S::V;
  constexpr std::int64_t per = S::lanes / 2;
  std::int64_t t = 0;
  for (; t + per <= count; t += per) {
    double* a = d + 2 * t;
    double* b = a + span;
    const V w = S::load(tw + 2 * t);
    const V v = S::load(b);
    const V p = S::dup_even(w) * v, q = S::dup_odd(w) * S::swap_pairs(v);
    const V tri = S::sub_add(p, q);
    const V u = S::load(a);
    S::store(b, u - tri);
    S::store(a, u + tri);
  }
  return t;
}

}  // namespace sigmex::trig_detail

#endif
