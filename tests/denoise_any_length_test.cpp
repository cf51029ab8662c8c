// Denoising signals of any length through the filter bank in every boundary mode: the driver
// against a plain transcription (wavedec's cascade, each level shrunk, waverec's cascade; the
// translation-invariant form as the mean over delays), bit for bit, for every mode, method,
// threshold and transform; and the automatic mode's split between the periodic transforms
// (power-of-two lengths, as before) and the symmetric mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "numeric_support.h"
#include "reference_denoise.h"
#include "reference_dwt.h"
#include "reference_filters.h"
#include "sigmex/denoise.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using namespace sigmex::test::reference_denoise;
using V = std::vector<double>;

// wavedec of D levels, every detail shrunk, waverec; sigma NaN: from the finest details.
V plain_decimated(const V& z, std::size_t n, int D, const Bank& b, dwt_mode mode,
                  threshold_rule rule, shrink_kind kind, double& sigma) {
  std::vector<V> details;
  std::vector<std::size_t> lengths;
  std::vector<dwt_mode> modes;
  V a = z;
  for (int k = 0; k < D; ++k) {
    modes.push_back(mode_at(a.size(), mode));
    lengths.push_back(a.size());
    auto c = reference::dwt_analysis(a, b.dec_lo, b.dec_hi, modes.back());
    details.push_back(c.d);
    a = c.a;
  }
  if (std::isnan(sigma)) sigma = median_abs(details[0]) / 0.6745;
  for (V& d : details) shrink(d, n, sigma, rule, kind);
  for (int k = D - 1; k >= 0; --k) {
    const auto K = static_cast<std::size_t>(k);
    V y = reference::dwt_synthesis(a, details[K], static_cast<std::int64_t>(a.size()), b.rec_lo,
                                   b.rec_hi, modes[K]);
    y.resize(lengths[K]);  // waverec drops the value an odd level gained
    a = y;
  }
  return a;
}

// The mean over delays 0 .. 2^min(D, 6) - 1: circular for periodization, else the mode's
// extension put before the signal.
V plain_spun(const V& x, int D, const Bank& b, dwt_mode mode, threshold_rule rule, shrink_kind kind,
             double& sigma) {
  const std::size_t n = x.size(), shifts = std::size_t{1} << std::min(D, 6);
  V sum(n);
  for (std::size_t s = 0; s < shifts; ++s) {
    V z;
    if (mode == dwt_mode::periodization) {
      z.resize(n);
      for (std::size_t i = 0; i < n; ++i) z[(i + s) % n] = x[i];
    } else {
      for (std::size_t i = 0; i < s; ++i)
        z.push_back(reference::extended_value(
            x, static_cast<std::int64_t>(i) - static_cast<std::int64_t>(s), mode_at(n, mode)));
      z.insert(z.end(), x.begin(), x.end());
    }
    const V out = plain_decimated(z, n, D, b, mode, rule, kind, sigma);
    for (std::size_t i = 0; i < n; ++i) {
      const double v = out[mode == dwt_mode::periodization ? (i + s) % n : s + i];
      sum[i] = s == 0 ? v : sum[i] + v;
    }
  }
  for (double& v : sum) v /= static_cast<double>(shifts);
  return sum;
}

V noisy(std::size_t n, unsigned seed) {
  std::mt19937_64 rng(seed);
  std::normal_distribution<double> noise(0.0, 0.3);
  V x(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i + 1) / static_cast<double>(n);
    x[i] =
        4 * std::sin(4 * M_PI * t) - (t > 0.3 ? 1 : -1) - (t < 0.72 ? 1 : -1) + 3 * t + noise(rng);
  }
  return x;
}

denoise_options options_for(dwt_mode mode, threshold_rule rule, shrink_kind kind,
                            denoise_transform transform, int level) {
  denoise_options o;
  o.automatic_mode = false;
  o.mode = mode;
  o.rule = rule;
  o.kind = kind;
  o.transform = transform;
  o.coarse_level = level;
  return o;
}

V denoised(const V& x, const V& h, const denoise_options& o, double* sigma) {
  V y(x.size());
  denoise_signals(x.data(), y.data(), static_cast<std::int64_t>(x.size()), 1, h.data(),
                  static_cast<int>(h.size()), o, sigma);
  return y;
}

TEST(DenoiseAnyLength, LevelsOfTheLength) {
  denoise_options o;
  EXPECT_EQ(denoise_levels(1, 16, o), 0);
  EXPECT_EQ(denoise_levels(2000, 16, o), 6);  // J = 11, L = 5 for sym8, as at 2048
  EXPECT_EQ(denoise_levels(2048, 16, o), 6);
  EXPECT_EQ(denoise_levels(2049, 16, o), 7);
  EXPECT_EQ(denoise_levels(3, 2, o), 0);  // L = 2 for Haar
  o.coarse_level = 0;
  EXPECT_EQ(denoise_levels(3, 2, o), 2);
  EXPECT_EQ(denoise_levels(1000, 8, o), 10);
  EXPECT_TRUE(uses_periodic_transforms(1024, o));
  EXPECT_FALSE(uses_periodic_transforms(1000, o));
  o.automatic_mode = false;
  o.mode = dwt_mode::periodization;
  EXPECT_FALSE(uses_periodic_transforms(1024, o));
}

