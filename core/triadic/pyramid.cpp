// The triadic pyramid drivers. Each obtains its working arrays for the call; they are
// zero-filled, so a refinement that writes nothing predicts zeros, and owned by unique_ptr,
// so they are released on every path.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "sigmex/triadic.h"

namespace sigmex {
namespace {

using Work = std::unique_ptr<double[]>;

Work obtain(std::ptrdiff_t count) {
  return Work(new (std::nothrow) double[static_cast<std::size_t>(count)]());
}

std::ptrdiff_t power3(int k) {
  std::ptrdiff_t p = 1;
  for (int i = 0; i < k; ++i) p *= 3;
  return p;
}

// 3^((J - j)/2): exact for even J - j, an irrational multiple of sqrt(3) otherwise.
double scale(int J, int j) { return std::pow(3.0, (J - j) * 0.5); }

}  // namespace

bool ternary_join(const double* w, double* y, int n, int J, int L, int mode, RefineStep refine) {
  Work p = obtain(ternary_join_work_size(n));
  if (!p) return false;
  const double sL = scale(J, L);
  const std::ptrdiff_t coarse = power3(L);
  for (std::ptrdiff_t i = 0; i < coarse; ++i) y[i] = w[i] / sL;
  std::ptrdiff_t size = coarse;  // 3^(j-1)
  for (int j = L + 1; j <= J; ++j) {
    refine(y, p.get(), static_cast<int>(size), mode);
    size *= 3;
    const double s = scale(J, j);
    const double* detail = w + size;
    for (std::ptrdiff_t i = 0; i < size; ++i) y[i] = detail[i] / s + p[i];
  }
  return true;
}

bool ternary_split(const double* x, double* w, int n, int J, int L, int mode) {
  Work work = obtain(ternary_split_work_size(n));
  if (!work) return false;
  double* b = work.get();
  double* c = b + n;
  std::copy_n(x, n, b);
  std::ptrdiff_t size = n;  // 3^j
  for (int j = J; j > L; --j) {
    const std::ptrdiff_t coarse = size / 3;
    for (std::ptrdiff_t i = 0; i < coarse; ++i)
      c[i] = ((b[3 * i] + b[3 * i + 1]) + b[3 * i + 2]) / 3.0;
    // The prediction is made in the detail block itself, zero-filled first as a working
    // array would be, then replaced by the scaled difference.
    double* detail = w + size;
    std::fill_n(detail, size, 0.0);
    average_refine(c, detail, static_cast<int>(coarse), mode);
    const double s = scale(J, j);
    for (std::ptrdiff_t i = 0; i < size; ++i) detail[i] = (b[i] - detail[i]) * s;
    std::copy_n(c, coarse, b);
    size = coarse;
  }
  const double sL = scale(J, L);
  for (std::ptrdiff_t i = 0; i < size; ++i) w[i] = sL * b[i];
  return true;
}

}  // namespace sigmex
