// Split-radix decimation-in-frequency fast Hartley transform, orthonormal, in place.
#include <cmath>
#include <cstddef>
#include <cstring>

#include "hartley_constants.h"
#include "hartley_permute.h"
#include "sigmex/trig.h"

namespace sigmex {
namespace {
using trig_detail::kH2;
using trig_detail::kPi;
using trig_detail::kR2;

// Angles advance by repeated addition, so the table holds exactly the values every caller
// of the same length computes.
void fill_twiddles(double* table, std::size_t n, std::size_t f) {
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

// Every pass divides all n >= 8 entries by r2, and these divisions take most of the engine's
// time. A lane of a packed division rounds exactly as the scalar one, so divide four at a
// time, with the widest registers the processor offers where the toolchain can pick them at
// load time.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__ELF__)
#define SIGMEX_WIDEST_VECTORS __attribute__((target_clones("avx", "default")))
#else
#define SIGMEX_WIDEST_VECTORS
#endif

SIGMEX_WIDEST_VECTORS void divide_all(double* x, std::size_t n) {
#if defined(__GNUC__)
  typedef double Quad __attribute__((vector_size(4 * sizeof(double))));
  const Quad r2 = {kR2, kR2, kR2, kR2};
  for (std::size_t i = 0; i < n; i += 4) {
    Quad v;
    std::memcpy(&v, x + i, sizeof v);
    v = v / r2;
    std::memcpy(x + i, &v, sizeof v);
  }
#else
  for (std::size_t i = 0; i < n; ++i) x[i] = x[i] / kR2;
#endif
}

// The butterflies of one block of length nb = 4q starting at i.
void block_butterflies(double* x, std::size_t i, std::size_t q, std::size_t stride,
                       const double* table, std::size_t f) {
  {
    const double a0 = x[i], a1 = x[i + q], a2 = x[i + 2 * q], a3 = x[i + 3 * q];
    x[i] = a0 + a2;
    x[i + q] = a1 + a3;
    x[i + 2 * q] = (a0 - a2) + (a1 - a3);
    x[i + 3 * q] = (a0 - a2) - (a1 - a3);
  }
  if (q <= 1) return;
  const std::size_t t = q / 2;
  {
    const std::size_t p = i + t;
    const double b0 = x[p], b1 = x[p + q], b2 = x[p + 2 * q], b3 = x[p + 3 * q];
    x[p] = b0 + b2;
    x[p + q] = b1 + b3;
    x[p + 2 * q] = (b0 - b2) * kR2;
    x[p + 3 * q] = (b1 - b3) * kR2;
  }
  for (std::size_t j = 1; j < t; ++j) {
    const std::size_t k = j * stride;
    const double c1 = table[k], s1 = table[f + k], c3 = table[2 * f + k], s3 = table[3 * f + k];
    const std::size_t p1 = i + j, p2 = i + q + j, p3 = i + 2 * q + j, p4 = i + 3 * q + j;
    const std::size_t p5 = i + q - j, p6 = i + 2 * q - j, p7 = i + 3 * q - j, p8 = i + 4 * q - j;
    const double x1 = x[p1], x2 = x[p2], x3 = x[p3], x4 = x[p4];
    const double x5 = x[p5], x6 = x[p6], x7 = x[p7], x8 = x[p8];
    const double u = ((x1 - x3) + x5) - x7;
    const double v = ((x1 - x3) - x5) + x7;
    const double w = ((x4 - x2) + x6) - x8;
    const double z = ((x4 - x2) - x6) + x8;
    x[p1] = x1 + x3;
    x[p2] = x2 + x4;
    x[p5] = x5 + x7;
    x[p6] = x6 + x8;
    x[p3] = u * c1 + w * s1;
    x[p7] = u * s1 - w * c1;
    x[p4] = v * c3 - z * s3;
    x[p8] = v * s3 + z * c3;
  }
}

}  // namespace

void fast_hartley(double* x, std::uint32_t m, double* table) {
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
  if (!trig_detail::table_tagged(table, n)) fill_twiddles(table, n, f);

  for (std::uint32_t s = 1; s < m; ++s) {
    const std::size_t nb = n >> (s - 1);
    const std::size_t stride = std::size_t{1} << (s - 1);
    // L-shaped schedule: the blocks of this length left by the earlier stages.
    std::size_t is = 0, id = 2 * nb;
    do {
      for (std::size_t i = is; i < n; i += id) block_butterflies(x, i, nb / 4, stride, table, f);
      is = 2 * id - nb;
      id = 4 * id;
    } while (is < n - 1);
    divide_all(x, n);
  }

  std::size_t is = 0, id = 4;
  do {
    for (std::size_t i = is; i < n; i += id) {
      const double a = x[i], b = x[i + 1];
      x[i] = a + b;
      x[i + 1] = a - b;
    }
    is = 2 * id - 2;
    id = 4 * id;
  } while (is < n - 1);
  divide_all(x, n);

  trig_detail::bit_reverse(x, m);
}

}  // namespace sigmex
