#include <algorithm>

#include "sigmex/dual_filters.h"

#include "../boundary/boundary.h"

namespace sigmex {

namespace {
// a mod n in 0..n-1 for any a, in 64 bits so long filters cannot overflow the offset.
inline int wrap(long long a, int n) { return boundary::periodic_index(a, n); }

// sum over k < count of f[first + k * Step] * v[idx], idx starting at `start` and moving by
// `dir` each tap, wrapped into 0..n-1. Outputs whose run stays inside the block take the loop
// without wrap tests; both loops add in the same order. `first` stays an index, never added
// to f: an empty filter may come without storage (a null pointer).
template <int Dir, int Step>
inline double run(const double* f, int first, int count, const double* v, int start, int n) {
  double s = 0.0;
  const long long last = static_cast<long long>(start) + static_cast<long long>(Dir) * (count - 1);
  if (count > 0 && last >= 0 && last < n) {
    const double* p = v + start;
    for (int k = 0; k < count; ++k) s += f[first + k * Step] * p[Dir * k];
    return s;
  }
  int idx = start;
  for (int k = 0; k < count; ++k) {
    boundary::wrap_step<Dir>(idx, n);
    s += f[first + k * Step] * v[idx];
    idx += Dir;
  }
  return s;
}
}  // namespace

void mirror_filter_centered(const double* f, double* g, int L) {
  const double s0 = ((L - 1) / 2) % 2 == 0 ? 1.0 : -1.0;
  for (int k = 0; k < L; ++k) {
    const double sign = k % 2 == 0 ? s0 : -s0;
    g[k] = sign * f[k];
  }
}

void decimate_coarse_centered(const double* x, double* y, int n, const double* h, int Lh) {
  const int a = Lh / 2;
  for (int i = 0; i < n / 2; ++i) y[i] = run<1, 1>(h, 0, Lh, x, wrap(2LL * i - a, n), n);
}

void decimate_detail_centered(const double* x, double* y, int n, const double* g, int Lg) {
  const int b = (Lg + 1) / 2;
  for (int i = 0; i < n / 2; ++i) y[i] = run<-1, 1>(g, 0, Lg, x, wrap(2LL * i + b, n), n);
}

void expand_coarse_centered(const double* c, double* y, int m, const double* h, int Lh) {
  const int a = Lh / 2;
  for (int p = 0; p < 2 * m; ++p) {
    const int t0 = (p + a) % 2;  // taps of the other parity meet no coefficient here
    const int count = (Lh - t0 + 1) / 2;
    // Tap t0 + 2k meets coefficient (p + a - t0)/2 - k.
    y[p] = run<-1, 2>(h, t0, count, c, wrap((static_cast<long long>(p) + a - t0) / 2, m), m);
  }
}

void expand_detail_centered(const double* d, double* y, int m, const double* g, int Lg) {
  const int b = (Lg + 1) / 2;
  for (int p = 0; p < 2 * m; ++p) {
    const int t0 = (p + b) % 2;
    const int count = (Lg - t0 + 1) / 2;
    // Tap t0 + 2k meets coefficient (p + t0 - b)/2 + k; p + t0 - b is even.
    const long long first = (static_cast<long long>(p) + t0 - b) / 2;
    y[p] = run<1, 2>(g, t0, count, d, wrap(first, m), m);
  }
}

}  // namespace sigmex
