// Thresholding, noise level and threshold rules for wavelet coefficients, and one-call
// denoising: signals of any length over the filter bank of dwt.h in any of its boundary modes
// (decimated, translation-invariant), or over the periodic transforms of a power-of-two
// length; images of any size over the 2-D filter bank, or over the periodic 2-D transform.
// Unlike the transform kernels, the denoising drivers allocate their own working memory.
#ifndef SIGMEX_DENOISE_H
#define SIGMEX_DENOISE_H

#include <cstdint>
#include <limits>

#include "sigmex/dwt.h"

namespace sigmex {

enum class shrink_kind { soft, hard };
enum class threshold_rule { universal, sure, bayes, empirical_bayes };
enum class denoise_transform { decimated, translation_invariant, image };
enum class signal_extension { periodic, symmetric };

// The divisor of the median absolute deviation: |N(0, 1)| has median 0.6745 (to 4 digits).
constexpr double kMadDivisor = 0.6745;

// Soft: y = sign(w) * max(|w| - t, 0). Hard: y = w where |w| > t, else 0.
// A NaN in w or t gives NaN. y may be w.
void apply_threshold(const double* w, double* y, std::int64_t count, double t, shrink_kind kind);

// median(|d|) / 0.6745, the median of an even count being the mean of the two middle values.
// NaN when count is 0 or d holds a NaN. scratch: count values.
double noise_level(const double* d, std::int64_t count, double* scratch);

// sigma * sqrt(2 ln count); 0 when count <= 1.
double universal_threshold(std::int64_t count, double sigma);

// SureShrink's threshold for one set of coefficients of noise level sigma: the candidate
// t in {|d_i|} minimising Stein's unbiased risk estimate, capped by the universal threshold;
// the universal threshold itself when the set looks sparse (the hybrid test
// (sum(d_i^2)/sigma^2 - count)/count <= log2(count)^1.5 / sqrt(count)). 0 when sigma is 0;
// NaN when sigma or a coefficient is not finite. scratch: count values.
double sure_threshold(const double* d, std::int64_t count, double sigma, double* scratch);

// BayesShrink: sigma^2 / sqrt(max(mean(d^2) - sigma^2, 0)); max|d| (every coefficient goes)
// when that variance is 0. NaN when sigma or a coefficient is NaN.
double bayes_threshold(const double* d, std::int64_t count, double sigma);

// Empirical Bayes (Johnstone and Silverman) on x_i = d_i / sigma: a prior of a point mass at 0
// (weight 1 - w) and the Laplace density (a/2) exp(-a|u|) (weight w), w fitted by marginal
// maximum likelihood, each coefficient replaced by its posterior median, which is 0 on
// |x| <= t(w). The scale of the Laplace prior the toolbox uses:
constexpr double kLaplaceScale = 0.5;

// beta(x) = g(x)/phi(x) - 1, g the Laplace density of scale a convolved with N(0, 1); +inf
// for |x| beyond about 38.
double laplace_beta(double x, double a);

// The posterior median's threshold t(w) on the scale of the noise: the largest double found by
// bisection on [0, a + 40] where the median is still 0. 0 for w = 1, +inf for w = 0; NaN for w
// outside [0, 1] or a not positive and finite.
double empirical_bayes_threshold(double w, double a);

struct laplace_posterior {
  double w, a, t;  // weight, scale, t = empirical_bayes_threshold(w, a)
};
laplace_posterior make_laplace_posterior(double w, double a);

// The posterior median of mu given x = mu + N(0, 1): odd, nondecreasing, exactly 0 on
// |x| <= p.t, between 0 and x, and x - a + o(1) for large x. NaN for a NaN x.
double posterior_median(const laplace_posterior& p, double x);

// The weight maximising the marginal likelihood of d / sigma over [w_lo, 1], w_lo the weight of
// the threshold sqrt(2 log count): bisection on the sign of the score until the bracket is two
// neighbouring doubles. 1 when count <= 1 or sigma is 0; NaN when sigma is negative or not
// finite, a is not positive and finite, or a coefficient is NaN. scratch: count values.
double empirical_bayes_weight(const double* d, std::int64_t count, double sigma, double a,
                              double* scratch);

// y = sigma * posterior median(d / sigma) with the fitted weight (soft), or d hard-thresholded at
// sigma * t(w) (hard). y = d when sigma is 0; all NaN when the weight is NaN. y may be d.
// scratch: count values.
void empirical_bayes_shrink(const double* d, double* y, std::int64_t count, double sigma, double a,
                            shrink_kind kind, double* scratch);

// One of the four rules above (sigma * t(w) for empirical Bayes, whose soft form is the
// posterior median rather than soft thresholding at that value). scratch: count values (unused
// by the universal and Bayes rules).
double rule_threshold(threshold_rule rule, const double* d, std::int64_t count, double sigma,
                      double* scratch);

struct denoise_options {
  threshold_rule rule = threshold_rule::sure;
  shrink_kind kind = shrink_kind::soft;
  denoise_transform transform = denoise_transform::translation_invariant;
  // The boundary of a signal. With automatic_mode, a length that is a power of two goes
  // through the periodic transforms (CircSplit, ShiftSplit) as it always has, and any other
  // length through the filter bank in the symmetric mode; otherwise every length through the
  // filter bank in `mode`.
  bool automatic_mode = true;
  dwt_mode mode = dwt_mode::symmetric;
  // Images: the same rule over the 2-D filter bank (the periodic 2-D transform for a square
  // of power-of-two side in the automatic mode). With extend, in place of a mode, a signal is
  // extended by `extension` to the next power of two for the periodic transforms and cut back,
  // as signals always were before the modes; an image, each side to the square of power-of-two
  // side for the periodic 2-D transform.
  bool extend = false;
  signal_extension extension = signal_extension::symmetric;
  // The coarse level L as in CircSplit: the details of levels L..J-1 are thresholded.
  // kDefaultLevel picks default_coarse_level.
  int coarse_level = kDefaultLevel;
  // The noise level; NaN: estimated by noise_level from the finest details.
  double sigma = std::numeric_limits<double>::quiet_NaN();

