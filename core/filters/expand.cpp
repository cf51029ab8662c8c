#include <algorithm>

#include "sigmex/filters.h"

#include "../boundary/boundary.h"
#include "../simd/lanes.h"
#include "interior.h"

namespace sigmex {

namespace {
// sum over k < count of f[2k + first] * x[k * step], wrap-free, four taps at a time.
template <int Step>
inline double run_taps(const double* f, int first, int count, const double* x) {
  double s = 0.0;
  int k = 0;
  for (; k + 4 <= count; k += 4) {
    s += f[2 * k + first] * x[Step * k];
    s += f[2 * (k + 1) + first] * x[Step * (k + 1)];
    s += f[2 * (k + 2) + first] * x[Step * (k + 2)];
    s += f[2 * (k + 3) + first] * x[Step * (k + 3)];
  }
  for (; k < count; ++k) s += f[2 * k + first] * x[Step * k];
  return s;
}

// The same sum with the sample index starting at i and wrapping periodically.
template <int Step>
inline double wrapped_taps(const double* f, int first, int count, const double* x, int n, int i) {
  double s = 0.0;
  int idx = i;
  for (int k = 0; k < count; ++k) {
    boundary::wrap_step<Step>(idx, n);
    s += f[2 * k + first] * x[idx];
    idx += Step;
  }
  return s;
}

// The vector loops' smallest block, one vector of coefficients: 4 with AVX2, 2 with NEON.
// Shorter runs (the coarsest levels of every synthesis) skip the dispatch.
constexpr int kFewestVectorInputs = detail::x86_simd ? 4 : 2;
}  // namespace

void expand_coarse(const double* x, double* y, int n, const double* h, int L) {
  const int even = (L + 1) / 2;  // taps h[0], h[2], ...
  const int odd = L / 2;         // taps h[1], h[3], ...
  const int boundary_end = std::min(even, n);
  for (int i = 0; i < boundary_end; ++i) {
    y[2 * i] = wrapped_taps<-1>(h, 0, even, x, n, i);
    y[2 * i + 1] = wrapped_taps<-1>(h, 1, odd, x, n, i);
  }
  int i = even;
  if (n - even >= kFewestVectorInputs)
    i = simd::widest<false>(i, [&](auto use) {
      return detail::FilterLoops<typename decltype(use)::type>::expand_coarse(x, h, L, y, even, n);
    });
  for (; i < n; ++i) {
    y[2 * i] = run_taps<-1>(h, 0, even, x + i);
    y[2 * i + 1] = run_taps<-1>(h, 1, odd, x + i);
  }
}

void expand_detail(const double* x, double* y, int n, const double* g, int L) {
  const int even = (L + 1) / 2;  // taps g[0], g[2], ...
  const int odd = L / 2;         // taps g[1], g[3], ...
  const int interior_end = n - even;
  int i = 0;
  if (interior_end >= kFewestVectorInputs)
    i = simd::widest<false>(0, [&](auto use) {
      return detail::FilterLoops<typename decltype(use)::type>::expand_detail(x, g, L, y, 0,
                                                                              interior_end);
    });
  for (; i < interior_end; ++i) {
    y[2 * i] = run_taps<1>(g, 1, odd, x + i);
    y[2 * i + 1] = run_taps<1>(g, 0, even, x + i);
  }
  for (i = std::max(interior_end, 0); i < n; ++i) {
    y[2 * i] = wrapped_taps<1>(g, 1, odd, x, n, i);
    y[2 * i + 1] = wrapped_taps<1>(g, 0, even, x, n, i);
  }
}

void expand_join(const double* c, const double* d, double* y, int n, const double* h,
                 const double* g, int L) {
  const int even = (L + 1) / 2, odd = L / 2;
  // Coarse sums wrap below index `even`, detail sums from `interior_end` on.
  const int interior_end = n - even;
  auto one = [&](int i) {
    const bool coarse_wraps = i < even, detail_wraps = i >= interior_end;
    const double ce =
        coarse_wraps ? wrapped_taps<-1>(h, 0, even, c, n, i) : run_taps<-1>(h, 0, even, c + i);
    const double co =
        coarse_wraps ? wrapped_taps<-1>(h, 1, odd, c, n, i) : run_taps<-1>(h, 1, odd, c + i);
    const double de =
        detail_wraps ? wrapped_taps<1>(g, 1, odd, d, n, i) : run_taps<1>(g, 1, odd, d + i);
    const double dd =
        detail_wraps ? wrapped_taps<1>(g, 0, even, d, n, i) : run_taps<1>(g, 0, even, d + i);
    y[2 * i] = de + ce;
    y[2 * i + 1] = dd + co;
  };
  const int begin = std::min(even, n);
  for (int i = 0; i < begin; ++i) one(i);
  int i = begin;
  if (interior_end - begin >= kFewestVectorInputs)
    i = simd::widest(begin, [&](auto use) {
      return detail::FilterLoops<typename decltype(use)::type>::expand_join(c, d, h, g, L, y, begin,
                                                                            interior_end);
    });
  for (; i < n; ++i) one(i);
}

}  // namespace sigmex
