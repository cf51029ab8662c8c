#include <algorithm>

#include "sigmex/filters.h"

#include "../simd/lanes.h"
#include "interior.h"

namespace sigmex {

void mirror_filter(const double* h, double* g, int L) {
  for (int k = 0; k < L; ++k) g[k] = (k % 2 == 0) ? h[k] : -h[k];
}

namespace {
// Wrap-free sum of f[k] * x[k * step], k ascending, four taps at a time.
template <int Step>
inline double run_taps(const double* f, const double* x, int L) {
  double s = 0.0;
  int k = 0;
  for (; k + 4 <= L; k += 4) {
    s += f[k] * x[Step * k];
    s += f[k + 1] * x[Step * (k + 1)];
    s += f[k + 2] * x[Step * (k + 2)];
    s += f[k + 3] * x[Step * (k + 3)];
  }
  for (; k < L; ++k) s += f[k] * x[Step * k];
  return s;
}
}  // namespace

void decimate_coarse(const double* x, int n, const double* h, int L, double* y) {
  const int half = n / 2;
  // Outputs up to `last_interior` never reach past x[n - 1]; the rest wrap at the end.
  const int a = half - (L + 1) / 2;
  const int last_interior = std::min(a, half - 1);
  int i = 0;
  // AVX-512 took 0.75 to 0.99 of AVX2's time (n = 2^10 .. 2^20, 8 and 20 taps, both filters)
  // on a Xeon, interleaved runs.
  i = simd::widest(0, [&](auto use) {
    return detail::FilterLoops<typename decltype(use)::type>::decimate_coarse(x, h, L, y, 0,
                                                                              last_interior + 1);
  });
  for (; i <= last_interior; ++i) y[i] = run_taps<1>(h, x + 2 * i, L);
  for (i = std::max(a + 1, 0); i < half; ++i) {
    double s = 0.0;
    int idx = 2 * i;
    for (int k = 0; k < L; ++k) {
      if (idx >= n) idx -= n;
      s += h[k] * x[idx];
      ++idx;
    }
    y[i] = s;
  }
}

void decimate_detail(const double* x, int n, const double* g, int L, double* y) {
  const int half = n / 2;
  // floor((L - 1) / 2): outputs before it reach below x[0] and wrap at the start.
  const int b = L >= 1 ? (L - 1) / 2 : -1;
  const int boundary_end = std::min(b, half);
  for (int i = 0; i < boundary_end; ++i) {
    double s = 0.0;
    int idx = 2 * i + 1;
    for (int k = 0; k < L; ++k) {
      if (idx < 0) idx += n;
      s += g[k] * x[idx];
      --idx;
    }
    y[i] = s;
  }
  int i = std::max(b, 0);
  i = simd::widest(i, [&](auto use) {
    return detail::FilterLoops<typename decltype(use)::type>::decimate_detail(x, g, L, y, i, half);
  });
  for (; i < half; ++i) y[i] = run_taps<-1>(g, x + 2 * i + 1, L);
}

}  // namespace sigmex
