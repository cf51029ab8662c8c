// The three refinement steps: n cell values to 3n. The end cells use the end rule on
// themselves and their two inner neighbours; the last cell is the first-cell rule on the
// reversed triple with its thirds stored right to left.
#include <cstddef>

#include "sigmex/triadic.h"

namespace sigmex {
namespace {

void repeat_thirds(const double* m, double* y, std::ptrdiff_t n) {
  for (std::ptrdiff_t i = 0; i < n; ++i) y[3 * i] = y[3 * i + 1] = y[3 * i + 2] = m[i];
}

// The averages, over the first cell's thirds, of the quadratic whose averages over the
// first three cells are a, b, c; weights over 27.
void average_first_cell(double a, double b, double c, double* left, double* middle, double* right) {
  *left = ((41.0 * a - 19.0 * b) + 5.0 * c) / 27.0;
  *middle = ((26.0 * a + 2.0 * b) - c) / 27.0;
  *right = ((14.0 * a + 17.0 * b) - 4.0 * c) / 27.0;
}

}  // namespace

void median_refine(const double* m, double* y, int n, int mode) {
  if (mode == 0) repeat_thirds(m, y, n);
  if (mode != 2 || n < 3) return;
  median_children_end(m[0], m[1], m[2], &y[0], &y[1], &y[2]);
  for (std::ptrdiff_t i = 1; i < n - 1; ++i)
    median_children_mid(m[i - 1], m[i], m[i + 1], &y[3 * i], &y[3 * i + 1], &y[3 * i + 2]);
  // Negating inputs and outputs keeps every row (d changes sign, r does not).
  const std::ptrdiff_t e = n - 1;
  double l, c, r;
  median_children_end(-m[e], -m[e - 1], -m[e - 2], &l, &c, &r);
  y[3 * e + 2] = -l;
  y[3 * e + 1] = -c;
  y[3 * e] = -r;
}

void average_refine(const double* m, double* y, int n, int mode) {
  if (mode == 0) repeat_thirds(m, y, n);
  if (mode != 2 || n < 3) return;
  average_first_cell(m[0], m[1], m[2], &y[0], &y[1], &y[2]);
  for (std::ptrdiff_t i = 1; i < n - 1; ++i) {
    const double e = m[i - 1], g = m[i], f = m[i + 1];
    y[3 * i] = ((5.0 * e + 26.0 * g) - 4.0 * f) / 27.0;
    y[3 * i + 1] = ((29.0 * g - e) - f) / 27.0;
    y[3 * i + 2] = ((26.0 * g - 4.0 * e) + 5.0 * f) / 27.0;
  }
  // By reflection and negation. Rule and negation commute except for the sign of a zero
  // result, which this order fixes.
  const std::ptrdiff_t k = n - 1;
  double l, c, r;
  average_first_cell(-m[k], -m[k - 1], -m[k - 2], &l, &c, &r);
  y[3 * k + 2] = -l;
  y[3 * k + 1] = -c;
  y[3 * k] = -r;
}

// Values at the centres of the thirds of the quadratic through the cell centres; weights
// over 9.
void poly_refine(const double* m, double* y, int n, int mode) {
  if (mode == 0) repeat_thirds(m, y, n);
  if (mode != 2 || n < 3) return;
  {
    const double a = m[0], b = m[1], c = m[2];
    y[0] = ((14.0 * a - 7.0 * b) + 2.0 * c) / 9.0;
    y[1] = a;
    y[2] = ((5.0 * a + 5.0 * b) - c) / 9.0;
  }
  for (std::ptrdiff_t i = 1; i < n - 1; ++i) {
    const double e = m[i - 1], g = m[i], f = m[i + 1];
    y[3 * i] = ((2.0 * e + 8.0 * g) - f) / 9.0;
    y[3 * i + 1] = g;
    y[3 * i + 2] = ((8.0 * g - e) + 2.0 * f) / 9.0;
  }
  // The reversed triple taken directly; the negated form would turn a +0 result into -0.
  const std::ptrdiff_t k = n - 1;
  const double a = m[k], b = m[k - 1], c = m[k - 2];
  y[3 * k + 2] = ((14.0 * a - 7.0 * b) + 2.0 * c) / 9.0;
  y[3 * k + 1] = a;
  y[3 * k] = ((5.0 * a + 5.0 * b) - c) / 9.0;
}

}  // namespace sigmex
