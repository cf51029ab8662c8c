// Radix-2 forward complex FFT: bit reversal, then Danielson-Lanczos passes.
//
// The passes run in a cache-friendly order that leaves every butterfly's operands,
// twiddle and operations exactly as in the plain pass-by-pass, offset-by-offset order:
// - all passes whose butterflies stay inside a block of kBlock doubles run block by block;
// - the wider passes run a chunk of twiddles at a time across the whole array.
// (Blocking the wider passes in a second, larger block measured slower: the twiddle
// recurrence then has to be rerun for every block.)
// Within a pass the butterflies touch disjoint pairs, and a butterfly of span s depends only
// on its own 2s-block after the narrower passes, so neither reordering changes a bit.
// Each pass still takes its twiddles from one sine pair and the multiplicative recurrence,
// in the recurrence's own order; the stack tables only hold them while they are used.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "../simd/lanes.h"
#include "complex_fft_runs.h"
#include "sigmex/dct4.h"
#include "turn.h"

namespace sigmex {
namespace {

// Tuning constants of complex_fft and real_fft, which the modules reach only through
// dct4_full (lengths below 4, 16 doubles at most): these matter to callers of the C++ API.
// - kBlock: 4096 doubles (32 KiB) fill the first-level cache, so the narrow passes over a block
//   never leave it; the wide passes take kChunk twiddles at a time, which fit beside a block's
//   stream. The same operations in the same order for any value (the bit-for-bit tests pass
//   with 2048 and 16384).
// Swept 2026-12-16 on a 2-core AVX-512 Xeon 2.0 GHz (32 KiB L1d / 1 MiB L2 per core) loaded
// by other builds: complex_fft alone in a throwaway Google Benchmark program, nn = 2^8..2^20,
// medians of 9 interleaved rounds of CPU time. kBlock 2048 ran 0.95..0.99 of 4096 (within the
// noise), 8192 and 16384 within 3% but 14% slower at 2^16; kTileBits below.
constexpr std::int64_t kBlock = 4096;  // doubles, 32 KiB
constexpr std::int64_t kChunk = kBlock / 2;

inline void butterfly(double* d, std::int64_t i, std::int64_t span, double wr, double wi) {
  const std::int64_t j = i + span;
  const double tr = wr * d[j] - wi * d[j + 1];
  const double ti = wr * d[j + 1] + wi * d[j];
  d[j] = d[i] - tr;
  d[j + 1] = d[i + 1] - ti;
  d[i] = d[i] + tr;
  d[i + 1] = d[i + 1] + ti;
}

// The butterflies i0 + 2t, t < count, of one span with the twiddle pairs tw[2t], tw[2t + 1].
void butterfly_run(double* d, std::int64_t i0, std::int64_t span, const double* tw,
                   std::int64_t count) {
  std::int64_t t = simd::widest(std::int64_t{0}, [&](auto use) {
    return trig_detail::ComplexRuns<typename decltype(use)::type>::butterfly_run(d + i0, span, tw,
                                                                                 count);
  });
  for (; t < count; ++t) butterfly(d, i0 + 2 * t, span, tw[2 * t], tw[2 * t + 1]);
}

std::int64_t reversed(std::int64_t k, int digits) {
  std::int64_t r = 0;
  for (int i = 0; i < digits; ++i) r = (r << 1) | ((k >> i) & 1);
  return r;
}

// Moves complex element k to r(k). Small lengths swap pair by pair; longer ones move
// tiles: with k = (x, m, y), x the top and y the bottom kTileBits digits, r(k) is
// (r(y), r(m), r(x)), so the 2^kTileBits runs of a middle value m land, transposed, on
// those of r(m), and every run is a contiguous stretch of memory.
// Tuning constant: tiles of 2^4 by 2^4 complex values (4 KiB, two of them in flight) are
// sized for the first-level cache and whole cache lines per run. Swept 3..6 with kBlock above:
// 3 within 3% of 4; 5 and 6 6% to 35% slower at 2^8 and 2^10 (more lengths swapped pair by
// pair), up to 15% slower to 2^18, the same at 2^20. A permutation: no value changes a bit.
constexpr int kTileBits = 4;
constexpr std::int64_t kTile = std::int64_t{1} << kTileBits;

void bit_reverse(double* d, std::int64_t nn) {
  int digits = 0;
  while ((std::int64_t{1} << digits) < nn) ++digits;
  if (digits < 2 * kTileBits) {
    for (std::int64_t k = 0; k < nn; ++k) {
      const std::int64_t r = reversed(k, digits);
      if (k < r) {
        std::swap(d[2 * k], d[2 * r]);
        std::swap(d[2 * k + 1], d[2 * r + 1]);
      }
    }
    return;
  }
  const int middle_digits = digits - 2 * kTileBits;
  const int top_shift = digits - kTileBits;
  std::int64_t flip[kTile];
  for (std::int64_t i = 0; i < kTile; ++i) flip[i] = reversed(i, kTileBits);
  double a[2 * kTile * kTile];
  double b[2 * kTile * kTile];
  auto load = [&](double* tile, std::int64_t m) {
    for (std::int64_t x = 0; x < kTile; ++x) {
      const double* run = d + 2 * ((x << top_shift) | (m << kTileBits));
      std::copy(run, run + 2 * kTile, tile + 2 * x * kTile);
    }
  };
  auto store = [&](const double* tile, std::int64_t m) {  // tile (x, y) goes to (r(y), m, r(x))
    for (std::int64_t y = 0; y < kTile; ++y) {
      double* run = d + 2 * ((flip[y] << top_shift) | (m << kTileBits));
      for (std::int64_t x = 0; x < kTile; ++x) {
        run[2 * flip[x]] = tile[2 * (x * kTile + y)];
        run[2 * flip[x] + 1] = tile[2 * (x * kTile + y) + 1];
      }
    }
  };
  for (std::int64_t m = 0; m < (std::int64_t{1} << middle_digits); ++m) {
    const std::int64_t rm = reversed(m, middle_digits);
    if (rm < m) continue;
    load(a, m);
    if (rm != m) load(b, rm);
    store(a, rm);
    if (rm != m) store(b, m);
  }
}

// The butterflies of one pass over all L doubles, a chunk of twiddles at a time. The
// first block's butterflies run alongside the recurrence, which is one long dependency
// chain, so the chain costs little extra time.
void chunked_pass(double* d, std::int64_t L, std::int64_t span, double* tw) {
  trig_detail::Turn w = trig_detail::complex_turn(span);
  for (std::int64_t t0 = 0; t0 < span / 2; t0 += kChunk) {
    const std::int64_t count = span / 2 - t0 < kChunk ? span / 2 - t0 : kChunk;
    const std::int64_t first = 2 * t0;
    for (std::int64_t t = 0; t < count; ++t) {
      tw[2 * t] = w.wr;
      tw[2 * t + 1] = w.wi;
      butterfly(d, first + 2 * t, span, w.wr, w.wi);
      w.advance();
    }
    for (std::int64_t i0 = first + 2 * span; i0 < L; i0 += 2 * span)
      butterfly_run(d, i0, span, tw, count);
  }
}

}  // namespace

void complex_fft(double* d, std::int64_t nn) {
  bit_reverse(d, nn);
  const std::int64_t L = 2 * nn;
  double tw[2 * kChunk];

  // Narrow passes: twiddles of every span below the block size, s/2 pairs of them from
  // pair s/2 - 1 on (kBlock/2 - 1 pairs in all).
  const std::int64_t block = L < kBlock ? L : kBlock;
  for (std::int64_t span = 2; span < block; span *= 2)
    trig_detail::complex_turn(span).fill(tw + span - 2, span / 2);
  for (std::int64_t b = 0; b < L; b += block)
    for (std::int64_t span = 2; span < block; span *= 2) {
      const double* w = tw + span - 2;
      for (std::int64_t i0 = b; i0 < b + block; i0 += 2 * span)
        butterfly_run(d, i0, span, w, span / 2);
    }

  for (std::int64_t span = block; span < L; span *= 2) chunked_pass(d, L, span, tw);
}

}  // namespace sigmex
