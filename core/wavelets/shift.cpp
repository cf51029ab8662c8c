#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "sigmex/filters.h"
#include "sigmex/wavelets.h"

#include "../simd/lanes.h"
#include "shift_stage.h"

namespace sigmex {

namespace {
using Index = std::ptrdiff_t;
}  // namespace

void circular_delay(const double* z, double* zd, int m) {
  zd[0] = z[m - 1];
  for (int i = 1; i < m; ++i) zd[i] = z[i - 1];
}

void circular_advance(const double* v, double* va, int m) {
  for (int i = 0; i + 1 < m; ++i) va[i] = v[i + 1];
  va[m - 1] = v[0];
}

namespace {

// The stage's sums (shift_stage.h) at position i, wrapping around the block as often as the
// filter needs.
double coarse_at(const double* z, int m, const double* h, int L, int i) {
  double s = 0.0;
  int idx = (i + m - 1) % m;
  for (int k = 0; k < L; ++k) {
    s += h[k] * z[idx];
    if (++idx == m) idx = 0;
  }
  return s;
}

double detail_at(const double* z, int m, const double* g, int L, int i) {
  double s = 0.0;
  int idx = i;
  for (int k = 0; k < L; ++k) {
    s += g[k] * z[idx];
    if (--idx < 0) idx = m - 1;
  }
  return s;
}

// Position i of the stage, to the outputs of its parity.
void stage_at(const double* z, int m, const double* g, const double* h, int L,
              const detail::StageOutputs& out, int i) {
  const int j = i / 2;
  if (i % 2 != 0) {
    out.coarse[j] = coarse_at(z, m, h, L, i);
    out.detail[j] = detail_at(z, m, g, L, i);
  } else {
    out.coarse_delayed[j] = coarse_at(z, m, h, L, i);
    out.detail_delayed[j] = detail_at(z, m, g, L, i);
  }
}

// The vector loop of the stage for positions [begin, end), reading z[lo] to z[m - 1]; returns
// where it stopped (begin on the scalar path). Runs shorter than kWideFewest take AVX2's loop
// straight away on AVX-512 machines, as ShiftStage<Avx512> would.
constexpr int kWideFewest = 64;
int stage_sums(const double* z, int lo, int m, const double* g, const double* h, int L,
               const detail::StageOutputs& out, int begin, int end) {
  auto loop = [&](auto use) {
    return detail::ShiftStage<typename decltype(use)::type>::sums(z, lo, m, g, h, L, out, begin,
                                                                  end);
  };
  return end - begin < kWideFewest ? simd::widest<false>(begin, loop)
                                   : simd::widest<true>(begin, loop);
}

// Tuning constants of the wrapping edges: the first kEdge positions of a block and the
// positions the vector loop leaves at its end are computed by the vector loop too, on a copy
// of the values they read, wrapped; filters of up to kEdgeTaps taps. A stage over blocks of
// 512 values with 8 taps (AMD EPYC, AVX-512) took 0.75 of its time with scalar edges.
constexpr int kEdge = 32;  // a whole number of blocks of 16 positions
// With fewer than kEdgeFewTaps taps, the scalar edges cost little: the copies pay from
// blocks of kEdgeFewTapsValues values on (2 taps: the full-depth table of 2^16 values took
// 1.13 times as long with them from 128 on, a table of depth 4 of 2^10 values 0.7 of its time).
constexpr int kEdgeFewTaps = 4;
constexpr int kEdgeFewTapsValues = 1024;
constexpr int kEdgeTaps = 32;
constexpr int kEdgeValues = 192;

// Tuning constant: tables of signals of this many values on write their details past the
// caches. shift_analysis at n = 2^19 with 11 stages and 8 taps (AMD EPYC, table touched
// before) took 3.1-3.2 ms so, 3.4-3.5 ms with every store through the caches.
constexpr int kStreamValues = 1 << 16;

// Positions [from, to) of the stage through the vector loop on a copy of the values they
// read, z[(from + p) mod m] for p in [-r, to - from + r), r = L + 8 (the sums reach L - 1
// values back and L - 2 on, the vector loop's whole vectors up to 7 more); returns where it
// stopped. r < m.
int wrapped_sums(const double* z, int m, const double* g, const double* h, int L,
                 const detail::StageOutputs& out, int from, int to) {
  const int count = to - from, r = L + 8;
  if (count + 2 * r > kEdgeValues) return from;
  double values[kEdgeValues];
  // z[from - r .. to + r), in at most three pieces: wrapped below 0, inside, wrapped past m.
  double* v = values;
  int a = from - r;
  const int b = to + r;
  if (a < 0) v = std::copy(z + m + a, z + m, v), a = 0;
  v = std::copy(z + a, z + std::min(b, m), v);
  if (b > m) std::copy(z, z + (b - m), v);
  const int j = from / 2;
  const detail::StageOutputs shifted{out.coarse + j, out.coarse_delayed + j, out.detail + j,
                                     out.detail_delayed + j};
  return from + stage_sums(values + r, -r, count + r, g, h, L, shifted, 0, count);
}

// decimate_coarse and decimate_detail of z (m values, m even) and of z delayed by one; with
// out.stream_details, the vector loop starts where the details lie on a 64-byte boundary.
void stage(const double* z, int m, const double* g, const double* h, int L,
           const detail::StageOutputs& out) {
  auto scalar = [&](int i) { stage_at(z, m, g, h, L, out, i); };
  if (m >= (L >= kEdgeFewTaps ? 4 * kEdge : kEdgeFewTapsValues) && L <= kEdgeTaps) {
    int begin = kEdge;
    const auto address = reinterpret_cast<std::uintptr_t>(out.detail + kEdge / 2);
    detail::StageOutputs main = out;
    main.stream_details = out.stream_details && address % sizeof(double) == 0;
    if (main.stream_details) begin += 2 * static_cast<int>((8 - address / sizeof(double) % 8) % 8);
    int i = wrapped_sums(z, m, g, h, L, out, 0, begin);
    for (; i < begin; ++i) scalar(i);
    i = stage_sums(z, 0, m, g, h, L, main, begin, m);
    i = wrapped_sums(z, m, g, h, L, out, i, m);
    for (; i < m; ++i) scalar(i);
    return;
  }
  // Before `begin` the sums wrap at the start: u[0] reads z[m - 1], v[i] reads z[i - L + 1].
  // Blocks of fewer than 16 values are left to the scalar loop: the full-depth table of 2^14
  // values with 2 taps took 1.1 times as long with the vector loop called for them.
  const int begin = m < 16 ? m : std::min(m, std::max(2, L & ~1));
  for (int i = 0; i < begin; ++i) scalar(i);
  if (begin == m) return;
  detail::StageOutputs cached = out;  // the details from no chosen boundary
  cached.stream_details = false;
  int i = stage_sums(z, 0, m, g, h, L, cached, begin, m);
  for (; i < m; ++i) scalar(i);
}

}  // namespace

void shift_analysis(const double* x, double* T, int n, int D, const double* h, const double* g,
                    int Lh, double* s) {
  if (D == 0) {
    std::copy(x, x + n, T);
    return;
  }
  // Stage k writes its coarse values where stage k + 1 reads them: T's first column and the
  // scratch by turns (stage 0 reads x), so that the last stage's land in T with no copying.
  auto coarse = [&](int k) { return (D - 1 - k) % 2 == 0 ? T : s; };
  // The details are final: in a large table, written past the caches.
  const bool stream = n >= kStreamValues;
  // Stage k of block j (m values): its children and its details, block j of column k + 1.
  auto block = [&](int k, Index j, int m) {
    const double* z = (k == 0 ? x : coarse(k - 1)) + j * m;
    double* c = coarse(k) + j * m;
    double* d = T + (k + 1) * Index{n} + j * m;
    stage(z, m, g, h, Lh, {c, c + m / 2, d, d + m / 2, stream});
  };
  for (int k = 0, m = n; k < D; ++k, m /= 2)
    for (Index j = 0; j < (Index{1} << k); ++j) block(k, j, m);
}

void shift_synthesis(const double* T, double* y, int n, int D, const double* h, const double* g,
                     int Lh, double* s) {
  double* sum = s;
  double* expanded = s + n;
  // sum[i] = expanded[(i + 1) mod m] + sum[i]: circular_advance's values added as it would
  // write them, without the copy.
  auto add_advanced = [&](int m) {
    for (int i = 0; i + 1 < m; ++i) sum[i] = expanded[i + 1] + sum[i];
    sum[m - 1] = expanded[0] + sum[m - 1];
  };
  std::copy(T, T + n, y);
  for (int k = D - 1; k >= 0; --k) {
    const Index blocks = Index{1} << k;
    const int m = n >> k;
    const int q = m / 2;
    const double* details = T + (k + 1) * Index{n};
    for (Index j = 0; j < blocks; ++j) {
      double* block = y + j * m;
      const double* d = details + j * m;
      // The children are read from y and T directly; y's rows change only at the end.
      expand_coarse(block, sum, q, h, Lh);
      expand_coarse(block + q, expanded, q, h, Lh);
      add_advanced(m);
      expand_detail(d, expanded, q, g, Lh);
      for (int i = 0; i < m; ++i) sum[i] = expanded[i] + sum[i];
      expand_detail(d + q, expanded, q, g, Lh);
      add_advanced(m);
      for (int i = 0; i < m; ++i) block[i] = 0.5 * sum[i];
    }
  }
}

}  // namespace sigmex
