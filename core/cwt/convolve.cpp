// The convolution and difference of cwt.h. Outputs whose taps all fall inside the line go
// through the vector loop; the two edges, where the sum runs over fewer taps, and the rest of
// the interior through the scalar loop, which does the same operations in the same order.
#include <algorithm>
#include <cassert>
#include <cstdint>

#include "../simd/lanes.h"
#include "convolve_loops.h"
#include "sigmex/cwt.h"

namespace sigmex {
namespace {

// out[p] for p in [begin, end), out indexed by output position.
void scalar_outputs(const double* x, std::int64_t n, const double* f, std::int64_t taps,
                    std::int64_t begin, std::int64_t end, double* out) {
  for (std::int64_t p = begin; p < end; ++p) {
    const std::int64_t lo = std::max<std::int64_t>(0, p - n + 1);
    const std::int64_t hi = std::min(taps - 1, p);
    double s = 0.0;
    for (std::int64_t j = lo; j <= hi; ++j) s += f[j] * x[p - j];
    out[p] = s;
  }
}

}  // namespace

void cwt_convolve(const double* x, std::int64_t n, const double* f, std::int64_t taps,
                  std::int64_t first, std::int64_t count, double* out) {
  assert(n >= 1 && taps >= 1 && first >= 0 && count >= 0);
  assert(out + count <= x || x + n <= out);
  assert(out + count <= f || f + taps <= out);
  double* at = out - first;  // indexed by output position
  const std::int64_t end = first + count;
  const std::int64_t inner_begin = std::clamp(taps - 1, first, end);
  const std::int64_t inner_end = std::clamp(n, inner_begin, end);
  scalar_outputs(x, n, f, taps, first, inner_begin, at);
  std::int64_t p = inner_begin;
  if (inner_end - inner_begin >= 64)
    p = simd::widest(inner_begin, [&](auto use) {
      using S = typename decltype(use)::type;
      return detail::CwtLoops<S>::interior(x, f, taps, at, inner_begin, inner_end);
    });
  scalar_outputs(x, n, f, taps, p, inner_end, at);
  scalar_outputs(x, n, f, taps, inner_end, end, at);
}

void cwt_difference(const double* c, std::int64_t n, double factor, double* out,
                    std::int64_t stride) {
  for (std::int64_t i = 0; i < n; ++i) out[i * stride] = factor * (c[i + 1] - c[i]);
}

}  // namespace sigmex
