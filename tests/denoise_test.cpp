// Thresholds, noise level and one-call denoising: small cases worked by hand, the rules against
// brute-force transcriptions, the denoising drivers against plain transcriptions of the
// decimated transform and of cycle spinning, and the quality on a seeded noisy signal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "numeric_support.h"
#include "reference_filters.h"
#include "sigmex/denoise.h"
#include "sigmex/filters.h"
#include "sigmex/wavelets.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using V = std::vector<double>;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The comparison is strict, so a value equal to t is removed: soft(-3, 2) is -1 and soft(2, 2) is
// 0. A NaN in w or t fails the comparison and gives 0, so NaN cases need checks of their own.
double soft(double w, double t) {
  return std::fabs(w) > t ? std::copysign(std::fabs(w) - t, w) : 0.0;
}

// The seed fixes the engine's sequence, but the standard leaves the algorithm of
// normal_distribution to the library, so the values may differ between standard libraries. Tests
// on this data therefore compare against references computed from the same values, or leave a
// margin.
V gaussian(std::size_t count, unsigned seed, double sigma = 1.0) {
  std::mt19937_64 rng(seed);
  std::normal_distribution<double> normal(0.0, sigma);
  V v(count);
  for (double& x : v) x = normal(rng);
  return v;
}

// A smooth wave with two jumps, and the same in seeded white noise.
V test_signal(std::size_t n) {
  V f(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i + 1) / static_cast<double>(n);
    // The two sign terms add 0 up to t = 0.3, -2 between the jumps and 0 again from t = 0.72 on,
    // so the wave drops by 2 and later climbs back.
    f[i] = 4 * std::sin(4 * M_PI * t) - (t > 0.3 ? 1 : -1) - (t < 0.72 ? 1 : -1);
  }
  return f;
}

// b is read at a's indices, so it must be at least as long as a; an empty a gives 0/0, a NaN.
double rmse(const V& a, const V& b) {
  double s = 0;
  for (std::size_t i = 0; i < a.size(); ++i) s += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(s / static_cast<double>(a.size()));
}

// Takes d by value because it overwrites and sorts it. An even count averages the two middle
// values: {1, -4, 2, 3} sorts to 1, 2, 3, 4 and gives 2.5. d must not be empty, since d[m - 1]
// would then lie outside it.
double plain_median_abs(V d) {
  for (double& v : d) v = std::fabs(v);
  std::sort(d.begin(), d.end());
  const std::size_t m = d.size() / 2;
  return d.size() % 2 ? d[m] : 0.5 * (d[m - 1] + d[m]);
}

// Stein's risk of soft thresholding at t, summed directly, in long double.
long double sure_risk(const V& x, long double t) {
  // The risk is n, minus 2 for each value with |x| <= t, plus the sum of min(x^2, t^2). For {1, 2,
  // 3, 10} at t = 2 that is 4 - 4 + (1 + 4 + 4 + 4) = 13.
  long double risk = static_cast<long double>(x.size());
  for (double v : x) {
    const long double a = std::fabs(static_cast<long double>(v));
    // The bound is inclusive, so a candidate t taken from the data counts its own value as
    // removed. Both sides are the same double widened to long double, so they compare exactly
    // equal.
    if (a <= t) risk -= 2;
    risk += std::min(a * a, t * t);
  }
  return risk;
}

// Works in units of sigma and scales the result back at the end, so sigma must not be 0; that case
// is covered only by the hand-worked table.
double plain_sure(const V& d, double sigma) {
  const double n = static_cast<double>(d.size());
  V x(d.size());
  for (std::size_t i = 0; i < d.size(); ++i) x[i] = d[i] / sigma;
  double energy = 0;
  for (double v : x) energy += v * v;
  const double universal = std::sqrt(2 * std::log(n));
  // With little energy above that of unit noise the set counts as sparse and the risk is not
  // searched. For {0.1, -0.2, 0.3, 0.1} the left side is (0.15 - 4) / 4 = -0.96 and the right side
  // 2.83 / 2 = 1.41, so the universal threshold is used; {1, 2, 3, 10} gives 27.5 and goes on to
  // the search.
  if ((energy - n) / n <= std::pow(std::log2(n), 1.5) / std::sqrt(n)) return sigma * universal;
  double best = 0;
  long double best_risk = std::numeric_limits<long double>::infinity();
  // Trying only the absolute values is enough above the smallest of them: between two neighbours
  // the count of removed values stays the same while the sum of min(x^2, t^2) grows, so the lower
  // end is best. t = 0 is tried only when a value is 0.
  for (double v : x) {
    const long double r = sure_risk(x, std::fabs(static_cast<long double>(v)));
    if (r < best_risk) best_risk = r, best = std::fabs(v);
  }
  // The minimiser is capped at the universal threshold, both still in units of sigma.
  return sigma * std::min(best, universal);
}

