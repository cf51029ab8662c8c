#include <algorithm>
#include <cstdint>

#include "sigmex/filters.h"

#include "../boundary/boundary.h"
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

// The vector loops' smallest block is two vectors and needs one output more (it reads a
// sample past its last): 9 outputs with AVX2, 5 with NEON. Shorter runs skip the dispatch:
// three in four calls of a full-depth packet table are on blocks of 4 outputs or fewer, and
// the dispatch cost the table 10-20% at 2 taps.
constexpr int kFewestVectorOutputs = detail::x86_simd ? 9 : 5;

// The two loops over the values whose taps never wrap, each vector loop finished by the
// scalar one: outputs [begin, end) of decimate_coarse's interior and of decimate_detail's.
// AVX2's loops on AVX-512 machines too: on a Xeon AVX-512's took 0.75 to 0.9 of their time
// from 256 outputs on but 1.1 to 1.2 below 128, where the packet table spends most of its calls.
void coarse_interior(const double* x, const double* h, int L, double* y, int begin, int end) {
  auto loop = [&](auto use) {
    return detail::FilterLoops<typename decltype(use)::type>::decimate_coarse(x, h, L, y, begin,
                                                                              end);
  };
  int i = end - begin < kFewestVectorOutputs ? begin : simd::widest<false>(begin, loop);
  for (; i < end; ++i) y[i] = run_taps<1>(h, x + 2 * i, L);
}

void detail_interior(const double* x, const double* g, int L, double* y, int begin, int end) {
  auto loop = [&](auto use) {
    return detail::FilterLoops<typename decltype(use)::type>::decimate_detail(x, g, L, y, begin,
                                                                              end);
  };
  int i = end - begin < kFewestVectorOutputs ? begin : simd::widest<false>(begin, loop);
  for (; i < end; ++i) y[i] = run_taps<-1>(g, x + 2 * i + 1, L);
}

// decimate_coarse's outputs from `from` on that wrap past x[n - 1].
void coarse_wrapped(const double* x, int n, const double* h, int L, double* y, int from) {
  for (int i = from; i < n / 2; ++i) {
    double s = 0.0;
    int idx = 2 * i;
    for (int k = 0; k < L; ++k) {
      boundary::wrap_step<1>(idx, n);
      s += h[k] * x[idx];
      ++idx;
    }
    y[i] = s;
  }
}

// decimate_detail's outputs before `to`, which wrap below x[0].
void detail_wrapped(const double* x, int n, const double* g, int L, double* y, int to) {
  for (int i = 0; i < to; ++i) {
    double s = 0.0;
    int idx = 2 * i + 1;
    for (int k = 0; k < L; ++k) {
      boundary::wrap_step<-1>(idx, n);
      s += g[k] * x[idx];
      --idx;
    }
    y[i] = s;
  }
}

// Where each filter's outputs stop or start wrapping: coarse outputs up to coarse_end never
// reach past x[n - 1]; detail outputs from detail_begin (floor((L - 1) / 2)) never reach below
// x[0].
struct Interior {
  int coarse_end, wrapped_from, detail_begin, wrapped_to;
  Interior(int n, int L) {
    const int half = n / 2;
    const int a = half - (L + 1) / 2;
    coarse_end = std::min(a, half - 1) + 1;
    wrapped_from = std::max(a + 1, 0);
    const int b = L >= 1 ? (L - 1) / 2 : -1;
    wrapped_to = std::min(b, half);
    detail_begin = std::max(b, 0);
  }
};

// Tuning constant: decimate_pair runs both filters over one chunk of this many outputs
// (16 KiB of x) before the next, so the second filter reads x from the first-level cache.
// Measured on the full-depth analysis of n = 2^20 with 8 taps on a Xeon (32 KiB first-level
// cache), interleaved against one pass per filter, while the AVX-512 loops ran: chunks of 1024
// to 4096 took 0.80 to 0.91 of its time, 512 0.95, 256 no gain.
constexpr int kPairChunk = 1024;

// Tuning constant: decimate_pair runs both filters in one pass (FilterLoops::decimate_pair)
// from this many outputs on. On 64 and 128 outputs the one pass took 1.2 to 1.5 times as long
// as the loops of each filter (2 and 8 taps, AMD EPYC), on 256 as long, on 512 0.7 of it.
constexpr int kFusedFewest = 256;

// Tuning constant: from this many outputs on, the one pass writes the details past the
// caches (every caller's details are final, read again only after the call). The full-depth
// analysis of n = 2^20 with 8 taps (AMD EPYC, arrays touched before) took 520 us so, 620-690
// with every store through the caches; 2^15 to 2^18 here made no difference.
constexpr int kStreamFewest = 1 << 16;
}  // namespace

void decimate_coarse(const double* x, double* y, int n, const double* h, int L) {
  const Interior in(n, L);
  coarse_interior(x, h, L, y, 0, in.coarse_end);
  coarse_wrapped(x, n, h, L, y, in.wrapped_from);
}

void decimate_detail(const double* x, double* y, int n, const double* g, int L) {
  const Interior in(n, L);
  detail_wrapped(x, n, g, L, y, in.wrapped_to);
  detail_interior(x, g, L, y, in.detail_begin, n / 2);
}

void decimate_pair(const double* x, double* c, double* d, int n, const double* h, const double* g,
                   int L) {
  const int half = n / 2;
  if (half >= kFusedFewest) {
    // Both filters in one pass over the middle (from 16 outputs on, see interior.h, and from
    // a 64-byte boundary of d when streamed); the loops of each filter finish the ends.
    const Interior in(n, L);
    int from = std::max(in.detail_begin, 16);
    const auto address = reinterpret_cast<std::uintptr_t>(d);
    const bool stream = half >= kStreamFewest && address % sizeof(double) == 0;
    if (stream) from += static_cast<int>((8 - (address / sizeof(double) + from) % 8) % 8);
    const int to = simd::widest<true>(from, [&](auto use) {
      return detail::FilterLoops<typename decltype(use)::type>::decimate_pair(
          x, half, h, g, L, c, d, from, in.coarse_end, stream);
    });
    if (to > from) {
      detail_wrapped(x, n, g, L, d, in.wrapped_to);
      detail_interior(x, g, L, d, in.detail_begin, from);
      coarse_interior(x, h, L, c, 0, from);
      coarse_interior(x, h, L, c, to, in.coarse_end);
      detail_interior(x, g, L, d, to, half);
      coarse_wrapped(x, n, h, L, c, in.wrapped_from);
      return;
    }
  }
  if (half <= kPairChunk) {  // one chunk: the two kernels as they stand, each compact
    decimate_coarse(x, c, n, h, L);
    decimate_detail(x, d, n, g, L);
    return;
  }
  const Interior in(n, L);
  detail_wrapped(x, n, g, L, d, in.wrapped_to);
  for (int i = 0; i < half; i += kPairChunk) {
    const int end = std::min(half, i + kPairChunk);
    coarse_interior(x, h, L, c, i, std::min(end, in.coarse_end));
    detail_interior(x, g, L, d, std::max(i, in.detail_begin), end);
  }
  coarse_wrapped(x, n, h, L, c, in.wrapped_from);
}

}  // namespace sigmex
