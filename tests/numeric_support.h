// Seeded inputs, orthonormal filters and comparisons shared by the numeric tests.
#ifndef SIGMEX_TESTS_NUMERIC_SUPPORT_H
#define SIGMEX_TESTS_NUMERIC_SUPPORT_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace sigmex::test {

inline std::vector<double> random_vector(std::size_t count, unsigned seed) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> v(count);
  for (double& x : v) x = u(rng);
  return v;
}

// Bit-for-bit equality, NaN payloads and the sign of zero included.
inline ::testing::AssertionResult same_bits(const std::vector<double>& got,
                                            const std::vector<double>& want) {
  if (got.size() != want.size())
    return ::testing::AssertionFailure() << "sizes " << got.size() << " and " << want.size();
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (std::memcmp(&got[i], &want[i], sizeof(double)) != 0)
      return ::testing::AssertionFailure()
             << "first difference at " << i << ": " << got[i] << " vs " << want[i];
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult near_all(const std::vector<double>& got,
                                           const std::vector<double>& want, double tol) {
  if (got.size() != want.size())
    return ::testing::AssertionFailure() << "sizes " << got.size() << " and " << want.size();
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (!(std::fabs(got[i] - want[i]) <= tol))
      return ::testing::AssertionFailure()
             << "at " << i << ": " << got[i] << " vs " << want[i] << " (tol " << tol << ")";
  }
  return ::testing::AssertionSuccess();
}

// An orthonormal quadrature mirror filter with `taps` coefficients (taps even, >= 2),
// from a product of rotations (the lattice form), so every length 2..20 is at hand.
inline std::vector<double> orthonormal_filter(int taps, unsigned seed = 11) {
  const int stages = taps / 2;
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> angle(-3.0, 3.0);
  // Polyphase lattice: start from the Haar pair, then alternate delays and rotations.
  std::vector<double> even = {std::sqrt(0.5)}, odd = {std::sqrt(0.5)};
  for (int s = 1; s < stages; ++s) {
    const double a = angle(rng), c = std::cos(a), sn = std::sin(a);
    std::vector<double> ne(even.size() + 1, 0.0), no(odd.size() + 1, 0.0);
    for (std::size_t k = 0; k < even.size(); ++k) {
      ne[k] += c * even[k];
      no[k] += sn * even[k];
      ne[k + 1] -= sn * odd[k];  // delayed branch
      no[k + 1] += c * odd[k];
    }
    even.swap(ne);
    odd.swap(no);
  }
  std::vector<double> h(static_cast<std::size_t>(taps));
  for (int k = 0; k < stages; ++k) {
    h[static_cast<std::size_t>(2 * k)] = even[static_cast<std::size_t>(k)];
    h[static_cast<std::size_t>(2 * k + 1)] = odd[static_cast<std::size_t>(k)];
  }
  return h;
}

}  // namespace sigmex::test

#endif