TEST(Threshold, SoftAndHardCases) {
  // With the threshold 2, the list holds a value on it (2, removed by both kinds), one just above
  // (2.5), both zeros, a NaN that must stay NaN and an infinity that must stay infinite.
  const V w = {-3, -1, 0, 1, 2, 2.5, kNaN, -0.0, std::numeric_limits<double>::infinity()};
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    shrink_kind kind;
    V want;
  } cases[] = {{shrink_kind::soft, {-1, 0, 0, 0, 0, 0.5, kNaN, 0, inf}},
               {shrink_kind::hard, {-3, 0, 0, 0, 0, 2.5, kNaN, 0, inf}}};
  for (const Case& c : cases) {
    V y(w.size());
    apply_threshold(w.data(), y.data(), static_cast<std::int64_t>(w.size()), 2.0, c.kind);
    for (std::size_t i = 0; i < w.size(); ++i) {
      // NaN compares unequal to itself, so EXPECT_EQ would fail even on the right result.
      if (std::isnan(c.want[i]))
        EXPECT_TRUE(std::isnan(y[i])) << i;
      else
        EXPECT_EQ(y[i], c.want[i]) << i;
    }
    // Input and output may be the same array: the result must match the separate-output one bit
    // for bit, signs of zeros included, which EXPECT_EQ above does not tell apart.
    V inplace = w;
    apply_threshold(inplace.data(), inplace.data(), static_cast<std::int64_t>(w.size()), 2.0,
                    c.kind);
    EXPECT_TRUE(same_bits(inplace, y));
    // A NaN threshold must make every output NaN, also for values that any finite threshold would
    // remove. This overwrites y, so it has to follow the in-place comparison.
    apply_threshold(w.data(), y.data(), static_cast<std::int64_t>(w.size()), kNaN, c.kind);
    for (double v : y) EXPECT_TRUE(std::isnan(v));
  }
}

TEST(NoiseLevel, MedianOfAbsoluteValuesOver0_6745) {
  struct Case {
    V d;
    double median;
  } cases[] = {{{1, -2, 3}, 2}, {{1, -4, 2, 3}, 2.5}, {{-7}, 7}, {{0, 0, 0, 5}, 0}};
  for (const Case& c : cases) {
    V s(c.d.size());
    // The third argument is working space as long as the data. The comparison is exact, so the
    // median has to be divided by 0.6745, not multiplied by a rounded inverse.
    EXPECT_EQ(noise_level(c.d.data(), static_cast<std::int64_t>(c.d.size()), s.data()),
              c.median / 0.6745);
  }
  for (std::size_t n : {1000u, 1001u}) {
    const V d = gaussian(n, 3, 2.0);
    V s(n);
    const double got = noise_level(d.data(), static_cast<std::int64_t>(n), s.data());
    EXPECT_EQ(got, plain_median_abs(d) / 0.6745);
    // Dividing by 0.6745, about the median of |z| for a standard normal z, turns the median into a
    // standard deviation, so noise drawn with sigma 2 must give about 2.
    EXPECT_NEAR(got, 2.0, 0.15);  // the estimate works on pure noise
  }
  V s(2);
  // An empty set has no median: the answer is NaN, and the data pointer may be null.
  EXPECT_TRUE(std::isnan(noise_level(nullptr, 0, s.data())));
  const V with_nan = {1, kNaN};
  EXPECT_TRUE(std::isnan(noise_level(with_nan.data(), 2, s.data())));
}

