// Empirical Bayes thresholding: the core against a plain transcription of its formulas, the
// posterior median against the posterior integrated numerically, its shape (odd, monotone, zero
// exactly on [-t, t], between 0 and x, x - a for large x), the fitted weight against the
// likelihood maximised on a grid and on sparse data, and bad inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "../core/denoise/normal_tail.h"
#include "numeric_support.h"
#include "sigmex/denoise.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using V = std::vector<double>;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
constexpr double kA = kLaplaceScale;

// --- a plain transcription ------------------------------------------------------------------

double plain_phi(double y) { return 0.39894228040143267794 * std::exp(-0.5 * y * y); }
// The normal tail's own test is NormalTail below; the rule's transcription takes it as it is.
double plain_upper(double y) { return sigmex::normal_tail::upper_tail(y); }
double plain_mills(double y) { return sigmex::normal_tail::mills_ratio(y); }

// Phi~^{-1}(q): A&S 26.2.23 on the nearer tail, three Halley steps.
double plain_inverse_upper(double q) {
  const double p = q <= 0.5 ? q : 1 - q;
  const double s = std::sqrt(-2 * std::log(p));
  double v = s - (2.515517 + s * (0.802853 + s * 0.010328)) /
                     (1 + s * (1.432788 + s * (0.189269 + s * 0.001308)));
  for (int k = 0; k < 3; ++k) {
    const double e = (plain_upper(v) - p) / plain_phi(v);
    v += e / (1 - 0.5 * v * e);
  }
  return q <= 0.5 ? v : -v;
}

double plain_beta(double x, double a) {
  return 0.5 * a * (plain_mills(a - x) + plain_mills(a + x)) - 1;
}

// The largest x in [0, a + 40] (by bisection) where P(mu > 0 | x) <= 1/2.
double plain_threshold(double w, double a) {
  if (w == 1) return 0;
  double lo = 0, hi = a + 40;
  for (;;) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) return lo;
    if (plain_mills(a - mid) - plain_mills(a + mid) - 2 * (1 / w - 1) / a <= 0)
      lo = mid;
    else
      hi = mid;
  }
}

double plain_median(double x, double w, double a, double t) {
  const double ax = std::fabs(x);
  if (ax <= t) return 0;
  const double c = ax - a;
  const double q = 0.5 * plain_upper(-c) + 0.5 * plain_phi(c) * plain_mills(ax + a) +
                   plain_phi(c) * (1 / w - 1) / a;
  const double m = c + plain_inverse_upper(q);
  return m > 0 ? std::copysign(m, x) : 0.0;
}

double plain_weight(const V& d, double sigma, double a) {
  const double n = static_cast<double>(d.size());
  const double u = std::sqrt(2 * std::log(n));
  const double lowest = 1 / (1 + 0.5 * a * (plain_mills(a - u) - plain_mills(a + u)));
  auto score = [&](double w) {
    double s = 0;
    for (double v : d) s += 1 / (w + 1 / plain_beta(v / sigma, a));
    return s;
  };
  if (score(1) >= 0) return 1;
  if (score(lowest) <= 0) return lowest;
  double lo = lowest, hi = 1;
  for (;;) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) return lo;
    if (score(mid) > 0)
      lo = mid;
    else
      hi = mid;
  }
}

// --- helpers ---------------------------------------------------------------------------------

// N(0, sigma^2) noise, a fraction `share` of the values carrying a spike of +-size.
V sparse_data(std::size_t n, double share, double size, double sigma, unsigned seed) {
  std::mt19937_64 rng(seed);
  std::normal_distribution<double> normal(0.0, sigma);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  V d(n);
  for (double& v : d) {
    const double spike = u(rng) < share ? (u(rng) < 0.5 ? -size : size) : 0.0;
    v = spike + normal(rng);
  }
  return d;
}

V shrunk(const V& d, double sigma, shrink_kind kind) {
  V y(d.size()), s(d.size());
  empirical_bayes_shrink(d.data(), y.data(), static_cast<std::int64_t>(d.size()), sigma, kA, kind,
                         s.data());
  return y;
}

double fitted_weight(const V& d, double sigma) {
  V s(d.size());
  return empirical_bayes_weight(d.data(), static_cast<std::int64_t>(d.size()), sigma, kA, s.data());
}

