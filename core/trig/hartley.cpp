// Split-radix decimation-in-frequency fast Hartley transform, orthonormal, in place.
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

#include "../simd/lanes.h"
#include "hartley_butterfly.h"
#include "hartley_constants.h"
#include "hartley_engine.h"
#include "hartley_loops.h"
#include "hartley_permute.h"
#include "hartley_runs.h"
#include "sigmex/trig.h"

namespace sigmex {
namespace {
using trig_detail::kH2;
using trig_detail::kPi;
using trig_detail::kR2;

// The engine below is a template over the path S that hartley_unpermuted selects once:
// simd::Scalar, or a vector wrapper of simd/lanes.h. Only AVX-512 has its own schedule for the
// last passes of a cached block and masked butterflies; every path gives the same bits.
template <class S>
inline constexpr bool is_avx512 = std::is_same_v<S, simd::Avx512>;

// Every pass divides all n >= 8 entries by r2, and these divisions take much of the engine's
// time. A lane of a packed division rounds exactly as the scalar one.
template <class S>
void divide_all(double* x, std::size_t n) {
  std::size_t i = 0;
  if constexpr (simd::is_vector<S>) i = trig_detail::HartleyRuns<S>::divide_by_r2(x, n);
  for (; i < n; ++i) x[i] = x[i] / kR2;
}

// The butterflies of one block of length nb = 4q starting at i. With `fused`, the results are
// divided by r2 as general_butterflies describes, the special butterflies' outputs alike.
template <class S>
void block_butterflies(double* x, std::size_t i, std::size_t q, std::size_t stride,
                       const double* table, std::size_t f, bool fused) {
  if constexpr (is_avx512<S>) {
    if (fused && q > 1) {
      trig_detail::HartleyLoops<S>::special_butterflies_fused(x, i, q);
      trig_detail::HartleyLoops<S>::general_butterflies(x, i, q, stride, table, f, fused, 1);
      return;
    }
  }
  auto half = [fused](double v) { return fused ? v / kR2 : v; };
  auto quarter = [fused](double v) { return fused ? v / kR2 / kR2 : v; };
  {
    const double a0 = x[i], a1 = x[i + q], a2 = x[i + 2 * q], a3 = x[i + 3 * q];
    x[i] = half(a0 + a2);
    x[i + q] = half(a1 + a3);
    x[i + 2 * q] = quarter((a0 - a2) + (a1 - a3));
    x[i + 3 * q] = quarter((a0 - a2) - (a1 - a3));
  }
  if (q <= 1) return;
  const std::size_t t = q / 2;
  {
    const std::size_t p = i + t;
    const double b0 = x[p], b1 = x[p + q], b2 = x[p + 2 * q], b3 = x[p + 3 * q];
    x[p] = half(b0 + b2);
    x[p + q] = half(b1 + b3);
    x[p + 2 * q] = quarter((b0 - b2) * kR2);
    x[p + 3 * q] = quarter((b1 - b3) * kR2);
  }
  std::size_t from = 1;
  if constexpr (is_avx512<S>) {  // finishes the block, masking the last lanes
    trig_detail::HartleyLoops<S>::general_butterflies(x, i, q, stride, table, f, fused, 1);
    return;
  }
  if constexpr (std::is_same_v<S, simd::Avx2>)
    from =
        trig_detail::HartleyLoops<S>::general_butterflies(x, i, q, stride, table, f, fused, from);
  trig_detail::general_butterflies(x, i, q, stride, table, f, fused, from);
}

// The twiddles one block length reads: entry k of run r at table[r f + k stride].
struct Twiddles {
  const double* table;
  std::size_t f;
  std::size_t stride;
};

// All passes of a block of length len whose entries hold every earlier pass's division, one
// pass at a time over the block: the plain schedule of a transform of length len, with the
// twiddles of length len in tw. Blocks small enough for the first-level cache end here.
template <class S>
void passes_in_block(double* x, std::size_t len, const Twiddles& tw) {
  for (std::size_t nb = len; nb >= 4; nb /= 2) {
    // L-shaped schedule: the blocks of this length left by the earlier passes.
    std::size_t is = 0, id = 2 * nb;
    do {
      for (std::size_t i = is; i < len; i += id)
        block_butterflies<S>(x, i, nb / 4, tw.stride * (len / nb), tw.table, tw.f, false);
      is = 2 * id - nb;
      id = 4 * id;
    } while (is < len - 1);
    divide_all<S>(x, len);
  }
  std::size_t is = 0, id = 4;
  do {
    for (std::size_t i = is; i < len; i += id) {
      const double a = x[i], b = x[i + 1];
      x[i] = a + b;
      x[i + 1] = a - b;
    }
    is = 2 * id - 2;
    id = 4 * id;
  } while (is < len - 1);
  divide_all<S>(x, len);
}

// Blocks of 16 and 8 end the depth-first walk of a cached block on the AVX-512 path. Each
// runs every remaining pass on its own entries, so eight of them go through the vector lanes
// together: the divisions after each pass stay packed, where blocks this short would leave the
// passes' own butterflies to scalar code.
template <class S>
class LeafBatches {
 public:
  LeafBatches(const double* table, std::size_t f, std::size_t stride16)
      : table_(table), f_(f), stride16_(stride16) {}
  void add(double* x, std::size_t len) {
    Batch& b = batch(len);
    b.at[b.count++] = x;
    if (b.count == 8) run(b, len);
  }
  // The last, partial batches, their empty lanes on a spare leaf.
  void finish() {
    for (std::size_t len : {std::size_t{8}, std::size_t{16}}) {
      Batch& b = batch(len);
      if (b.count == 0) continue;
      while (b.count < 8) b.at[b.count++] = spare_;
      run(b, len);
    }
  }

