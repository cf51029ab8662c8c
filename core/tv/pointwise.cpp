/*
 * Forms the pairs p = a1 + a3 and q = a2 + a4 per element, then either shrinks their length by s
 * or stores that length. A non-null im adds the imaginary parts to one joint length. The vector
 * loops go first and return the index where the scalar loops take over.
 */
#include <cmath>

#include "sigmex/tv.h"

#include "../simd/lanes.h"
#include "tv_loops.h"

namespace sigmex {

// Without im, w1i and w2i are never touched.
void isotropic_shrink(FieldPlanes re, const FieldPlanes* im, double* w1r, double* w2r, double* w1i,
                      double* w2i, int count, double s) {
  const int first = simd::widest<false>(0, [&](auto use) {
    return detail::TvLoops<typename decltype(use)::type>::isotropic_shrink(re, im, w1r, w2r, w1i,
                                                                           w2i, count, s);
  });
  if (im == nullptr) {
    for (int k = first; k < count; ++k) {
      const double pr = re.a1[k] + re.a3[k], qr = re.a2[k] + re.a4[k];
      const double c = std::sqrt(pr * pr + qr * qr);
      // For s >= 0 this also catches c = 0, so the division below never sees a zero length.
      if (s >= c) {
        w1r[k] = 0.0;
        w2r[k] = 0.0;
      } else {
        // For p = 3, q = 4, s = 1: c = 5 and f = 0.8, giving 2.4 and 3.2.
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
      // One real factor for all four parts keeps their ratios.
      const double f = (c - s) / c;
      w1r[k] = f * pr;
      w2r[k] = f * qr;
      w1i[k] = f * pi;
      w2i[k] = f * qi;
    }
  }
}

void pair_magnitude(FieldPlanes re, const FieldPlanes* im, double* v, int count) {
  const int first = simd::widest<false>(0, [&](auto use) {
    return detail::TvLoops<typename decltype(use)::type>::pair_magnitude(re, im, v, count);
  });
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
    // The grouping matches the vector loop's sum, so both round alike.
    v[k] = std::sqrt(((pr * pr + pi * pi) + qr * qr) + qi * qi);
  }
}

}  // namespace sigmex
