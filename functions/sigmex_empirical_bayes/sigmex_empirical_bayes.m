% sigmex_empirical_bayes  Empirical Bayes shrinkage of one set of wavelet coefficients.
%
%   Y = sigmex_empirical_bayes(D, SIGMA)
%   Y = sigmex_empirical_bayes(D, SIGMA, RULE)
%   [Y, T, W] = sigmex_empirical_bayes(...)
%
%   D      the detail coefficients of one level: a real double array, every
%          element counts (n = numel(D)); Y has its size.
%   SIGMA  the noise level, a real scalar not below 0 (e.g. wnoisest or
%          sigmex_noise_level of the finest details).
%   RULE   'median' (default)  Y = SIGMA * the posterior median of mu given
%                              x = D / SIGMA: exactly 0 for abs(x) <= T / SIGMA,
%                              between 0 and x, about x - 0.5 for large x
%          'soft', 'hard'      D soft or hard thresholded at T
%   T      SIGMA * t(W): the smallest abs(D) the posterior median keeps.
%   W      the fitted weight of the non-zero part of the prior.
%
%   The model: x_i = mu_i + N(0, 1), mu_i = 0 with probability 1 - W and else
%   drawn from the Laplace density (a/2) exp(-a abs(mu)), a = 0.5. W maximises
%   the marginal likelihood of all of D (bisection on its derivative) within
%   [W0, 1], W0 the weight whose threshold is sqrt(2 log(n)), as sigmex_denoise's
%   'ebayes' method fits it per level. SIGMA = 0 gives Y = D (W = 1, T = 0); a
%   NaN or an infinity in D or SIGMA gives NaN everywhere. Names are not
%   case-sensitive; errors carry sigmex:sigmex_empirical_bayes:<reason>.
%
%   Example:
%     d = [randn(1, 500), 8 * ones(1, 12)];
%     [y, t, w] = sigmex_empirical_bayes(d, 1);   % y(1:500) mostly 0, y(end) about 7.5
%
%   See also wdenoise, sigmex_denoise, sigmex_threshold_value.