// Every mode, method, threshold and transform at lengths odd and even, short and long, a power
// of two given a mode among them; the coarse level 0 makes the short lines go deep.
TEST(DenoiseAnyLength, SameBitsAsThePlainTranscription) {
  const V h = orthonormal_filter(8, 5);
  const Bank b = bank_of(h);
  const struct {
    std::size_t n;
    int level;
  } cases[] = {{1, 0},
               {2, 0},
               {3, 0},
               {5, 1},
               {64, denoise_options::kDefaultLevel},
               {129, denoise_options::kDefaultLevel},
               {1000, denoise_options::kDefaultLevel}};
  for (const auto& c : cases) {
    const V x = noisy(c.n, static_cast<unsigned>(c.n));
    for (dwt_mode mode : kModes) {
      for (threshold_rule rule : kRules) {
        for (shrink_kind kind : {shrink_kind::soft, shrink_kind::hard}) {
          for (denoise_transform tr :
               {denoise_transform::decimated, denoise_transform::translation_invariant}) {
            const denoise_options o = options_for(mode, rule, kind, tr, c.level);
            const int D = denoise_levels(static_cast<std::int64_t>(c.n), 8, o);
            double used = 0, sigma = std::nan("");
            const V got = denoised(x, h, o, &used);
            const V want = D == 0 ? x
                           : tr == denoise_transform::decimated
                               ? plain_decimated(x, c.n, D, b, mode, rule, kind, sigma)
                               : plain_spun(x, D, b, mode, rule, kind, sigma);
            EXPECT_TRUE(same_bits(got, want))
                << c.n << " mode " << static_cast<int>(mode) << " rule " << static_cast<int>(rule)
                << " kind " << static_cast<int>(kind) << " ti " << static_cast<int>(tr);
            if (c.n >= 2)
              EXPECT_EQ(used, sigma) << c.n;
            else
              EXPECT_TRUE(std::isnan(used));
          }
        }
      }
    }
  }
}

// With a noise level of 0 nothing is thresholded: each mode's transform gives the signal back.
TEST(DenoiseAnyLength, NoThresholdGivesTheSignalBackInEveryMode) {
  const V h = orthonormal_filter(12, 3);
  for (std::size_t n : {1u, 2u, 3u, 7u, 100u, 257u}) {
    const V x = random_vector(n, static_cast<unsigned>(n) + 40);
    for (dwt_mode mode : kModes) {
      for (denoise_transform tr :
           {denoise_transform::decimated, denoise_transform::translation_invariant}) {
        denoise_options o = options_for(mode, threshold_rule::universal, shrink_kind::soft, tr, 0);
        o.sigma = 0;
        EXPECT_TRUE(near_all(denoised(x, h, o, nullptr), x, 1e-12))
            << n << " mode " << static_cast<int>(mode);
      }
    }
  }
}

// The automatic mode: a power of two keeps the periodic transforms' bits (the tests of
// denoise_test.cpp against CircSplit and cycle spinning hold them); any other length is the
// symmetric mode's result.
TEST(DenoiseAnyLength, AutomaticModeIsSymmetricOffThePowersOfTwo) {
  const V h = orthonormal_filter(8, 9);
  for (std::size_t n : {3u, 100u, 1025u}) {
    const V x = noisy(n, 7);
    for (denoise_transform tr :
         {denoise_transform::decimated, denoise_transform::translation_invariant}) {
      denoise_options automatic;
      automatic.transform = tr;
      automatic.rule = threshold_rule::empirical_bayes;
      denoise_options symmetric = automatic;
      symmetric.automatic_mode = false;
      symmetric.mode = dwt_mode::symmetric;
      double s1 = 0, s2 = 0;
      EXPECT_TRUE(same_bits(denoised(x, h, automatic, &s1), denoised(x, h, symmetric, &s2)));
      EXPECT_EQ(s1, s2);
    }
  }
  // At 2^J the periodization mode is not CircSplit's phase: the two differ.
  const V x = noisy(256, 8);
  denoise_options automatic;
  automatic.transform = denoise_transform::decimated;
  denoise_options periodization = automatic;
  periodization.automatic_mode = false;
  periodization.mode = dwt_mode::periodization;
  EXPECT_FALSE(
      same_bits(denoised(x, h, automatic, nullptr), denoised(x, h, periodization, nullptr)));
}

TEST(DenoiseAnyLength, ColumnsAreSignalsAndNonFiniteOnesComeOutNaN) {
  const V h = orthonormal_filter(6, 2);
  const std::size_t n = 77;
  V x = random_vector(3 * n, 4), y(3 * n), sigmas(3);
  x[n + 5] = std::nan("");
  const denoise_options o =
      options_for(dwt_mode::smooth, threshold_rule::sure, shrink_kind::soft,
                  denoise_transform::translation_invariant, denoise_options::kDefaultLevel);
  denoise_signals(x.data(), y.data(), static_cast<std::int64_t>(n), 3, h.data(), 6, o,
                  sigmas.data());
  for (std::size_t c : {0u, 2u}) {
    double sigma = 0;
    const V one = denoised(
        V(x.begin() + static_cast<long>(c * n), x.begin() + static_cast<long>((c + 1) * n)), h, o,
        &sigma);
    EXPECT_TRUE(same_bits(
        V(y.begin() + static_cast<long>(c * n), y.begin() + static_cast<long>((c + 1) * n)), one));
    EXPECT_EQ(sigmas[c], sigma);
  }
  for (std::size_t i = n; i < 2 * n; ++i) EXPECT_TRUE(std::isnan(y[i]));
  EXPECT_TRUE(std::isnan(sigmas[1]));
}

}  // namespace
