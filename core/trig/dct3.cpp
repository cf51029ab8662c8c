// DCT-III: the steps of the DCT-II core run backwards with the same rotations.
#include <cstddef>
#include <type_traits>

#include "../contracts.h"
#include "../simd/lanes.h"
#include "dct2_rotations.h"
#include "hartley_engine.h"
#include "hartley_loops.h"
#include "sigmex/trig.h"

namespace sigmex {
namespace trig_detail {
namespace {

// The AVX-512 schedule, m >= 6. The DST-III's reversal is taken as the rotations read in, and
// its sign alternation as one pass both undoes the permutation and the even-odd reordering.
template <class S>
void dct3_wide(const CoreArrays& a, std::uint32_t m, bool sine) {
  using Loops = HartleyLoops<S>;
  const std::size_t n = std::size_t{1} << m;
  if (sine)
    Loops::rotate_pairs_mirrored(a.in, a.hartley, n, a.rotations, false);
  else
    rotate_pairs(a.in, a.hartley, n, a.rotations);
  hartley_unpermuted(a.hartley, m, a.twiddles, a.engine);
  Loops::bit_reverse_unfold(a.hartley, a.out, m, sine);
}

// Every other path and length.
void dct3_plain(const CoreArrays& a, std::uint32_t m, bool sine) {
  const std::size_t n = std::size_t{1} << m;
  double* h = a.hartley;
  if (sine) {
    // The DST-III's reversal, rotated in place.
    for (std::size_t k = 0; k < n; ++k) h[k] = a.in[n - 1 - k];
    rotate_pairs(h, h, n, a.rotations);
  } else {
    rotate_pairs(a.in, h, n, a.rotations);
  }
  hartley_engine(h, m, a.twiddles, a.engine);
  if (n == 1) {
    a.out[0] = h[0];
    return;
  }
  // The DST-III's alternation negates the odd values, those from the second half.
  const std::size_t half = n / 2;
  for (std::size_t k = 0; k < half; ++k) a.out[2 * k] = h[k];
  if (sine)
    for (std::size_t k = 0; k < half; ++k) a.out[n - 1 - 2 * k] = -h[half + k];
  else
    for (std::size_t k = 0; k < half; ++k) a.out[n - 1 - 2 * k] = h[half + k];
}

}  // namespace

void dct3_steps(const CoreArrays& a, std::uint32_t m, bool sine) {
  prepare_tables(a, std::size_t{1} << m);
  simd::select([&](auto use) {
    using S = typename decltype(use)::type;
    if constexpr (std::is_same_v<S, simd::Avx512>)
      if (m >= 6) return dct3_wide<S>(a, m, sine);
    dct3_plain(a, m, sine);
  });
}

}  // namespace trig_detail

// x is free once rotated into work: the engine's scratch until the results go back to it.
void dct3_core(double* x, std::uint32_t m, double* work, double* table) {
  trig_detail::dct3_steps({x, x, work, table, table, x, false}, m, false);
}

void dst3_core(double* x, std::uint32_t m, double* work, double* table) {
  trig_detail::dct3_steps({x, x, work, table, table, x, false}, m, true);
}

// Laid out as dct2_transform lays it out.
void dct3_transform(const double* x, double* y, std::uint32_t m, double* scratch) {
  const std::size_t n = std::size_t{1} << m;
  assert(trig_detail::transform_arrays_apart(x, y, m, scratch));
  trig_detail::dct3_steps({x, y, scratch, y, scratch + n / 2, y + n / 2, true}, m, false);
}

void dst3_transform(const double* x, double* y, std::uint32_t m, double* scratch) {
  const std::size_t n = std::size_t{1} << m;
  assert(trig_detail::transform_arrays_apart(x, y, m, scratch));
  trig_detail::dct3_steps({x, y, scratch, y, scratch + n / 2, y + n / 2, true}, m, true);
}

}  // namespace sigmex