// Sets of 4096 values and more find the middle values within a bracket from a sample: the same
// value as selecting on the whole set, for odd and even counts, ordered and tied values, and a
// sample that misses the middle (every sampled value huge), which falls back to the whole set.
TEST(NoiseLevel, SampledBracketGivesTheWholeSetsMedian) {
  const std::size_t stride_of_4096 = 4;  // the sample of a set of 4096..8191 values
  auto sorted = [](std::size_t n) {
    V d = gaussian(n, 5, 1.0);
    std::sort(d.begin(), d.end());
    return d;
  };
  // A third of the values are -1.5 and the rest 0, so the median of the absolute values is 0 and
  // is shared by thousands of entries; a bracket around it can have equal ends.
  auto ties = [](std::size_t n) {
    V d(n, 0.0);
    for (std::size_t i = 0; i < n; i += 3) d[i] = -1.5;
    return d;
  };
  // Only a quarter of the values become 1e300, so the true median is still an ordinary Gaussian
  // value although every sampled one is huge.
  auto sample_misses = [&](std::size_t n) {
    V d = gaussian(n, 6, 1.0);
    for (std::size_t i = 0; i < n; i += stride_of_4096) d[i] = 1e300;
    return d;
  };
  // 4096 is the shortest length that takes the sampled path, and each kind of set other than the
  // sorted one comes with odd and even counts, because an even count needs two middle values from
  // the bracket.
  const V sets[] = {gaussian(4096, 1, 2.0),
                    gaussian(4097, 2, 2.0),
                    gaussian(100001, 3, 0.1),
                    sorted(6000),
                    ties(5001),
                    ties(5000),
                    sample_misses(4096),
                    sample_misses(4099)};
  for (const V& d : sets) {
    V s(d.size());
    EXPECT_EQ(noise_level(d.data(), static_cast<std::int64_t>(d.size()), s.data()),
              plain_median_abs(d) / 0.6745)
        << d.size();
  }
}

TEST(Rules, UniversalAndBayesCases) {
  EXPECT_EQ(universal_threshold(1024, 2.0), 2.0 * std::sqrt(2.0 * std::log(1024.0)));
  // log(1) is 0, so a single value gets the threshold 0 whatever the noise level.
  EXPECT_EQ(universal_threshold(1, 2.0), 0.0);
  // The mean square is 9. With sigma 2 the signal variance is 9 - 4 = 5 and the threshold is
  // sigma^2 / sqrt(5). With sigma 3 nothing is left of it, and the largest absolute value, 3, is
  // returned; thresholding is strict, so that removes every value.
  const V d = {3, -3, 3, -3};
  EXPECT_DOUBLE_EQ(bayes_threshold(d.data(), 4, 2.0), 4 / std::sqrt(5.0));
  EXPECT_EQ(bayes_threshold(d.data(), 4, 3.0), 3.0);  // no signal left: everything goes
  EXPECT_EQ(bayes_threshold(d.data(), 4, 0.0), 0.0);
  EXPECT_TRUE(std::isnan(bayes_threshold(d.data(), 4, kNaN)));
}

TEST(Rules, SureSmallCasesByHand) {
  // Risks at t = 1, 2, 3, 10 for {1, 2, 3, 10}: 6, 13, 21, 110.
  struct Case {
    // The second row is twice the first with twice the sigma, so its threshold doubles too. In the
    // third, t = 0 has the risk 4 - 6 + 0 = -2 against 21 at t = 5, so 0 wins.
    V d;
    double sigma, want;
  } cases[] = {{{1, 2, 3, 10}, 1, 1},
               {{2, -4, 6, 20}, 2, 2},
               {{0, 0, 0, 5}, 1, 0},
               {{0.1, -0.2, 0.3, 0.1}, 1, std::sqrt(2 * std::log(4.0))},  // sparse: universal
               {{1, 2, 3, 10}, 0, 0}};
  for (const Case& c : cases) {
    V s(c.d.size());
    EXPECT_DOUBLE_EQ(sure_threshold(c.d.data(), 4, c.sigma, s.data()), c.want);
  }
  V s(4);
  // One infinity makes the threshold NaN instead of letting the energy test or the search run into
  // a finite answer.
  const V bad = {1, 2, std::numeric_limits<double>::infinity(), 3};
  EXPECT_TRUE(std::isnan(sure_threshold(bad.data(), 4, 1, s.data())));
}

