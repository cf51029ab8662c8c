#include "dct2_rotations.h"

#include <cmath>

#include "../contracts.h"
#include "../simd/lanes.h"
#include "hartley_constants.h"
#include "hartley_engine.h"
#include "hartley_loops.h"
#include "hartley_runs.h"
#include "sigmex/trig.h"

namespace sigmex::trig_detail {

void prepare_rotations(double* table, std::size_t n) {
  if (table_complete(table, n)) return;
  // The twiddles first, so that the engine finds them and leaves the mark alone; a table the
  // engine alone tagged keeps its twiddles.
  if (n >= 8 && !table_tagged(table, n)) fill_twiddles(table, n);
  fill_rotations(table, n);
  // Every length is marked, 2 and 4 included: their rotations overwrite entries a longer
  // length keeps its twiddles and rotations in, so a kept table goes back to a longer length
  // only after a refill.
  table[0] = static_cast<double>(n) + kRotationsMark;
}

bool transform_arrays_apart(const double* x, const double* y, std::uint32_t m,
                            const double* scratch) {
  const auto n = std::int64_t{1} << m;
  const auto size = static_cast<std::int64_t>(trig_transform_scratch_size(m));
  return contracts::disjoint(x, n, y, n) && contracts::disjoint(scratch, size, x, n) &&
         contracts::disjoint(scratch, size, y, n);
}

void prepare_tables(const CoreArrays& a, std::size_t n) {
  if (!a.fresh) {
    prepare_rotations(a.rotations, n);
    return;
  }
  if (n >= 8) fill_twiddles(a.twiddles, n);
  fill_rotations(a.rotations, n);
}

void fill_rotations(double* table, std::size_t n) {
  const std::size_t half = n / 2;
  const double theta = kPi / (2.0 * static_cast<double>(n));
  double a = 0.0;
  for (std::size_t k = 0; k < half; ++k) {
    const double c = std::cos(a), s = std::sin(a);
    table[half + k] = (c - s) * kH2;
    table[n + k] = (s + c) * kH2;
    a = a + theta;
  }
}

void rotate_pairs(const double* in, double* out, std::size_t n, const double* table) {
  const std::size_t half = n / 2;
  const double* r = table + half;
  const double* s = table + n;
  out[0] = in[0];
  out[half] = in[half];
  const std::size_t from = simd::widest(std::size_t{1}, [&](auto use) {
    return HartleyRuns<typename decltype(use)::type>::rotate_pairs(in, out, n, table, 1);
  });
  for (std::size_t k = from; k < half; ++k) {
    const double a = in[k], b = in[n - k];
    out[k] = a * r[k] + b * s[k];
    out[n - k] = a * s[k] - b * r[k];
  }
}

}  // namespace sigmex::trig_detail
