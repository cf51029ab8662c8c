// Plain transcriptions of the Hartley engine and the DCT-II/III and DST-II/III cores: every
// step as its own loop over a vector, twiddles and rotations recomputed on every call.
#ifndef SIGMEX_TESTS_REFERENCE_TRIG_H
#define SIGMEX_TESTS_REFERENCE_TRIG_H

#include <cmath>
#include <cstddef>
#include <vector>

namespace sigmex::reference {

using Vec = std::vector<double>;
constexpr double kR2 = 1.414213562373095;
constexpr double kH2 = 0.707106781186547;
constexpr double kPi = 3.14159265358979323846;

// Moves bit b to place m - 1 - b; with m = 3, 1 becomes 4.
inline std::size_t reverse_bits(std::size_t i, int m) {
  std::size_t r = 0;
  for (int b = 0; b < m; ++b) r |= ((i >> b) & 1u) << (m - 1 - b);
  return r;
}

// Split-radix Hartley transform, scaled so that applying it twice restores the input. The length
// must be a power of two. Lengths below 8 return early, because n / 8 - 1 would wrap around in
// unsigned arithmetic.
inline Vec hartley(Vec x) {
  const std::size_t n = x.size();
  int m = 0;
  while ((std::size_t{1} << m) < n) ++m;
  if (n == 1) return x;
  if (n == 2) return {(x[0] + x[1]) * kH2, (x[0] - x[1]) * kH2};
  if (n == 4) {
    const double A = (x[0] + x[2]) * 0.5, B = (x[0] - x[2]) * 0.5;
    const double C = (x[1] - x[3]) * 0.5, D = (x[1] + x[3]) * 0.5;
    return {A + D, B + C, A - D, B - C};
  }
  const std::size_t f = n / 8 - 1;
  Vec cos1(f + 1), sin1(f + 1), cos3(f + 1), sin3(f + 1);
  const double e = 2 * kPi / static_cast<double>(n);
  // The angle is built by repeated addition, not as k * e; the two can differ in the last bits.
  double a = e;
  for (std::size_t k = 1; k <= f; ++k) {
    cos1[k] = std::cos(a);
    sin1[k] = std::sin(a);
    cos3[k] = std::cos(3.0 * a);
    sin3[k] = std::sin(3.0 * a);
    a = a + e;
  }
  for (int s = 1; s <= m - 1; ++s) {
    const std::size_t nb = n >> (s - 1), q = nb / 4, t = nb / 8, l = std::size_t{1} << (s - 1);
    // Visits only the blocks still to be split at this size, since each split leaves one half and
    // two quarters. For n = 16 and nb = 4 the first sweep takes blocks 0 and 8, the next takes 12,
    // and 4 is skipped because it was already cut into pairs.
    std::size_t is = 0, id = 2 * nb;
    while (true) {
      for (std::size_t i = is; i < n; i += id) {
        const double a0 = x[i], a1 = x[i + q], a2 = x[i + 2 * q], a3 = x[i + 3 * q];
        x[i] = a0 + a2;
        x[i + q] = a1 + a3;
        x[i + 2 * q] = (a0 - a2) + (a1 - a3);
        x[i + 3 * q] = (a0 - a2) - (a1 - a3);
        if (q > 1) {
          const double b0 = x[i + t], b1 = x[i + t + q], b2 = x[i + t + 2 * q],
                       b3 = x[i + t + 3 * q];
          x[i + t] = b0 + b2;
          x[i + t + q] = b1 + b3;
          x[i + t + 2 * q] = (b0 - b2) * kR2;
          x[i + t + 3 * q] = (b1 - b3) * kR2;
        }
        // At nb = 4, t is 0 and t - 1 would wrap, so t > 1 is tested first. The table index j * l
        // stays at or below n / 8 - l, within the tables.
        for (std::size_t j = 1; t > 1 && j <= t - 1; ++j) {
          const double C1 = cos1[j * l], S1 = sin1[j * l], C3 = cos3[j * l], S3 = sin3[j * l];
          const std::size_t p1 = i + j, p2 = i + q + j, p3 = i + 2 * q + j, p4 = i + 3 * q + j;
          const std::size_t p5 = i + q - j, p6 = i + 2 * q - j, p7 = i + 3 * q - j,
                            p8 = i + 4 * q - j;
          const double X1 = x[p1], X2 = x[p2], X3 = x[p3], X4 = x[p4];
          const double X5 = x[p5], X6 = x[p6], X7 = x[p7], X8 = x[p8];
          const double u = ((X1 - X3) + X5) - X7, v = ((X1 - X3) - X5) + X7;
          const double w = ((X4 - X2) + X6) - X8, z = ((X4 - X2) - X6) + X8;
          x[p1] = X1 + X3;
          x[p2] = X2 + X4;
          x[p5] = X5 + X7;
          x[p6] = X6 + X8;
          x[p3] = u * C1 + w * S1;
          x[p7] = u * S1 - w * C1;
          x[p4] = v * C3 - z * S3;
          x[p8] = v * S3 + z * C3;
        }
      }
      is = 2 * id - nb;
      id = 4 * id;
      if (!(is < n - 1)) break;
    }
    // One division per stage, plus the one after the length-2 pass, makes m in total, which is the
    // overall factor 1 / sqrt(n).
    for (double& v : x) v = v / kR2;
  }
  std::size_t is = 0, id = 4;
  while (true) {
    for (std::size_t i = is; i < n; i += id) {
      const double a0 = x[i], a1 = x[i + 1];
      x[i] = a0 + a1;
      x[i + 1] = a0 - a1;
    }
    is = 2 * id - 2;
    id = 4 * id;
    if (!(is < n - 1)) break;
  }
  for (double& v : x) v = v / kR2;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t r = reverse_bits(i, m);
    if (i < r) std::swap(x[i], x[r]);
  }
  return x;
}

