#include <cmath>

#include "sigmex/tv.h"

#include "../simd/simd_internal.h"
#include "pointwise_avx2.h"

namespace sigmex {

void isotropic_shrink(int count, FieldPlanes re, const FieldPlanes* im, double s, double* w1r,
                      double* w2r, double* w1i, double* w2i) {
  int first = 0;
  if (detail::use_avx2()) first = detail::isotropic_shrink_avx2(count, re, im, s, w1r, w2r, w1i, w2i);
  if (im == nullptr) {
    for (int k = first; k < count; ++k) {
      const double pr = re.a1[k] + re.a3[k], qr = re.a2[k] + re.a4[k];
      const double c = std::sqrt(pr * pr + qr * qr);
      if (s >= c) {
        w1r[k] = 0.0;
        w2r[k] = 0.0;
      } else {
        const double f = (c - s) / c;
        w1r[k] = f * pr;
        w2r[k] = f * qr;
      }
    }
    return;
  }
  for (int k = first; k < count; ++k) {
    const double pr = re.a1[k] + re.a3[k], qr = re.a2[k] + re.a4[k];
    const double pi = im->a1[k] + im->a3[k], qi = im->a2[k] + im->a4[k];
    const double c = std::sqrt(((pr * pr + pi * pi) + qr * qr) + qi * qi);
    if (s >= c) {
      w1r[k] = 0.0;
      w2r[k] = 0.0;
      w1i[k] = 0.0;
      w2i[k] = 0.0;
    } else {
      const double f = (c - s) / c;
      w1r[k] = f * pr;
      w2r[k] = f * qr;
      w1i[k] = f * pi;
      w2i[k] = f * qi;
    }
  }
}

void pair_magnitude(int count, FieldPlanes re, const FieldPlanes* im, double* v) {
  int first = 0;
  if (detail::use_avx2()) first = detail::pair_magnitude_avx2(count, re, im, v);
  if (im == nullptr) {
    for (int k = first; k < count; ++k) {
      const double pr = re.a1[k] + re.a3[k], qr = re.a2[k] + re.a4[k];
      v[k] = std::sqrt(pr * pr + qr * qr);
    }
    return;
  }
  for (int k = first; k < count; ++k) {
    const double pr = re.a1[k] + re.a3[k], qr = re.a2[k] + re.a4[k];
    const double pi = im->a1[k] + im->a3[k], qi = im->a2[k] + im->a4[k];
    v[k] = std::sqrt(((pr * pr + pi * pi) + qr * qr) + qi * qi);
  }
}

}  // namespace sigmex
