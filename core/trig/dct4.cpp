// DCT-IV read off a real FFT eight times as long, the signal at its odd positions.
//
// In that FFT of 4n complex points only the first n inputs can be nonzero, (0, x[k]), and y
// reads Re F[j] for odd j alone, which needs the complex spectrum G at odd indices only. So
// the kernel runs the part of the FFT that reaches y, each remaining butterfly, twiddle and
// split step with its operands and operations exactly as the full transform has them:
// - after the bit reversal, x[k] sits at position 4 r(k) and its three neighbours are zeros,
//   so the first two passes reduce to fixed operations on x[k] and constants that are the
//   same butterflies' results on exact zeros (signed zeros, NaN and infinities included);
// - of every later pass only the butterflies at odd offsets feed an odd output, so the
//   values that matter are those at odd positions: 2n complex numbers, kept in split arrays
//   (real parts, then imaginary parts), the pass of span 4h (doubles) becoming butterflies
//   (q, q + h) with the recurrence's odd iterates as twiddles;
// - the last pass and the split step run together, each pair j, 4n - j reading two outputs
//   of the last pass, and write y straight away.
// Every twiddle is still the recurrence's own iterate: each pass's recurrence runs from its
// start as far as its last odd offset, all of them side by side (their latencies overlap)
// into tables (in the work array, the split step's in y), the last pass's and the split's for
// their first half only, the second half continuing the same recurrences in the final loop.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "../contracts.h"
#include "../simd/lanes.h"
#include "dct4_runs.h"
#include "sigmex/dct4.h"
#include "turn.h"

