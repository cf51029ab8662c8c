// The standard normal's upper tail Phi~(y) = P(Z > y) and Mills ratio R(y) = Phi~(y) / phi(y),
// from +, -, *, / and exp alone, so that they have the same bits on every platform: libm's erfc
// does not (aarch64's differs from x86-64's in the last bits), while exp does.
#ifndef SIGMEX_DENOISE_NORMAL_TAIL_H
#define SIGMEX_DENOISE_NORMAL_TAIL_H

#include <cmath>

namespace sigmex::normal_tail {

constexpr double kInvSqrt2Pi = 0.39894228040143267794;  // 1 / sqrt(2 pi)

// R on [0, 4) as a Chebyshev series in t = y/2 - 1: the coefficients of
// R(y) = sqrt(pi/2) exp(y^2/2) erfc(y / sqrt 2) computed at 60 digits and rounded to doubles,
// summed by Clenshaw's recurrence; relative error below 5e-16 (about 2 ulps).
constexpr int kSeriesTerms = 29;
constexpr double kSeries[kSeriesTerms] = {
    1.134375247931184,      -0.45105502220699667,   0.16057284946436629,    -0.05239520306636461,
    0.015909910721187276,   -0.004543535521544856,  0.0012298714899776565,  -0.00031744699622108976,
    7.850473067380276e-05,  -1.867302938952089e-05, 4.285710924096716e-06,  -9.516922159896553e-07,
    2.0494708577314013e-07, -4.288733698753204e-08, 8.736136814787177e-09,  -1.7349372350327286e-09,
    3.363708611210224e-10,  -6.37465547088068e-11,  1.1821676202974904e-11, -2.147435146917948e-12,
    3.824503436964753e-13,  -6.683519880892728e-14, 1.1469432827355577e-14, -1.9341501922356977e-15,
    3.207242612694642e-16,  -5.232725533400965e-17, 8.404683085059793e-18,  -1.3296525166476237e-18,
    2.072954231855336e-19,
};
// From here on Laplace's continued fraction R(y) = 1/(y + 1/(y + 2/(y + 3/(y + ...)))),
// evaluated from depth 40 up, which neither underflows nor loses digits to exp(y^2/2).
constexpr double kFractionFrom = 4.0;
constexpr int kFractionDepth = 40;  // to the last bit for y >= 4

inline double normal_pdf(double y) { return kInvSqrt2Pi * std::exp(-0.5 * y * y); }

// R(y) for y >= 0 (NaN for NaN).
inline double mills_nonnegative(double y) {
  if (y < kFractionFrom) {
    const double t = 0.5 * y - 1, t2 = 2 * t;
    double b1 = 0, b2 = 0;
    for (int k = kSeriesTerms - 1; k >= 1; --k) {
      const double b = kSeries[k] + t2 * b1 - b2;
      b2 = b1;
      b1 = b;
    }
    return 0.5 * kSeries[0] + t * b1 - b2;
  }
  double r = 0;
  for (int k = kFractionDepth; k >= 1; --k) r = k / (y + r);
  return 1 / (y + r);
}

// Phi~(y), accurate in the upper tail where 1 - Phi(y) would cancel; 1 - Phi~(-y) below 0.
inline double upper_tail(double y) {
  if (y < 0) return 1 - upper_tail(-y);
  return normal_pdf(y) * mills_nonnegative(y);
}

// R(y); below 0 the quotient itself (+inf for y < -38, where phi underflows).
inline double mills_ratio(double y) {
  if (y < 0) return upper_tail(y) / normal_pdf(y);
  return mills_nonnegative(y);
}

}  // namespace sigmex::normal_tail

#endif