 private:
  struct Batch {
    double* at[8];
    std::size_t count = 0;
  };
  Batch& batch(std::size_t len) { return len == 16 ? sixteen_ : eight_; }
  void run(Batch& b, std::size_t len) {
    trig_detail::HartleyLoops<S>::leaves(b.at, len, table_, f_, stride16_);
    b.count = 0;
  }
  const double* table_;
  std::size_t f_, stride16_;
  Batch sixteen_, eight_;
  double spare_[16] = {};
};

// passes_in_block's results, depth first with the divisions taken as results are written, as
// block_depth_first does above the cached length; stride is that of a block of length len.
template <class S>
void cached_depth_first(double* x, std::size_t len, std::size_t stride, const Twiddles& tw,
                        LeafBatches<S>& leaves) {
  if (len <= 16) {
    leaves.add(x, len);
    return;
  }
  block_butterflies<S>(x, 0, len / 4, stride, tw.table, tw.f, true);
  cached_depth_first<S>(x, len / 2, 2 * stride, tw, leaves);
  cached_depth_first<S>(x + len / 2, len / 4, 4 * stride, tw, leaves);
  cached_depth_first<S>(x + 3 * len / 4, len / 4, 4 * stride, tw, leaves);
}

// Tuning constant: blocks of 2^11 doubles (16 KiB) run all their remaining passes while they
// stay in the first-level cache, with room for the twiddles they read. Any value gives the same
// operations in the same order (the bit-for-bit tests pass with 8 and 13). Swept 2026-12-16 on
// a 2-core AVX-512 Xeon 2.0 GHz (32 KiB L1d / 1 MiB L2 per core) loaded by other builds (load
// 5 to 10), medians of CPU time over interleaved rounds of sigmex_bench rows: 9..13 on cos_two
// and cos_three 2^12..2^20 and sin_two 2^16, 2^20 (9 rounds): 9 and 10 within 4% of 11 on 11
// of 12 rows, 12 and 13 too but 26% slower on cos_two 2^20; 8..13 on cos_two and sin_three
// 2^16..2^20 (11 rounds): 0.88 to 1.17 of 11, no value ahead on every row. Nothing beat 11
// beyond the noise. Retune with those rows where the caches differ.
constexpr std::uint32_t kCachedBits = 11;
constexpr std::size_t kCachedBlock = std::size_t{1} << kCachedBits;  // doubles, 16 KiB

// Depth first: a block's butterflies feed only its first half, the next pass's block, and its
// two last quarters, blocks of the pass after that; nothing else reads them. So each entry sees
// exactly the operations of the pass-by-pass order, in the same order, while a block and its
// descendants stay in cache. The divisions of the passes a block's results skip are taken as
// the results are written. levels[b] holds the twiddles of the block length 2^b.
template <class S>
void block_depth_first(double* x, std::uint32_t bits, const Twiddles* levels) {
  const std::size_t len = std::size_t{1} << bits;
  const Twiddles& tw = levels[bits];
  if (len <= kCachedBlock) {
    if constexpr (is_avx512<S>) {
      LeafBatches<S> leaves(tw.table, tw.f, tw.stride * (len / 16));
      cached_depth_first<S>(x, len, tw.stride, tw, leaves);
      leaves.finish();
    } else {
      passes_in_block<S>(x, len, tw);
    }
    return;
  }
  block_butterflies<S>(x, 0, len / 4, tw.stride, tw.table, tw.f, true);
  block_depth_first<S>(x, bits - 1, levels);
  block_depth_first<S>(x + len / 2, bits - 2, levels);
  block_depth_first<S>(x + 3 * len / 4, bits - 2, levels);
}

}  // namespace

namespace trig_detail {

// Angles advance by repeated addition, so the table holds exactly the values every caller
// of the same length computes.
void fill_twiddles(double* table, std::size_t n) {
  const std::size_t f = n / 8 - 1;
  table[0] = static_cast<double>(n);
  const double e = 2.0 * kPi / static_cast<double>(n);
  double a = e;
  for (std::size_t k = 1; k <= f; ++k) {
    table[k] = std::cos(a);
    table[f + k] = std::sin(a);
    table[2 * f + k] = std::cos(3.0 * a);
    table[3 * f + k] = std::sin(3.0 * a);
    a = a + e;
  }
}

namespace {
template <bool Fused>
void butterflies(double* x, std::size_t i, std::size_t q, std::size_t stride, const double* table,
                 std::size_t f, std::size_t from) {
  const std::size_t t = q / 2;
  for (std::size_t j = from; j < t; ++j) {
    const std::size_t k = j * stride;
    const std::size_t p1 = i + j, p2 = i + q + j, p3 = i + 2 * q + j, p4 = i + 3 * q + j;
    const std::size_t p5 = i + q - j, p6 = i + 2 * q - j, p7 = i + 3 * q - j, p8 = i + 4 * q - j;
    double x1 = x[p1], x2 = x[p2], x3 = x[p3], x4 = x[p4];
    double x5 = x[p5], x6 = x[p6], x7 = x[p7], x8 = x[p8];
    hartley_butterfly<Fused>(x1, x2, x3, x4, x5, x6, x7, x8, table[k], table[f + k],
                             table[2 * f + k], table[3 * f + k], kR2);
    x[p1] = x1, x[p2] = x2, x[p3] = x3, x[p4] = x4;
    x[p5] = x5, x[p6] = x6, x[p7] = x7, x[p8] = x8;
  }
}
}  // namespace

void general_butterflies(double* x, std::size_t i, std::size_t q, std::size_t stride,
                         const double* table, std::size_t f, bool fused, std::size_t from) {
  if (fused)
    butterflies<true>(x, i, q, stride, table, f, from);
  else
    butterflies<false>(x, i, q, stride, table, f, from);
}

void hartley_unpermuted(double* x, std::uint32_t m, double* table, double* scratch) {
  const std::size_t n = std::size_t{1} << m;
  if (n == 1) return;
  if (n == 2) {
    const double a = x[0], b = x[1];
    x[0] = (a + b) * kH2;
    x[1] = (a - b) * kH2;
    return;
  }
  if (n == 4) {
    const double a = (x[0] + x[2]) * 0.5, b = (x[0] - x[2]) * 0.5;
    const double c = (x[1] - x[3]) * 0.5, d = (x[1] + x[3]) * 0.5;
    x[0] = a + d;
    x[1] = b + c;
    x[2] = a - d;
    x[3] = b - c;
    return;
  }

  const std::size_t f = n / 8 - 1;
  if (!table_tagged(table, n)) fill_twiddles(table, n);

  // A block of length len reads the twiddles at stride n / len, one cache line per value once
  // the stride reaches a line, over a table that outgrows the caches for long signals: most of
  // the engine's time there. With scratch, each block length down to the cached one gets its
  // own contiguous copy, taken from the copy of the length above (same doubles, moved).
  Twiddles levels[32];
  levels[m] = {table, f, 1};
  double* next = scratch;
  // Quarters of the shortest block above the cached length are the shortest blocks read.
  for (std::uint32_t b = m - 1; m > kCachedBits && b + 1 >= kCachedBits; --b) {
    const std::size_t len = std::size_t{1} << b;
    if (scratch == nullptr) {
      levels[b] = {table, f, n / len};
      continue;
    }
    const Twiddles& up = levels[b + 1];
    const std::size_t fl = len / 8 - 1;
    for (std::size_t r = 0; r < 4; ++r)
      for (std::size_t k = 1; k <= fl; ++k)
        next[r * fl + k] = up.table[r * up.f + 2 * k * up.stride];
    levels[b] = {next, fl, 1};
    next += 4 * fl + 1;
  }
  simd::select([&](auto use) { block_depth_first<typename decltype(use)::type>(x, m, levels); });
}

void hartley_engine(double* x, std::uint32_t m, double* table, double* scratch) {
  hartley_unpermuted(x, m, table, scratch);
  if (m >= 3) bit_reverse(x, m);
}

}  // namespace trig_detail

void fast_hartley(double* x, std::uint32_t m, double* table) {
  trig_detail::hartley_engine(x, m, table, nullptr);
}

}  // namespace sigmex