namespace sigmex {
namespace {

using trig_detail::complex_turn;
using trig_detail::split_butterfly;
using trig_detail::split_turn;
using trig_detail::SplitRun;
using trig_detail::Turn;

// The full route, for the lengths below the first the reduced one serves.
void dct4_full(const double* x, double* y, double* work, std::int64_t count) {
  std::fill(work, work + 8 * count, 0.0);
  for (std::int64_t i = 0; i < count; ++i) work[2 * i + 1] = x[i];
  real_fft(work, 8 * count);
  const double c = std::sqrt(2.0 / static_cast<double>(count));
  for (std::int64_t k = 0; k < count; ++k) y[k] = c * work[4 * k + 2];
}

// Re F[j] of the split step from A = G[j], B = G[N/2 - j] and the step's twiddle.
inline double split_real(double Ar, double Ai, double Br, double Bi, double wr, double wi) {
  const double h1r = 0.5 * (Ar + Br);
  const double h2r = 0.5 * (Ai + Bi);
  const double h2i = -0.5 * (Ar - Br);
  return h1r + wr * h2r - wi * h2i;
}

std::int64_t reversed(std::int64_t k, int digits) {
  std::int64_t r = 0;
  for (int i = 0; i < digits; ++i) r = (r << 1) | ((k >> i) & 1);
  return r;
}

// The loops below take the vector wrapper S of the path the kernel selected (simd::Scalar: none).
template <class S>
using Lanes = trig_detail::SplitButterflies<S>;

template <class S>
void run(const SplitRun& r, std::int64_t count) {
  std::int64_t t = 0;
  if constexpr (simd::is_vector<S>) t = Lanes<S>::run(r, count);
  for (; t < count; ++t) split_butterfly(r.ar[t], r.ai[t], r.br[t], r.bi[t], r.wr[t], r.wi[t]);
}

template <class S>
void quad(const trig_detail::SplitQuad& q, std::int64_t count) {
  std::int64_t t = 0;
  if constexpr (simd::is_vector<S>) t = Lanes<S>::quad(q, count);
  for (; t < count; ++t) {
    split_butterfly(q.re[0][t], q.im[0][t], q.re[1][t], q.im[1][t], q.wr[0][t], q.wi[0][t]);
    split_butterfly(q.re[2][t], q.im[2][t], q.re[3][t], q.im[3][t], q.wr[0][t], q.wi[0][t]);
    split_butterfly(q.re[0][t], q.im[0][t], q.re[2][t], q.im[2][t], q.wr[1][t], q.wi[1][t]);
    split_butterfly(q.re[1][t], q.im[1][t], q.re[3][t], q.im[3][t], q.wr[2][t], q.wi[2][t]);
  }
}

template <class S>
void pass(double* re, double* im, std::int64_t len, std::int64_t h, const double* wr,
          const double* wi) {
  if constexpr (simd::is_vector<S>) return Lanes<S>::pass(re, im, len, h, wr, wi);
  for (std::int64_t i = 0; i < len; i += 2 * h)
    for (std::int64_t t = 0; t < h; ++t)
      split_butterfly(re[i + t], im[i + t], re[i + h + t], im[i + h + t], wr[t], wi[t]);
}

// Where the tables lie: in the work array past the values, T (3n doubles), the pass with
// butterflies (q, q + h), h = 4 .. n/2, at 2(h - 4), real parts then imaginary parts, and the
// last pass's first n/2 twiddles at 2n; the split step's first n/2 in y (x is read by then),
// twiddle u at y[u] and y[n - 1 - u], the two outputs the final loop writes when it reads it.
struct Tables {
  double* T;
  std::int64_t n;
  double* y;
  double* pass_re(std::int64_t h) const { return T + 2 * (h - 4); }
  double* pass_im(std::int64_t h) const { return T + 2 * (h - 4) + h; }
  double* last_re() const { return T + 2 * n; }
  double* last_im() const { return T + 2 * n + n / 2; }
};

template <class S>
void pass_pair(double* re, double* im, std::int64_t len, std::int64_t h, const Tables& tb) {
  const double* w0r = tb.pass_re(h);
  const double* w0i = tb.pass_im(h);
  const double* w1r = tb.pass_re(2 * h);
  const double* w1i = tb.pass_im(2 * h);
  if constexpr (simd::is_vector<S>) return Lanes<S>::pass_pair(re, im, len, h, w0r, w0i, w1r, w1i);
  for (std::int64_t i = 0; i < len; i += 4 * h)
    quad<S>({{re + i, re + i + h, re + i + 2 * h, re + i + 3 * h},
             {im + i, im + i + h, im + i + 2 * h, im + i + 3 * h},
             {w0r, w1r, w1r + h},
             {w0i, w1i, w1i + h}},
            h);
}

// Fills the tables; returns the last pass's and the split step's recurrences where the
// tables stop (both at iterate n), for the final loop to go on with. With vectors, all the
// recurrences run as lanes; without, the three longest live in registers and the shorter
// ones, done within the first quarter, in memory.
// Tuning constant: below this n the lanes' set-up costs more than they save (cos_four at
// n = 64 took 5% longer with them, at 256 7% less; interleaved runs of scripts/bench_compare).
constexpr std::int64_t kLaneTurnsFrom = 128;

template <class S>
void fill_tables(const Tables& tb, Turn& last, Turn& split) {
  const std::int64_t half = tb.n / 2;
  if constexpr (simd::is_vector<S>) {
    if (tb.n >= kLaneTurnsFrom) {
      trig_detail::TurnChain chains[67];
      int count = 0;
      chains[count++] = {split, tb.y, tb.y + tb.n - 1, -1, half};
      chains[count++] = {last, tb.last_re(), tb.last_im(), 1, half};
      for (std::int64_t h = half; h >= 4; h /= 2)
        chains[count++] = {complex_turn(4 * h), tb.pass_re(h), tb.pass_im(h), 1, h};
      Lanes<S>::turns(chains, count);
      split = chains[0].w;
      last = chains[1].w;
      return;
    }
  }
  struct Chain {
    Turn w;
    double* re;
    double* im;
    std::int64_t len;
  };
  Chain chains[64];
  int count = 0;
  for (std::int64_t h = half / 2; h >= 4; h /= 2)
    chains[count++] = {complex_turn(4 * h), tb.pass_re(h), tb.pass_im(h), h};
  Turn widest = complex_turn(4 * half), lw = last, sw = split;
  double* wr = tb.pass_re(half);
  double* wi = tb.pass_im(half);
  double* lr = tb.last_re();
  double* li = tb.last_im();
  double* y = tb.y;
  const std::int64_t n = tb.n;
  const bool has_widest = half >= 4;
  int active = count;
  for (std::int64_t u = 0; u < half; ++u) {
    y[u] = sw.wr;
    y[n - 1 - u] = sw.wi;
    sw.advance();
    sw.advance();
    lw.advance();  // odd iterates 2u + 1
    lr[u] = lw.wr;
    li[u] = lw.wi;
    lw.advance();
    if (has_widest) {
      widest.advance();
      wr[u] = widest.wr;
      wi[u] = widest.wi;
      widest.advance();
    }
    while (active > 0 && chains[active - 1].len <= u) --active;
    for (int c = 0; c < active; ++c) {
      Chain& ch = chains[c];
      ch.w.advance();
      ch.re[u] = ch.w.wr;
      ch.im[u] = ch.w.wi;
      ch.w.advance();
    }
  }
  last = lw;
  split = sw;
}

// Tuning constant: tiles of 2^3 by 2^3 blocks of eight, so that a tile's reads of x stay on
// 2 * 8 cache lines and its writes are runs of 8 blocks (256 B of re and of im); sized for
// 64-byte lines. Measured with the sweep described at kBlock below: kTileBits 2, 3 and 4 came
// out the same within its noise.
constexpr int kTileBits = 3;
constexpr std::int64_t kTile = std::int64_t{1} << kTileBits;

// The first three passes, from x to the split arrays: x[k] and x[k + n/2] share a block of
// eight after the bit reversal, whose odd positions become re/im[4B .. 4B + 3], B = r(k).
void first_passes(const double* x, double* re, double* im, std::int64_t n) {
  const double z = 0.0;
  // Span 2: the twiddle (1, 0) on a zero neighbour.
  const Turn w2 = complex_turn(2);
  const double tr2 = w2.wr * z - w2.wi * z;
  const double ti2 = w2.wr * z + w2.wi * z;
  const double qr = z - tr2, qi = z - ti2;  // the zero pair's lower output
  // Span 4, offset 1: its lower input is that zero pair's output.
  Turn w4 = complex_turn(4);
  w4.advance();
  const double t4r = w4.wr * qr - w4.wi * qi;
  const double t4i = w4.wr * qi + w4.wi * qr;
  const double ur = qr + t4r, vr = qr - t4r;
  // Span 8, offsets 1 and 3.
  Turn w8 = complex_turn(8);
  w8.advance();
  const double w1r = w8.wr, w1i = w8.wi;
  w8.advance();
  w8.advance();
  const double w3r = w8.wr, w3i = w8.wi;

  const std::int64_t half = n / 2;
  auto block_of_eight = [&](std::int64_t k, std::int64_t B) {
    const std::int64_t q = 4 * B;
    const double a = x[k] - ti2, b = x[k + half] - ti2;
    double uar = ur, uai = a + t4i, ubr = ur, ubi = b + t4i;
    double var = vr, vai = a - t4i, vbr = vr, vbi = b - t4i;
    split_butterfly(uar, uai, ubr, ubi, w1r, w1i);
    split_butterfly(var, vai, vbr, vbi, w3r, w3i);
    re[q] = uar;
    im[q] = uai;
    re[q + 1] = var;
    im[q + 1] = vai;
    re[q + 2] = ubr;
    im[q + 2] = ubi;
    re[q + 3] = vbr;
    im[q + 3] = vbi;
  };
  int digits = 0;
  while ((std::int64_t{1} << digits) < half) ++digits;
  if (digits < 2 * kTileBits) {
    for (std::int64_t B = 0; B < half; ++B) block_of_eight(reversed(B, digits), B);
    return;
  }
  // Tiles: with B = (a, m, b), a and b of kTileBits digits, k = r(B) = (r(b), r(m), r(a)), so
  // a tile's writes are runs of consecutive B and its reads stay on 2 kTile lines of x.
  std::int64_t flip[kTile];
  for (std::int64_t i = 0; i < kTile; ++i) flip[i] = reversed(i, kTileBits);
  const int middle = digits - 2 * kTileBits, top = digits - kTileBits;
  for (std::int64_t m = 0; m < (std::int64_t{1} << middle); ++m) {
    const std::int64_t rm = reversed(m, middle);
    for (std::int64_t a = 0; a < kTile; ++a) {
      const std::int64_t B0 = (a << top) | (m << kTileBits), k0 = (rm << kTileBits) | flip[a];
      for (std::int64_t b = 0; b < kTile; ++b) block_of_eight(k0 | (flip[b] << top), B0 | b);
    }
  }
}

// Tuning constants, sized for the machines they were tuned on (32 KiB first-level and 1 MiB
// second-level cache per core). Measured by a sweep on a 2-core AVX-512 machine (Xeon, GCC 12,
// -O2) that others were loading: dct4_transform alone, thread CPU time, n = 2^12, 2^16 and 2^20,
// medians of 3 interleaved runs of kBlock 8192/16384/32768, kColumns 32/64/128, kFused 4/6/8:
// no setting beat these beyond the run's noise (about 15%), so they stay. Retune with the
// cos_four and LocalCosSplit rows of scripts/bench where the caches differ:
// - kBlock: the passes within 16384 complex values (256 KiB of re and im) run block by block,
//   a quarter of the second-level cache;
// - kColumns, kFused: the wider passes run kFused at a time on a copy of kColumns columns of
//   2^kFused rows, 2 * 64 * 64 doubles (64 KiB) of copies.
constexpr std::int64_t kBlock = 16384;  // complex values, 256 KiB
constexpr std::int64_t kColumns = 64;
constexpr int kFused = 6;

// Passes h = 4 .. n/2 over the 2n values. Those within a block of kBlock run block by block;
// the wider ones kFused at a time, a run of columns at a time: the values q + t h of one
// group's block meet only each other in those passes.
template <class S>
void middle_passes(double* re, double* im, const Tables& tb) {
  const std::int64_t M = 2 * tb.n, hmax = tb.n / 2;
  const std::int64_t block = std::min(M, kBlock);
  // Rows h apart alias in the caches, so each group works on a copy of its columns.
  double bre[kColumns << kFused];
  double bim[kColumns << kFused];
  std::int64_t h0 = 4;
  while (h0 <= hmax && 2 * h0 <= block) h0 *= 2;
  // Two passes at a time where two remain: the four values of a radix-4 step stay in registers.
  for (std::int64_t b = 0; b < M; b += block)
    for (std::int64_t h = 4; h < h0; h *= 4) {
      if (2 * h == h0) {
        pass<S>(re + b, im + b, block, h, tb.pass_re(h), tb.pass_im(h));
        break;
      }
      pass_pair<S>(re + b, im + b, block, h, tb);
    }
  for (std::int64_t h = h0; h <= hmax;) {
    int g = 0;
    while (g < kFused && (h << g) <= hmax) ++g;
    const std::int64_t rows = std::int64_t{1} << g, width = h << g;
    for (std::int64_t b = 0; b < M; b += width)
      for (std::int64_t c0 = 0; c0 < h; c0 += kColumns) {
        for (std::int64_t t = 0; t < rows; ++t) {
          std::copy_n(re + b + c0 + t * h, kColumns, bre + t * kColumns);
          std::copy_n(im + b + c0 + t * h, kColumns, bim + t * kColumns);
        }
        for (int p = 0; p < g; p += 2) {
          const std::int64_t step = std::int64_t{1} << p, hp = h << p;
          if (p + 1 == g) {
            for (std::int64_t t = 0; t < rows; ++t) {
              if (t & step) continue;
              const std::int64_t i = t * kColumns, j = (t + step) * kColumns;
              const std::int64_t k = c0 + (t & (step - 1)) * h;
              run<S>({bre + i, bim + i, bre + j, bim + j, tb.pass_re(hp) + k, tb.pass_im(hp) + k},
                     kColumns);
            }
            break;
          }
          const double* w0r = tb.pass_re(hp);
          const double* w0i = tb.pass_im(hp);
          const double* w1r = tb.pass_re(2 * hp);
          const double* w1i = tb.pass_im(2 * hp);
          for (std::int64_t t = 0; t < rows; ++t) {
            if (t & (3 * step)) continue;
            const std::int64_t k = c0 + (t & (step - 1)) * h;
            double* r0 = bre + t * kColumns;
            double* i0 = bim + t * kColumns;
            const std::int64_t s = step * kColumns;
            quad<S>({{r0, r0 + s, r0 + 2 * s, r0 + 3 * s},
                     {i0, i0 + s, i0 + 2 * s, i0 + 3 * s},
                     {w0r + k, w1r + k, w1r + k + hp},
                     {w0i + k, w1i + k, w1i + k + hp}},
                    kColumns);
          }
        }
        for (std::int64_t t = 0; t < rows; ++t) {
          std::copy_n(bre + t * kColumns, kColumns, re + b + c0 + t * h);
          std::copy_n(bim + t * kColumns, kColumns, im + b + c0 + t * h);
        }
      }
    h <<= g;
  }
}

// The last pass (butterflies (q, q + n)) and the split step, pairs q and n - 1 - q together:
// y[q] needs G[2q + 1] (the upper output of butterfly q) and G[4n - 2q - 1] (the lower output
// of butterfly n - 1 - q).
void last_pass_and_split(const double* re, const double* im, double* y, const Tables& tb, Turn last,
                         Turn split) {
  const std::int64_t n = tb.n, half = n / 2;
  const double c = std::sqrt(2.0 / static_cast<double>(n));
  const double* lr = tb.last_re();
  const double* li = tb.last_im();
  for (std::int64_t k = half; k < n; ++k) {
    last.advance();
    const double lwr = last.wr, lwi = last.wi;
    last.advance();
    const double swr = split.wr, swi = split.wi;
    split.advance();
    split.advance();
    const std::int64_t m = n - 1 - k;
    double kar = re[k], kai = im[k], kbr = re[k + n], kbi = im[k + n];
    split_butterfly(kar, kai, kbr, kbi, lwr, lwi);
    double mar = re[m], mai = im[m], mbr = re[m + n], mbi = im[m + n];
    split_butterfly(mar, mai, mbr, mbi, lr[m], li[m]);
    const double mwr = y[m], mwi = y[k];  // the split twiddle of m, read before y is written
    y[k] = c * split_real(kar, kai, mbr, mbi, swr, swi);
    y[m] = c * split_real(mar, mai, kbr, kbi, mwr, mwi);
  }
}

}  // namespace

void dct4_transform(const double* x, double* y, int n, double* work) {
  const std::int64_t count = n;
  assert(contracts::power_of_two(count));
  assert(contracts::disjoint(work, dct4_scratch_size(count), x, count));
  assert(contracts::disjoint(work, dct4_scratch_size(count), y, count));
  if (count < 4) {
    dct4_full(x, y, work, count);
    return;
  }
  double* re = work;
  double* im = work + 2 * count;
  const Tables tb{work + 4 * count, count, y};
  first_passes(x, re, im, count);
  Turn last = complex_turn(4 * count);
  Turn split = split_turn(8 * count);
  simd::select([&](auto use) {
    using S = typename decltype(use)::type;
    fill_tables<S>(tb, last, split);
    middle_passes<S>(re, im, tb);
  });
  last_pass_and_split(re, im, y, tb, last, split);
}

}  // namespace sigmex
