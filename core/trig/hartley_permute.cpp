#include "hartley_permute.h"

#include <cstddef>
#include <utility>

namespace sigmex::trig_detail {
namespace {

// Tuning constants. Tiles of 2^5 by 2^5 doubles (8 KiB, a pair of them 16 KiB) sit in the
// first-level cache while their runs are transposed; below 2^(2 kTileBits + 2) values the whole
// signal sits there and plain swaps serve. A permutation moves values only, so neither changes
// a result bit. Swept 2026-12-16 on a 2-core AVX-512 Xeon 2.0 GHz (32 KiB L1d / 1 MiB L2 per
// core) loaded by other builds, medians of 9 interleaved rounds of CPU time on the cos_two and
// cos_three rows of sigmex_bench: kTileBits 3..6 (swaps below 2^12) on n = 2^12..2^20, all
// within 3% on cos_two, 0.88..1.03 of 5 on cos_three (a row that jumps between two levels from
// run to run); kBlockedFrom 10..14 on n = 2^8..2^16, within 4% but for that same row. Neither
// is worth more than the noise here; the values stay as sized for the cache.
constexpr std::uint32_t kTileBits = 5;
constexpr std::uint32_t kBlockedFrom = 2 * kTileBits + 2;

std::size_t reverse(std::size_t v, std::uint32_t bits) {
  std::size_t r = 0;
  for (std::uint32_t b = 0; b < bits; ++b) r = (r << 1) | ((v >> b) & 1u);
  return r;
}

// Reversed bytes, for reversing an index of up to 16 digits without a branch per digit.
struct ByteReversal {
  unsigned char r[256];
  constexpr ByteReversal() : r() {
    for (unsigned v = 0; v < 256; ++v) {
      unsigned w = 0;
      for (unsigned b = 0; b < 8; ++b) w |= ((v >> b) & 1u) << (7 - b);
      r[v] = static_cast<unsigned char>(w);
    }
  }
};
constexpr ByteReversal kBytes;

// m <= 16.
void swap_in_place(double* x, std::uint32_t m) {
  const std::size_t n = std::size_t{1} << m;
  for (std::size_t i = 1; i < n; ++i) {
    const std::size_t r =
        ((std::size_t{kBytes.r[i & 255u]} << 8) | kBytes.r[(i >> 8) & 255u]) >> (16 - m);
    if (i < r) std::swap(x[i], x[r]);
  }
}

// Splits an index into top digits a, middle digits b and low digits c (a and c of kTileBits
// each): r(a, b, c) = (r(c), r(b), r(a)). The entries with one middle b form a tile of
// 2^kTileBits runs of contiguous entries, and the permutation maps the tile of b onto the
// tile of r(b) as a transpose with reversed rows and columns, so tiles move through a small
// buffer with every run read and written whole.
void tiled(double* x, std::uint32_t m) {
  constexpr std::size_t side = std::size_t{1} << kTileBits;
  const std::uint32_t middle_bits = m - 2 * kTileBits;
  const std::size_t middles = std::size_t{1} << middle_bits;
  const std::size_t row = std::size_t{1} << (m - kTileBits);  // distance between runs of a tile
  std::size_t rev[side];
  for (std::size_t v = 0; v < side; ++v) rev[v] = reverse(v, kTileBits);
  double buffer[side * side];

  for (std::size_t b = 0; b < middles; ++b) {
    const std::size_t rb = reverse(b, middle_bits);
    if (rb < b) continue;  // done with its partner
    double* tile = x + (b << kTileBits);
    double* partner = x + (rb << kTileBits);
    for (std::size_t a = 0; a < side; ++a)
      for (std::size_t c = 0; c < side; ++c) buffer[a * side + c] = tile[a * row + c];
    if (rb != b) {
      for (std::size_t a = 0; a < side; ++a)
        for (std::size_t c = 0; c < side; ++c) tile[a * row + c] = partner[rev[c] * row + rev[a]];
    }
    for (std::size_t a = 0; a < side; ++a)
      for (std::size_t c = 0; c < side; ++c) partner[a * row + c] = buffer[rev[c] * side + rev[a]];
  }
}

}  // namespace

void bit_reverse(double* x, std::uint32_t m) {
  if (m < kBlockedFrom)
    swap_in_place(x, m);
  else
    tiled(x, m);
}

}  // namespace sigmex::trig_detail