// The posterior median found from the posterior itself: the atom (1 - w) phi(x) at 0 and the
// density w (a/2) exp(-a|u|) phi(x - u), integrated by the midpoint rule in long double.
long double integrated_median(long double x, long double w, long double a) {
  const long double lo = -std::fabs(x) - 14, hi = std::fabs(x) + 14;
  const int steps = 400000;
  const long double h = (hi - lo) / steps;
  auto density = [&](long double u) {
    const long double z = x - u;
    return w * a / 2 * std::exp(-a * std::fabs(u) - z * z / 2) / std::sqrt(2 * M_PIl);
  };
  const long double atom = (1 - w) * std::exp(-x * x / 2) / std::sqrt(2 * M_PIl);
  long double total = atom;
  for (int i = 0; i < steps; ++i) total += h * density(lo + (i + 0.5L) * h);
  const long double half = total / 2;
  long double below = 0;
  bool atom_passed = false;
  for (int i = 0; i < steps; ++i) {
    const long double u = lo + (i + 0.5L) * h;
    if (!atom_passed && u > 0) {
      if (below + atom >= half) return 0;
      below += atom;
      atom_passed = true;
    }
    const long double step = h * density(u);
    if (below + step >= half) return u - h / 2 + h * (half - below) / step;
    below += step;
  }
  return hi;
}

// --- tests -----------------------------------------------------------------------------------

TEST(EmpiricalBayes, SameBitsAsThePlainTranscription) {
  struct Case {
    std::size_t n;
    double share, size, sigma;
  } cases[] = {{1, 0, 0, 1},        {2, 0.5, 4, 1},   {64, 0.1, 6, 0.3}, {1000, 0.05, 5, 1},
               {4096, 0.0, 0, 2.5}, {512, 0.9, 3, 1}, {256, 0.02, 60, 1}};
  for (const Case& c : cases) {
    const V d = sparse_data(c.n, c.share, c.size * c.sigma, c.sigma, 11);
    const double w = plain_weight(d, c.sigma, kA);
    EXPECT_EQ(fitted_weight(d, c.sigma), w) << c.n;
    const double t = plain_threshold(w, kA);
    EXPECT_EQ(empirical_bayes_threshold(w, kA), t);
    V soft(d.size()), hard(d.size());
    for (std::size_t i = 0; i < d.size(); ++i) {
      soft[i] = c.sigma * plain_median(d[i] / c.sigma, w, kA, t);
      hard[i] = std::fabs(d[i]) > c.sigma * t ? d[i] : 0.0;
    }
    EXPECT_TRUE(same_bits(shrunk(d, c.sigma, shrink_kind::soft), soft)) << c.n;
    EXPECT_TRUE(same_bits(shrunk(d, c.sigma, shrink_kind::hard), hard)) << c.n;
    V s(d.size());
    EXPECT_EQ(rule_threshold(threshold_rule::empirical_bayes, d.data(),
                             static_cast<std::int64_t>(d.size()), c.sigma, s.data()),
              c.sigma * t);
  }
  for (double x : {-45.0, -3.0, 0.0, 0.5, 2.0, 7.5, 37.0, 39.0, 1e6})
    EXPECT_EQ(laplace_beta(x, 0.3), plain_beta(x, 0.3)) << x;
}

// Sets of 2048 values and more settle most bisection steps by bounds on the score, evaluating
// beta and the sum only where the bounds hold 0: the weight keeps the transcription's bits
// across noise alone (no sum at all), weights near the lowest one (the bounds' hardest calls),
// a root inside (the sum takes over midway), all signal, values past the bounds' cells and
// infinities, and a narrow prior (beta near -1 at 0, where the bounds give up).
TEST(EmpiricalBayes, BoundedStepsKeepTheBisectionsBits) {
  struct Case {
    std::size_t n;
    double share, size, sigma, a;
  } cases[] = {{2048, 0, 0, 1, kA},      {30000, 0, 0, 0.7, kA},   {20000, 0.0005, 4, 1, kA},
               {20000, 0.002, 3, 1, kA}, {20000, 0.004, 3, 1, kA}, {5000, 0.05, 5, 2, kA},
               {3000, 1, 6, 1, kA},      {4096, 0.01, 12, 1, kA},  {4096, 0.2, 1e308, 1, kA},
               {4096, 0.05, 4, 1, 0.02}, {4096, 0.05, 4, 1, 3.0}};
  for (const Case& c : cases) {
    const V d = sparse_data(c.n, c.share, c.size * c.sigma, c.sigma, 7);
    V s(d.size());
    const double w = empirical_bayes_weight(d.data(), static_cast<std::int64_t>(d.size()), c.sigma,
                                            c.a, s.data());
    EXPECT_EQ(w, plain_weight(d, c.sigma, c.a)) << c.n << " " << c.share << " " << c.a;
  }
  // The posterior medians of values at the threshold's neighbours, for sigma whose sigma * t
  // is normal, overflows or is subnormal: 0 exactly up to t, the median past it.
  // Uniform noise weighs so little that the values put at t keep the lowest weight.
  std::mt19937_64 rng(2);
  std::uniform_real_distribution<double> u(-1, 1);
  for (double sigma : {1.0, 3e-7, 1e307, 1e-310}) {
    V d(100000);
    for (double& v : d) v = sigma * u(rng);
    const double t = plain_threshold(plain_weight(d, sigma, kA), kA);
    for (int k = -2; k <= 2; ++k) {
      d[100 + k] = (k % 2 ? -1 : 1) * sigma * (t * (1 + k * 1e-16));
      d[200 + k] = (k % 2 ? -1 : 1) * sigma * (t * (1 + k * 1e-3));
    }
    const double w = plain_weight(d, sigma, kA);
    ASSERT_EQ(plain_threshold(w, kA), t) << sigma;
    const V y = shrunk(d, sigma, shrink_kind::soft);
    V want(d.size());
    for (std::size_t i = 0; i < d.size(); ++i)
      want[i] = sigma * plain_median(d[i] / sigma, w, kA, t);
    EXPECT_TRUE(same_bits(y, want)) << sigma;
  }
  // Uniform noise, every beta below 0: the lowest weight.
  V d(10000), s(d.size());
  for (double& v : d) v = u(rng);
  EXPECT_EQ(empirical_bayes_weight(d.data(), 10000, 0.74, kA, s.data()), plain_weight(d, 0.74, kA));
}