struct Rotations {
  Vec R, S;
};

// R and S are the cosine and sine of a + pi / 4 for a = k * pi / (2n).
inline Rotations rotations(std::size_t n) {
  Rotations rs{Vec(n / 2), Vec(n / 2)};
  const double theta = kPi / (2.0 * static_cast<double>(n));
  double a = 0.0;
  for (std::size_t k = 0; k < n / 2; ++k) {
    rs.R[k] = (std::cos(a) - std::sin(a)) * kH2;
    rs.S[k] = (std::sin(a) + std::cos(a)) * kH2;
    a = a + theta;
  }
  return rs;
}

// Each pair k, n - k passes through the matrix (R, S; S, -R), which is its own inverse because R *
// R + S * S = 1. Entries 0 and n / 2 have no partner and are copied.
inline Vec rotate(const Vec& X, const Rotations& rs) {
  const std::size_t n = X.size();
  Vec out(n);
  out[0] = X[0];
  out[n / 2] = X[n / 2];
  for (std::size_t k = 1; k < n / 2; ++k) {
    out[k] = X[k] * rs.R[k] + X[n - k] * rs.S[k];
    out[n - k] = X[k] * rs.S[k] - X[n - k] * rs.R[k];
  }
  return out;
}

// Takes the even samples forward, then the odd ones backward: for n = 8 the order is 0, 2, 4, 6,
// 7, 5, 3, 1. A single sample skips the loop, so it is copied beforehand.
inline Vec dct2(const Vec& x) {
  const std::size_t n = x.size();
  Vec work(n);
  if (n == 1) work[0] = x[0];
  for (std::size_t k = 0; k < n / 2; ++k) {
    work[k] = x[2 * k];
    work[n / 2 + k] = x[n - 1 - 2 * k];
  }
  return rotate(hartley(work), rotations(n));
}

// Undoes dct2 step by step in reverse; rotate and hartley serve unchanged because each is its own
// inverse. Starting out from x covers length 1, where the loop does nothing.
inline Vec dct3(const Vec& x) {
  const std::size_t n = x.size();
  const Vec work = hartley(rotate(x, rotations(n)));
  Vec out = x;
  for (std::size_t k = 0; k < n / 2; ++k) {
    out[2 * k] = work[k];
    out[n - 1 - 2 * k] = work[n / 2 + k];
  }
  return out;
}

inline Vec alternate(Vec x) {
  for (std::size_t j = 1; j < x.size(); j += 2) x[j] = -x[j];
  return x;
}

inline Vec reversed(const Vec& x) { return Vec(x.rbegin(), x.rend()); }

// Flipping the signs of odd samples turns the cosine sums into sine sums in reverse frequency
// order, which reversed puts right. dst3 applies the inverse steps in the opposite order.
inline Vec dst2(const Vec& x) { return reversed(dct2(alternate(x))); }
inline Vec dst3(const Vec& x) { return alternate(dct3(reversed(x))); }

}  // namespace sigmex::reference

#endif