TEST(Rules, SureMatchesBruteForceRisk) {
  // Pure noise (sparse test decides), and sets with a few or many large values.
  for (int spikes : {0, 3, 40, 200}) {
    for (std::size_t n : {16u, 257u, 1024u}) {
      V d = gaussian(n, static_cast<unsigned>(n + spikes), 1.5);
      // 5 shares no factor with 16, 257 or 1024, so the spikes fall on distinct places as long as
      // k < n. For n = 16, counts of 40 and 200 lift all 16 values, with alternating signs.
      for (int k = 0; k < spikes && k < static_cast<int>(n); ++k)
        d[static_cast<std::size_t>(k * 5) % n] += 6.0 * (k % 2 ? 1 : -1);
      V s(n);
      const double got = sure_threshold(d.data(), static_cast<std::int64_t>(n), 1.5, s.data());
      // The tolerance is relative to the result, so a threshold of 0 has to be matched exactly.
      EXPECT_NEAR(got, plain_sure(d, 1.5), 1e-12 * got) << n << " " << spikes;
      EXPECT_EQ(rule_threshold(threshold_rule::sure, d.data(), static_cast<std::int64_t>(n), 1.5,
                               s.data()),
                got);
    }
  }
}

// The front gets (N - n) / 2 values rounded down, and the back gets the rest. Position 0 reads the
// last value (4) when periodic and the first (0) when symmetric, where the edge value is repeated.
TEST(Extension, SourcesOfTheExtendedSignal) {
  // n = 5 in N = 8: one value in front, two behind.
  const std::int64_t periodic[] = {4, 0, 1, 2, 3, 4, 0, 1};
  const std::int64_t symmetric[] = {0, 0, 1, 2, 3, 4, 4, 3};
  for (std::int64_t i = 0; i < 8; ++i) {
    EXPECT_EQ(extension_source(i, 5, 8, signal_extension::periodic), periodic[i]);
    EXPECT_EQ(extension_source(i, 5, 8, signal_extension::symmetric), symmetric[i]);
  }
  // More padding than signal: the reflection repeats.
  const std::int64_t three_in_16[] = {0, 1, 2, 2, 1, 0, 0, 1, 2, 2, 1, 0, 0, 1, 2, 2};
  for (std::int64_t i = 0; i < 16; ++i)
    EXPECT_EQ(extension_source(i, 3, 16, signal_extension::symmetric), three_in_16[i]) << i;
  // A length that is already a power of two, 1 included, is not extended.
  EXPECT_EQ(extended_length(1), 1);
  EXPECT_EQ(extended_length(1000), 1024);
  EXPECT_EQ(extended_length(1024), 1024);
}

// The mode, the extension and sigma keep their defaults, under which the noise level is estimated
// from the data; tests that need a fixed sigma set it afterwards.
denoise_options options_for(threshold_rule rule, shrink_kind kind, denoise_transform transform,
                            int level = denoise_options::kDefaultLevel) {
  denoise_options o;
  o.rule = rule;
  o.kind = kind;
  o.transform = transform;
  o.coarse_level = level;
  return o;
}

// Runs one signal as a single column. The sigma pointer is handed on as it is, null included.
V denoised(const V& x, const V& h, const denoise_options& o, double* sigma = nullptr) {
  V y(x.size());
  denoise_signals(x.data(), y.data(), static_cast<std::int64_t>(x.size()), 1, h.data(),
                  static_cast<int>(h.size()), o, sigma);
  return y;
}

