// The inner loops of the Hartley engine and the DCT permutations and rotations, in a scalar
// form and the AVX2 and AVX-512 forms that give the same bits: each vector lane is one
// butterfly or one rotation pair, with the operations of the scalar loop in the same order.
#ifndef SIGMEX_TRIG_HARTLEY_LOOPS_H
#define SIGMEX_TRIG_HARTLEY_LOOPS_H

#include <cstddef>
#include <cstdint>

#include "../simd/lanes.h"

namespace sigmex::trig_detail {

// The general butterflies j = 1 .. t - 1 (t = q / 2) of the block of length 4q at i, twiddle
// k = j stride from the four runs of f entries after table[0]. With `fused`, the outputs that
// stay in the block's first half are divided by r2 once, and those in its quarters twice: the
// divisions of the next two passes, taken while the values are at hand.
// Every form starts at j = from; the scalar form runs to t - 1, the AVX2 (AVX-512) form does the
// butterflies four (eight) at a time while that many remain and returns the first j it left.
void general_butterflies(double* x, std::size_t i, std::size_t q, std::size_t stride,
                         const double* table, std::size_t f, bool fused, std::size_t from);

// The loops that have a schedule of their own at one vector width rather than one loop for
// every width, named by the wrapper S of simd/lanes.h that the kernel's one dispatch selected
// (simd::select): HartleyLoops<S> is defined for the widths that have such loops, in the file
// that compiles that width.
template <class S>
struct HartleyLoops;

template <>
struct HartleyLoops<simd::Avx2> {
  static std::size_t general_butterflies(double* x, std::size_t i, std::size_t q,
                                         std::size_t stride, const double* table, std::size_t f,
                                         bool fused, std::size_t from);
};

template <>
struct HartleyLoops<simd::Avx512> {
  // Finishes the block, the last butterflies with masked lanes.
  static std::size_t general_butterflies(double* x, std::size_t i, std::size_t q,
                                         std::size_t stride, const double* table, std::size_t f,
                                         bool fused, std::size_t from);

  // The first and middle butterflies of the block of length 4q at i (q > 1) with the divisions
  // of `fused`, the eight divisions packed.
  static void special_butterflies_fused(double* x, std::size_t i, std::size_t q);

  // dst[k] = src[r(k)] for k < n = 2^m, r reversing m binary digits; with `mirrored`,
  // dst[n - 1 - k] = src[r(k)] instead. m >= 6, no overlap.
  static void bit_reverse_copy(const double* src, double* dst, std::uint32_t m, bool mirrored);

  // dst[2k] = V[k] and dst[2k + 1] = V[n - 1 - k] for k < n/2, V = src bit-reversed (n = 2^m):
  // the permutation and the DCT-III's undoing of the even-odd reordering in one pass, the odd
  // entries negated with `negate_odd`. m >= 6, no overlap.
  static void bit_reverse_unfold(const double* src, double* dst, std::uint32_t m, bool negate_odd);

  // The DCT-II's even-odd reordering: work[k] = x[2k], work[n/2 + k] = x[n - 1 - 2k], k < n/2,
  // the odd samples negated with `negate_odd`. n >= 16, no overlap.
  static void fold(const double* x, double* work, std::size_t n, bool negate_odd);

  // rotate_pairs on mirrored arrays: `in` holds entry j at n - 1 - j, and so does `out` with
  // `mirrored_out` (then in and out are one array or do not overlap; otherwise they do not
  // overlap). n >= 4.
  static void rotate_pairs_mirrored(const double* in, double* out, std::size_t n,
                                    const double* table, bool mirrored_out);

  // Every pass of eight leaves at once, a lane per leaf: the transforms of length len (8 or 16)
  // at leaves[0..7] in place, as passes_in_block does them one by one, the leaves of 16 with the
  // twiddles of stride `stride` for that length.
  static void leaves(double* const* leaves, std::size_t len, const double* table, std::size_t f,
                     std::size_t stride);
};

}  // namespace sigmex::trig_detail

#endif