TEST(EmpiricalBayes, MedianMatchesTheIntegratedPosterior) {
  for (double w : {0.02, 0.3, 1.0})
    for (double x : {0.7, 2.5, 3.6, 5.0, 9.0}) {
      const laplace_posterior p = make_laplace_posterior(w, kA);
      const double want = static_cast<double>(integrated_median(x, w, kA));
      EXPECT_NEAR(posterior_median(p, x), want, 1e-6) << w << " " << x;
    }
}

TEST(EmpiricalBayes, MedianShape) {
  for (double w : {1e-4, 0.05, 0.5, 1.0}) {
    const laplace_posterior p = make_laplace_posterior(w, kA);
    ASSERT_TRUE(p.t >= 0 && std::isfinite(p.t));
    // Zero exactly on [-t, t], and continuous where it leaves 0.
    for (double x : {0.0, -0.0, 0.5 * p.t, p.t, -p.t}) {
      const double m = posterior_median(p, x);
      EXPECT_EQ(m, 0.0) << x;
      EXPECT_FALSE(std::signbit(m)) << x;
    }
    // Steep for a small weight (nearly hard thresholding), but continuous.
    // (Without an atom t = 0, and the median, c + Phi~^-1(q) with c near -a, is resolved to
    // about 1e-16 absolute: taken at 1e-12 there.)
    const double past = posterior_median(p, p.t > 0 ? p.t * (1 + 1e-12) + 1e-300 : 1e-12);
    EXPECT_GT(past, 0.0) << w;
    EXPECT_LT(past, 1e-5) << w;
    double previous = 0;
    for (double x = 0; x < 60; x += 0.01) {
      const double m = posterior_median(p, x);
      EXPECT_EQ(posterior_median(p, -x), x == 0 ? m : -m);  // odd
      ASSERT_GE(m, previous) << w << " " << x;              // nondecreasing
      ASSERT_LE(m, x);                                      // not past 0, not beyond x
      previous = m;
    }
    // x - a plus a term that vanishes like phi(x - a).
    for (double x : {12.0, 30.0, 45.0, 1e10})
      EXPECT_NEAR(posterior_median(p, x), x - kA, 1e-9 * x) << w << " " << x;
  }
  // The threshold grows as the weight falls; a weight of 1 has none.
  EXPECT_EQ(empirical_bayes_threshold(1.0, kA), 0.0);
  EXPECT_LT(empirical_bayes_threshold(0.1, kA), empirical_bayes_threshold(0.01, kA));
  EXPECT_EQ(empirical_bayes_threshold(0.0, kA), kInf);
}

TEST(EmpiricalBayes, WeightMaximisesTheLikelihood) {
  const V d = sparse_data(2000, 0.1, 4, 1, 3);
  auto log_likelihood = [&](long double w) {
    long double s = 0;
    for (double v : d) s += std::log1p(w * static_cast<long double>(laplace_beta(v, kA)));
    return s;
  };
  const double w = fitted_weight(d, 1.0);
  for (double dw : {-1e-3, 1e-3}) EXPECT_GT(log_likelihood(w), log_likelihood(w + dw));
}