TEST(Denoise, DecimatedIsThePlainCascadeWithThresholdsPerLevel) {
  const V h = orthonormal_filter(8);
  const V f = test_signal(256);
  V x = f;
  const V noise = gaussian(256, 5, 0.5);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] += noise[i];
  // 256 is 2^8, so L = 7 leaves one level of details and L = 0 splits down to a single coarse
  // value.
  const int J = 8;
  for (threshold_rule rule : {threshold_rule::universal, threshold_rule::sure,
                              threshold_rule::bayes, threshold_rule::empirical_bayes}) {
    for (shrink_kind kind : {shrink_kind::soft, shrink_kind::hard}) {
      for (int L : {0, 3, 7}) {
        // One noise level, from the finest details of the noisy signal, serves all levels. It has
        // to come from x before any shrinking.
        const double sigma =
            plain_median_abs(reference::decimate_detail(x, reference::mirror(h))) / 0.6745;
        V w = reference::circ_split(x, L, h);
        for (int j = L; j < J; ++j) {
          // circ_split puts the 2^j details of level j at 2^j up to 2^(j+1), so this number is
          // both their start and their count: level 7 is 128 to 255. The coarse values below 2^L
          // are left alone.
          const std::size_t at = std::size_t{1} << j;
          V d(w.begin() + static_cast<long>(at), w.begin() + static_cast<long>(2 * at)), s(at);
          // The universal rule uses the length of the whole signal, 256, at every level, while the
          // other rules look at the level's own values. It is computed first, because the
          // empirical Bayes step below overwrites d.
          const double t =
              rule == threshold_rule::universal
                  ? sigma * std::sqrt(2 * std::log(256.0))
                  : rule_threshold(rule, d.data(), static_cast<std::int64_t>(at), sigma, s.data());
          // Empirical Bayes's soft form: the posterior medians (tested on their own).
          if (rule == threshold_rule::empirical_bayes && kind == shrink_kind::soft)
            empirical_bayes_shrink(d.data(), d.data(), static_cast<std::int64_t>(at), sigma,
                                   kLaplaceScale, kind, s.data());
          for (std::size_t i = at; i < 2 * at; ++i)
            w[i] = rule == threshold_rule::empirical_bayes && kind == shrink_kind::soft ? d[i - at]
                   : kind == shrink_kind::soft ? soft(w[i], t)
                                               : (std::fabs(w[i]) > t ? w[i] : 0.0);
        }
        double used = 0;
        const V got =
            denoised(x, h, options_for(rule, kind, denoise_transform::decimated, L), &used);
        EXPECT_EQ(used, sigma);
        // Bit equality also ties the order of the arithmetic, so a driver that reorders its sums
        // may fail here while still being accurate.
        EXPECT_TRUE(same_bits(got, reference::circ_join(w, L, h)));
      }
    }
  }
}

// Cycle spinning written out: the decimated denoising of every circular shift by 0..2^D - 1,
// each with the thresholds taken from all shifts together, shifted back and averaged.
V cycle_spinning(const V& x, const V& h, int L, double sigma, threshold_rule rule) {
  // n must be a power of two and L at most log2(n); the loop below finds J with 2^J = n.
  const std::size_t n = x.size();
  int J = 0;
  while ((std::size_t{1} << J) < n) ++J;
  // A cascade of J - L levels repeats, up to moving its coefficients, after 2^(J-L) shifts, so
  // more shifts would add nothing new. With n = 64 and L = 3 that is 8.
  const std::size_t shifts = std::size_t{1} << (J - L);
  std::vector<V> spun;
  for (std::size_t k = 0; k < shifts; ++k) {
    V z(n);
    // The signal is moved right by k with wrap-around; reading z at (i + k) % n in the averaging
    // loop undoes it.
    for (std::size_t i = 0; i < n; ++i) z[(i + k) % n] = x[i];
    spun.push_back(reference::circ_split(z, L, h));
  }
  V t(static_cast<std::size_t>(J));
  std::vector<laplace_posterior> posterior(static_cast<std::size_t>(J));
  for (int j = L; j < J; ++j) {
    const std::size_t at = std::size_t{1} << j;
    // Shifts k and k + 2^(J-j) have the same details of level j, one value moved: each value
    // of the level appears once among the first 2^(J-j) shifts.
    V all;
    // Each level pools 2^(J-j) shifts of 2^j values, n in all: with n = 64, level 5 takes 2 shifts
    // of 32 details.
    for (std::size_t k = 0; k < (std::size_t{1} << (J - j)); ++k)
      all.insert(all.end(), spun[k].begin() + static_cast<long>(at),
                 spun[k].begin() + static_cast<long>(2 * at));
    V s(all.size());
    // Slots below L keep their initial state and are not read. The posterior next to it is read
    // only for the empirical Bayes rule.
    t[static_cast<std::size_t>(j)] =
        rule_threshold(rule, all.data(), static_cast<std::int64_t>(all.size()), sigma, s.data());
    posterior[static_cast<std::size_t>(j)] = make_laplace_posterior(
        empirical_bayes_weight(all.data(), static_cast<std::int64_t>(all.size()), sigma,
                               kLaplaceScale, s.data()),
        kLaplaceScale);
  }
  V mean(n, 0.0);
  for (std::size_t k = 0; k < shifts; ++k) {
    // A reference, so the coefficients are shrunk in place. That is why the thresholds of every
    // level are taken from all shifts in the loop before this one.
    V& w = spun[k];
    for (int j = L; j < J; ++j)
      for (std::size_t i = std::size_t{1} << j; i < std::size_t{2} << j; ++i)
        w[i] = rule == threshold_rule::empirical_bayes
                   ? sigma * posterior_median(posterior[static_cast<std::size_t>(j)], w[i] / sigma)
                   : soft(w[i], t[static_cast<std::size_t>(j)]);
    const V z = reference::circ_join(w, L, h);
    for (std::size_t i = 0; i < n; ++i) mean[i] += z[(i + k) % n] / static_cast<double>(shifts);
  }
  return mean;
}

