// DCT-III: the steps of the DCT-II core run backwards with the same rotations.
#include <cstddef>

#include "../contracts.h"
#include "../simd/lanes.h"
#include "dct2_rotations.h"
#include "hartley_engine.h"
#include "hartley_loops.h"
#include "sigmex/trig.h"

namespace sigmex {
namespace trig_detail {
namespace {

// The AVX-512 form, m >= 6. The DST-III's reversal is taken as the rotations read in, and its
// sign alternation as one pass both undoes the permutation and the even-odd reordering.
void dct3_avx512(const CoreArrays& a, std::uint32_t m, bool sine) {
  const std::size_t n = std::size_t{1} << m;
  if constexpr (detail::x86_simd) {
    if (sine)
      rotate_pairs_mirrored_avx512(a.in, a.hartley, n, a.rotations, false);
    else
      rotate_pairs(a.in, a.hartley, n, a.rotations);
    hartley_unpermuted(a.hartley, m, a.twiddles, a.engine);
    bit_reverse_unfold_avx512(a.hartley, a.out, m, sine);
  }
}

}  // namespace

void dct3_steps(const CoreArrays& a, std::uint32_t m, bool sine) {
  const std::size_t n = std::size_t{1} << m;
  prepare_tables(a, n);
  if (detail::x86_simd && m >= 6 && simd::on_path<simd::Avx512>()) {
    dct3_avx512(a, m, sine);
    return;
  }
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
