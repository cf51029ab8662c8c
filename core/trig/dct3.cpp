// DCT-III: the steps of the DCT-II core run backwards with the same rotations.
#include <cstddef>

#include "../simd/lanes.h"
#include "dct2_rotations.h"
#include "hartley_engine.h"
#include "hartley_loops.h"
#include "sigmex/trig.h"

namespace sigmex {
namespace {

// The AVX-512 form of the DCT-III (of the DST-III with `sine`), m >= 6. The DST-III's reversal
// is taken as the rotations read x, and its sign alternation as one pass both undoes the
// permutation and the even-odd reordering. x is free once rotated into work.
void dct3_avx512(double* x, double* work, std::uint32_t m, double* table, bool sine) {
  const std::size_t n = std::size_t{1} << m;
  trig_detail::prepare_rotations(table, n);
  if constexpr (detail::x86_simd) {
    if (sine)
      trig_detail::rotate_pairs_mirrored_avx512(x, work, n, table, false);
    else
      trig_detail::rotate_pairs(x, work, n, table);
    trig_detail::hartley_unpermuted(work, m, table, x);
    trig_detail::bit_reverse_unfold_avx512(work, x, m, sine);
  }
}

}  // namespace

void dct3_core(double* x, double* work, std::uint32_t m, double* table) {
  if (detail::x86_simd && m >= 6 && simd::on_path<simd::Avx512>()) {
    dct3_avx512(x, work, m, table, false);
    return;
  }
  const std::size_t n = std::size_t{1} << m;
  trig_detail::prepare_rotations(table, n);
  trig_detail::rotate_pairs(x, work, n, table);
  // x is free once rotated into work.
  trig_detail::hartley_engine(work, m, table, x);
  const std::size_t half = n / 2;
  for (std::size_t k = 0; k < half; ++k) {
    x[2 * k] = work[k];
    x[n - 1 - 2 * k] = work[half + k];
  }
}

void dst3_kernel(double* x, double* work, std::uint32_t m, double* table) {
  if (detail::x86_simd && m >= 6 && simd::on_path<simd::Avx512>()) {
    dct3_avx512(x, work, m, table, true);
    return;
  }
  const std::size_t n = std::size_t{1} << m;
  for (std::size_t k = 0; k < n / 2; ++k) {
    const double t = x[k];
    x[k] = x[n - 1 - k];
    x[n - 1 - k] = t;
  }
  dct3_core(x, work, m, table);
  for (std::size_t j = 1; j < n; j += 2) x[j] = -x[j];
}

}  // namespace sigmex