TEST(Denoise, TranslationInvariantIsCycleSpinning) {
  const V h = orthonormal_filter(6, 4);
  V x = test_signal(64);
  const V noise = gaussian(64, 9, 0.7);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] += noise[i];
  for (threshold_rule rule :
       {threshold_rule::sure, threshold_rule::bayes, threshold_rule::empirical_bayes}) {
    // On 64 values these levels mean 32, 8 and 2 shifts.
    for (int L : {1, 3, 5}) {
      double sigma = 0;
      // The driver reports its noise level in sigma, and the reference takes that value over, so
      // this test checks thresholds and averaging but not the noise estimate.
      const V got = denoised(
          x, h, options_for(rule, shrink_kind::soft, denoise_transform::translation_invariant, L),
          &sigma);
      EXPECT_TRUE(near_all(got, cycle_spinning(x, h, L, sigma, rule), 1e-12));
    }
  }
}

TEST(Denoise, NoThresholdGivesTheSignalBackForEveryLengthAndTransform) {
  const V h = orthonormal_filter(8, 2);
  for (std::size_t n : {1u, 2u, 5u, 100u, 128u, 129u}) {
    const V x = random_vector(n, static_cast<unsigned>(n));
    for (denoise_transform tr :
         {denoise_transform::decimated, denoise_transform::translation_invariant}) {
      // The automatic mode (periodic transforms at 128, symmetric elsewhere), and periodization.
      for (bool automatic : {true, false}) {
        denoise_options o = options_for(threshold_rule::universal, shrink_kind::soft, tr);
        o.automatic_mode = automatic;
        o.mode = dwt_mode::periodization;
        // A noise level of 0 makes the universal threshold 0, and soft thresholding at 0 changes
        // nothing, so what remains is the transform and its inverse.
        o.sigma = 0;
        EXPECT_TRUE(near_all(denoised(x, h, o), x, 1e-13)) << n;
      }
    }
  }
}

TEST(Denoise, EveryColumnIsASignal) {
  const V h = orthonormal_filter(8, 3);
  const std::size_t n = 96;
  // Signals lie one after the other: column c takes the values from c * n up to (c + 1) * n, and
  // has one entry in sigmas.
  V x = random_vector(3 * n, 17), y(3 * n), sigmas(3);
  const denoise_options o;
  denoise_signals(x.data(), y.data(), static_cast<std::int64_t>(n), 3, h.data(), 8, o,
                  sigmas.data());
  for (std::size_t c = 0; c < 3; ++c) {
    double sigma = 0;
    const V one = denoised(
        V(x.begin() + static_cast<long>(c * n), x.begin() + static_cast<long>((c + 1) * n)), h, o,
        &sigma);
    // The bits must match a run on the column alone, so no state such as working space may carry
    // over from one column to the next.
    EXPECT_TRUE(same_bits(
        V(y.begin() + static_cast<long>(c * n), y.begin() + static_cast<long>((c + 1) * n)), one));
    EXPECT_EQ(sigmas[c], sigma);
  }
}