TEST(EmpiricalBayes, WeightOfSparseData) {
  // Data from the model: 5% of the means drawn from the Laplace prior of scale a, in N(0, 1)
  // noise (and the same at sigma = 0.01): the weight is near 0.05, for the prior's a and for
  // a wider prior.
  for (double a : {kA, 0.2})
    for (unsigned seed : {1u, 2u})
      for (double sigma : {1.0, 0.01}) {
        std::mt19937_64 rng(seed);
        std::normal_distribution<double> normal(0.0, sigma);
        std::exponential_distribution<double> size(a);
        std::uniform_real_distribution<double> u(0.0, 1.0);
        V d(20000), s(d.size());
        for (double& v : d)
          v = normal(rng) + (u(rng) < 0.05 ? (u(rng) < 0.5 ? -sigma : sigma) * size(rng) : 0.0);
        const double w = empirical_bayes_weight(d.data(), 20000, sigma, a, s.data());
        EXPECT_NEAR(w, 0.05, 0.01) << a << " " << seed << " " << sigma;
      }
  // Spikes of one size (5% of +-5): the Laplace prior, with its mass near 0, takes part of the
  // noise as signal, and the likelihood's maximum (0.159 by a general-purpose optimiser on the
  // same model) lies well above 0.05; still far from the all-noise and all-signal ends.
  const V spikes = sparse_data(20000, 0.05, 5, 1, 1);
  EXPECT_GT(fitted_weight(spikes, 1.0), 0.1);
  EXPECT_LT(fitted_weight(spikes, 1.0), 0.25);
  // Pure noise: the lowest weight, whose threshold is the universal one.
  const V noise = sparse_data(1024, 0, 0, 1, 4);
  const double lowest = fitted_weight(noise, 1.0);
  EXPECT_NEAR(empirical_bayes_threshold(lowest, kA), std::sqrt(2 * std::log(1024.0)), 1e-12);
  // All signal: a weight of 1.
  EXPECT_EQ(fitted_weight(sparse_data(256, 1, 30, 1, 5), 1.0), 1.0);
}

TEST(EmpiricalBayes, BadAndEdgeInputs) {
  const V d = {1, -2, 3, 0.5};
  V s(4);
  const struct {
    double sigma, a;
  } nan_cases[] = {{kNaN, kA}, {-1, kA}, {kInf, kA}, {1, 0}, {1, -1}, {1, kNaN}, {1, kInf}};
  for (auto c : nan_cases)
    EXPECT_TRUE(std::isnan(empirical_bayes_weight(d.data(), 4, c.sigma, c.a, s.data())))
        << c.sigma << " " << c.a;
  for (double w : {-0.1, 1.5, kNaN}) EXPECT_TRUE(std::isnan(empirical_bayes_threshold(w, kA)));
  EXPECT_TRUE(std::isnan(empirical_bayes_threshold(0.5, 0.0)));
  // A NaN among the coefficients spoils the whole set, as it spoils the weight.
  const V with_nan = {1, kNaN, 3, 0.5};
  for (double v : shrunk(with_nan, 1.0, shrink_kind::soft)) EXPECT_TRUE(std::isnan(v));
  EXPECT_TRUE(std::isnan(posterior_median(make_laplace_posterior(0.1, kA), kNaN)));
  // No noise keeps everything; an empty set and one value need no weight.
  EXPECT_TRUE(same_bits(shrunk(d, 0.0, shrink_kind::soft), d));
  EXPECT_EQ(empirical_bayes_weight(nullptr, 0, 1.0, kA, nullptr), 1.0);
  EXPECT_EQ(fitted_weight({2.0}, 1.0), 1.0);
  // An infinite coefficient stays infinite; the others still get a finite weight.
  const V with_inf = {kInf, -1, 0.2, 3};
  const V y = shrunk(with_inf, 1.0, shrink_kind::soft);
  EXPECT_EQ(y[0], kInf);
  EXPECT_TRUE(std::isfinite(y[3]));
}

}  // namespace

// The tail from +, -, *, / and exp against libm's erfc, whose argument y / sqrt 2 is rounded
// (a relative error of about y^2 ulps in the result): across the series, the continued fraction
// and the reflection below 0, and its edges.
TEST(NormalTail, AgreesWithErfcToAFewUlps) {
  using sigmex::normal_tail::mills_ratio;
  using sigmex::normal_tail::upper_tail;
  for (int i = -9000; i <= 9000; ++i) {
    const double y = i / 1000.0 + 1e-7 * (i % 7);
    const double want = 0.5 * std::erfc(y * 0.70710678118654752440);
    EXPECT_NEAR(upper_tail(y), want, 1e-15 * (1 + y * y) * want) << y;
    if (y > -8) {
      EXPECT_NEAR(mills_ratio(y), want / plain_phi(y), 1e-15 * (1 + y * y) * want / plain_phi(y))
          << y;
    }
  }
  EXPECT_EQ(upper_tail(kInf), 0.0);
  EXPECT_EQ(upper_tail(-kInf), 1.0);
  EXPECT_NEAR(upper_tail(0.0), 0.5, 2e-16);
  EXPECT_TRUE(std::isnan(upper_tail(std::nan(""))));
  EXPECT_EQ(mills_ratio(-40.0), kInf);
}