  static constexpr int kDefaultLevel = -1;
};

// The default coarse level for a transform of 2^J values per side and a filter of Lh taps.
int default_coarse_level(int J, int Lh);

// The levels a signal of n >= 1 values is decomposed into: J - L, J = ceil(log2(n)) and L the
// coarse level the options give (default_coarse_level(J, Lh) by default), 0 when L >= J.
int denoise_levels(std::int64_t n, int Lh, const denoise_options& options);

// Whether a signal of n values goes through the periodic transforms of a power-of-two length
// (extend, or the automatic mode and n a power of two) rather than the filter bank.
bool uses_periodic_transforms(std::int64_t n, const denoise_options& options);

// The translation-invariant transform of the filter bank averages the decimated denoising of
// 2^min(levels, kSpinLevels) shifts of the signal: every level up to the sixth sees all its
// phases, as the periodic transforms' shift table does for all levels.
constexpr int kSpinLevels = 6;

// The smallest 2^J >= n (n >= 1): the length a signal, or the side an image, is extended to.
std::int64_t extended_length(std::int64_t n);

// Where value i (0 <= i < N) of an extended signal or side of an image comes from in its n
// values: the signal sits at offsets (N - n)/2 .. (N - n)/2 + n - 1 and is continued on both
// sides, periodically (x[-1] = x[n-1]) or by half-sample reflection (x[-1] = x[0]).
std::int64_t extension_source(std::int64_t i, std::int64_t n, std::int64_t N,
                              signal_extension extension);

// Denoises `signals` signals of n >= 1 values each (column-major x, y of the same shape) with
// a 1-D transform (decimated or translation-invariant) and the orthonormal filter h (rec_lo;
// the filter bank takes dec_lo = h reversed, dec_hi[k] = (-1)^(k+1) h[k], rec_hi[k] =
// (-1)^k h[Lh-1-k]).
//
// Filter bank, D = denoise_levels(n, Lh, options) levels in the mode (a line of one value, where
// 'reflect' and 'antireflect' have no period, takes 'symmetric', the same constant extension):
// the decimated transform is wavedec's cascade of dwt_analysis, each level's details shrunk by
// the rule with the level's own threshold (the universal one of n values), and waverec's cascade
// of dwt_synthesis back, each approximation cut to the length of the details it joins. The
// translation-invariant transform is the mean of the decimated denoising of the signal delayed
// by s = 0 .. 2^min(D, kSpinLevels) - 1 samples, each with its own thresholds: 'periodization'
// delays it circularly, the other modes put the s values of the mode's extension before it and
// keep the n values after them. The noise level is noise_level of the finest details of the
// decimated transform (dwt_analysis of the signal as given).
//
// Periodic transforms (see uses_periodic_transforms): CircSplit and CircJoin with thresholds
// per level, or the shift table of all 2^D circular shifts with one threshold per level from
// the whole column; the noise level from DecimateDetail of the signal. With extend, the signal
// of N = extended_length(n) values centred by extension_source goes through them, and its n
// values are kept (at a power of two, the signal itself).
//
// sigma_used (may be null) receives the level used for each signal (NaN for a 1-value signal).
// A signal holding a NaN or an infinity comes out all NaN, its sigma_used NaN. The signals run
// one after another through the n-D driver (lines.h).
void denoise_signals(const double* x, double* y, std::int64_t n, std::int64_t signals,
                     const double* h, int Lh, const denoise_options& options, double* sigma_used);

// Whether a rows by cols image goes through the periodic 2-D transform (extend, or the
// automatic mode and a square of power-of-two side) rather than the 2-D filter bank.
bool uses_periodic_image(std::int64_t rows, std::int64_t cols, const denoise_options& options);

// Denoises a rows by cols image (column-major), D = denoise_levels(max(rows, cols), Lh, options)
// levels, each of the three subbands (H, V, D) of each level shrunk with its own threshold
// (the universal one of rows * cols values). It returns the noise level: noise_level of the
// finest diagonal subband (NaN for a single value). An image holding a NaN or an infinity comes
// out all NaN.
//
// Filter bank (the bank of denoise_signals, in the mode): wavedec2's cascade, each level the
// rows and then the columns of the approximation above through dwt_analysis (a line of one
// value in 'reflect' or 'antireflect' takes 'symmetric'), H the rows' approximation's column
// details, V and D the column approximation and details of the rows' details; waverec2's
// cascade of dwt_synthesis back (columns, then rows), each level cut to the size of the one
// above it.
//
// Periodic (see uses_periodic_image): each side extended to the same power of two N, the
// image centred (extension_source), CircSplit2D and CircJoin2D, the part of the image kept.
double denoise_image(const double* x, double* y, std::int64_t rows, std::int64_t cols,
                     const double* h, int Lh, const denoise_options& options);

}  // namespace sigmex

#endif