TEST(Denoise, ASignalWithANonFiniteValueComesOutNaN) {
  const V h = orthonormal_filter(8);
  const std::size_t n = 64;
  V x = random_vector(2 * n, 12), y(2 * n), sigmas(2);
  x[5] = std::numeric_limits<double>::infinity();
  for (threshold_rule rule :
       {threshold_rule::universal, threshold_rule::sure, threshold_rule::bayes}) {
    denoise_options o = options_for(rule, shrink_kind::soft, denoise_transform::decimated);
    // A given finite noise level does not hide the bad value: the first signal still reports NaN,
    // while the second reports the 0.1 it was given.
    o.sigma = 0.1;
    denoise_signals(x.data(), y.data(), static_cast<std::int64_t>(n), 2, h.data(), 8, o,
                    sigmas.data());
    for (std::size_t i = 0; i < n; ++i) EXPECT_TRUE(std::isnan(y[i]));
    EXPECT_TRUE(std::isnan(sigmas[0]));
    for (std::size_t i = n; i < 2 * n; ++i) EXPECT_FALSE(std::isnan(y[i]));  // the other signal
    EXPECT_EQ(sigmas[1], 0.1);
    x[5] = kNaN;
    // The same 128 values read as one 8 by 16 image: a single NaN now spoils all of it, both
    // halves of y included.
    o.transform = denoise_transform::image;
    EXPECT_TRUE(std::isnan(denoise_image(x.data(), y.data(), 8, 16, h.data(), 8, o)));
    for (double v : y) EXPECT_TRUE(std::isnan(v));
  }
}

TEST(Denoise, HaarWithEverythingRemovedGivesBlockMeans) {
  const V haar = {std::sqrt(0.5), std::sqrt(0.5)};
  const V x = random_vector(64, 23);
  denoise_options o =
      options_for(threshold_rule::universal, shrink_kind::hard, denoise_transform::decimated, 3);
  // The threshold becomes about 2.9e300, still finite and far above any detail, so only the coarse
  // values survive. 64 values at coarse level 3 leave 8 of them, each the scaled sum of 8
  // neighbours.
  o.sigma = 1e300;
  const V got = denoised(x, haar, o);
  for (std::size_t b = 0; b < 8; ++b) {
    double mean = 0;
    for (std::size_t i = 0; i < 8; ++i) mean += x[8 * b + i] / 8;
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(got[8 * b + i], mean, 1e-14);
  }
}

TEST(Denoise, ImageDetailsRemovedGiveBlockMeansAndTheNoiseComesFromTheDiagonal) {
  const V haar = {std::sqrt(0.5), std::sqrt(0.5)};
  const std::int64_t n = 16;
  const V x = random_vector(static_cast<std::size_t>(n * n), 29);
  denoise_options o =
      options_for(threshold_rule::universal, shrink_kind::soft, denoise_transform::image, 2);
  V y(x.size());
  // Haar's finest diagonal detail of each 2 by 2 cell is half its alternating sum.
  V diagonal;
  for (std::int64_t c = 0; c < n; c += 2)
    for (std::int64_t r = 0; r < n; r += 2) {
      // Images are stored column by column: row i of column j is at j * n + i.
      auto at = [&](std::int64_t i, std::int64_t j) {
        return x[static_cast<std::size_t>(j * n + i)];
      };
      // Haar's factor sqrt(0.5) is applied once along rows and once along columns, which gives
      // 0.5. The overall sign and the order of the cells do not matter, as only the median of
      // absolute values is used.
      diagonal.push_back(0.5 * (at(r, c) - at(r + 1, c) - at(r, c + 1) + at(r + 1, c + 1)));
    }
  EXPECT_NEAR(denoise_image(x.data(), y.data(), n, n, haar.data(), 2, o),
              plain_median_abs(diagonal) / 0.6745, 1e-15);
  o.sigma = 1e300;
  // A given noise level is returned unchanged instead of an estimate.
  EXPECT_EQ(denoise_image(x.data(), y.data(), n, n, haar.data(), 2, o), 1e300);
  // Coarse level 2 leaves 4 by 4 coarse values for the 16 by 16 image, so each block of 4 by 4
  // pixels must come out as its mean.
  for (std::int64_t bc = 0; bc < 4; ++bc)
    for (std::int64_t br = 0; br < 4; ++br) {
      double mean = 0;
      for (std::int64_t j = 0; j < 4; ++j)
        for (std::int64_t i = 0; i < 4; ++i)
          mean += x[static_cast<std::size_t>((4 * bc + j) * n + 4 * br + i)] / 16;
      for (std::int64_t j = 0; j < 4; ++j)
        for (std::int64_t i = 0; i < 4; ++i)
          EXPECT_NEAR(y[static_cast<std::size_t>((4 * bc + j) * n + 4 * br + i)], mean, 1e-14);
    }
  // No threshold: any shape comes back.
  for (auto [rows, cols] : {std::pair<std::int64_t, std::int64_t>{5, 12}, {16, 16}, {1, 7}}) {
    const V z = random_vector(static_cast<std::size_t>(rows * cols), 31);
    V back(z.size());
    denoise_options none =
        options_for(threshold_rule::sure, shrink_kind::soft, denoise_transform::image);
    none.sigma = 0;
    // A filter returned by value lives until the end of the full expression, so its data pointer
    // stays valid throughout the call.
    denoise_image(z.data(), back.data(), rows, cols, orthonormal_filter(8).data(), 8, none);
    EXPECT_TRUE(near_all(back, z, 1e-13));
  }
}

