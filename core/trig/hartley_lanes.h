// The loops of hartley_runs.h, written once for every vector width S. Included only by the
// files that instantiate them, inside their target region, before anything else there includes
// hartley_runs.h: the target attaches where a function is first declared. Each lane does the
// scalar loop's operations for its element, in the same order.
#ifndef SIGMEX_TRIG_HARTLEY_LANES_H
#define SIGMEX_TRIG_HARTLEY_LANES_H

#include "../simd/lanes.h"
#include "hartley_constants.h"
#include "hartley_runs.h"

namespace sigmex::trig_detail {

// Each width is compiled in its own file for its own instruction set, and only there: the
// AVX-512 loop finishes with AVX2's, which it must call, not copy at its own target.
#if SIGMEX_SIMD_X86
extern template struct HartleyRuns<simd::Avx2>;
#endif

template <class S>
std::size_t HartleyRuns<S>::divide_by_r2(double* x, std::size_t n) {
  const typename S::V r2 = S::set(kR2);
  std::size_t i = 0;
  for (; i + S::lanes <= n; i += S::lanes) S::store(x + i, S::load(x + i) / r2);
  return i;
}

// out[k] = a r[k] + b s[k], out[n - k] = a s[k] - b r[k] with a = in[k], b = in[n - k]: the
// mirrored operands of a vector of k are one run read downwards, reversed.
template <class S>
std::size_t HartleyRuns<S>::rotate_pairs(const double* in, double* out, std::size_t n,
                                         const double* table, std::size_t from) {
  using V = typename S::V;
  constexpr std::size_t w = S::lanes;
  const std::size_t half = n / 2;
  const double* r = table + half;
  const double* s = table + n;
  std::size_t k = from;
  for (; k + w <= half; k += w) {
    const V a = S::load(in + k), b = S::reverse(S::load(in + n - k - (w - 1)));
    const V rk = S::load(r + k), sk = S::load(s + k);
    S::store(out + k, a * rk + b * sk);
    S::store(out + n - k - (w - 1), S::reverse(a * sk - b * rk));
  }
  if constexpr (S::lanes == 8) return HartleyRuns<simd::Avx2>::rotate_pairs(in, out, n, table, k);
  return k;
}

}  // namespace sigmex::trig_detail

#endif