TEST(Denoise, ReducesTheErrorOnANoisySignal) {
  const V h = orthonormal_filter(16, 5);
  const V f = test_signal(1000);
  V x = f;
  const V noise = gaussian(1000, 42, 1.0);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] += noise[i];
  // The error before denoising, about 1 for this noise; each combination of transform, rule and
  // kind has to cut it by at least 40 percent.
  const double noisy = rmse(x, f);
  for (denoise_transform tr :
       {denoise_transform::decimated, denoise_transform::translation_invariant})
    for (threshold_rule rule : {threshold_rule::universal, threshold_rule::sure,
                                threshold_rule::bayes, threshold_rule::empirical_bayes})
      for (shrink_kind kind : {shrink_kind::soft, shrink_kind::hard}) {
        double sigma = 0;
        const double e = rmse(denoised(x, h, options_for(rule, kind, tr), &sigma), f);
        EXPECT_LT(e, 0.6 * noisy) << static_cast<int>(tr) << static_cast<int>(rule)
                                  << static_cast<int>(kind);
        // The signal is smooth apart from two jumps, so the finest details are nearly pure noise
        // and the estimate must land near the true 1.0.
        EXPECT_NEAR(sigma, 1.0, 0.1);
      }
  // An image: a bright square on a ramp.
  const std::int64_t n = 128;
  V image(static_cast<std::size_t>(n * n)), noisy_image(image.size()), out(image.size());
  const V image_noise = gaussian(image.size(), 7, 0.5);
  for (std::int64_t j = 0; j < n; ++j)
    for (std::int64_t i = 0; i < n; ++i) {
      const std::size_t k = static_cast<std::size_t>(j * n + i);
      // The ramp climbs along the rows from 0 to 2.54, and the square adds 3 on rows 31 to 89 and
      // columns 41 to 99.
      image[k] =
          0.02 * static_cast<double>(i) + (i > 30 && i < 90 && j > 40 && j < 100 ? 3.0 : 0.0);
      noisy_image[k] = image[k] + image_noise[k];
    }
  // The universal threshold, made for the whole image, smooths an image much more.
  const std::pair<threshold_rule, double> image_rules[] = {{threshold_rule::universal, 0.9},
                                                           {threshold_rule::sure, 0.6},
                                                           {threshold_rule::bayes, 0.6},
                                                           {threshold_rule::empirical_bayes, 0.6}};
  for (auto [rule, factor] : image_rules) {
    const double sigma =
        denoise_image(noisy_image.data(), out.data(), n, n, h.data(), 16,
                      options_for(rule, shrink_kind::soft, denoise_transform::image));
    EXPECT_LT(rmse(out, image), factor * rmse(noisy_image, image)) << static_cast<int>(rule);
    EXPECT_NEAR(sigma, 0.5, 0.05);
  }
}

}  // namespace
