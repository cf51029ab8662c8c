% sigmex_denoise  Wavelet denoising in one call: transform, threshold, transform back.
%
%   Y = sigmex_denoise(X, FILTER)
%   Y = sigmex_denoise(X, FILTER, NAME, VALUE, ...)
%   [Y, SIGMA] = sigmex_denoise(...)
%
%   X       a signal (row or column), or a matrix whose every column is a
%           signal, or (with 'transform', '2d') an image. Real double, any
%           length: lengths that are not powers of two are extended (below).
%   FILTER  an orthonormal filter: a name from sigmex_filter ('sym8', 'db4',
%           'coif3', 'haar', ...) or the taps themselves, in the orientation
%           CircSplit takes, of at most 2048 taps (a longer one raises
%           sigmex:sigmex_denoise:filterLength).
%   Y       the denoised X, of the same size.
%   SIGMA   the noise level used: a row with one value per signal, or one
%           value for an image.
%
%   Options (names and text values are not case-sensitive):
%     'method'     'sure' (default)  SureShrink: one threshold per level by
%                                    Stein's unbiased risk estimate, with the
%                                    hybrid rule (see sigmex_threshold_value)
%                  'bayes'           BayesShrink, one threshold per level
%                                    (per subband for an image)
%                  'universal'       VisuShrink: SIGMA * sqrt(2 * log(N)) on
%                                    every level, N the number of values the
%                                    transform works on (N^2 for an image)
%                  'ebayes'          empirical Bayes (Johnstone and Silverman),
%                                    one fit per level (per subband for an
%                                    image): see Empirical Bayes below
%     'threshold'  'soft' (default) or 'hard'; with 'ebayes', 'soft' gives
%                  the posterior median and 'hard' keeps the coefficients
%                  beyond SIGMA * t(w) as they are
%     'level'      the coarse level L as in CircSplit: the details of levels
%                  L .. J-1 are thresholded, the 2^L (2^L by 2^L) coarse
%                  values are kept. Default L = ceil(log2(numel(FILTER))) + 1,
%                  at most J: 5 for 'sym8' (16 taps), 4 for 'db4', 2 for
%                  'haar'. With L >= J, Y = X.
%     'transform'  'ti' (default)    translation-invariant: ShiftSplit and
%                                    ShiftJoin
%                  'decimated'       CircSplit and CircJoin
%                  '2d'              CircSplit2D and CircJoin2D, X one image
%     'extension'  'symmetric' (default) or 'periodic' (see Lengths)
%     'sigma'      the noise level, when it is known (default: estimated)
%
%   Lengths. A signal of n values is transformed at N = 2^J, the smallest
%   power of two >= n. It sits at positions floor((N-n)/2) + (1:n) and is
%   continued on both sides: 'symmetric' reflects it about its ends with the
%   end values repeated (x(0) = x(1), x(n+1) = x(n)), 'periodic' repeats it
%   (x(0) = x(n), x(n+1) = x(1)). Y is the n values at the signal's
%   positions. A power-of-two length is used as it is: the transforms are
%   periodic. An image is extended in both directions, the same way, to an N
%   by N square, N the smallest power of two >= max(size(X)).
%
%   Noise level. SIGMA = sigmex_noise_level(d) = median(abs(d)) / 0.6745,
%   d the N/2 finest details of the decimated transform of the extended
%   signal (DecimateDetail), whichever transform is chosen; for an image,
%   the finest diagonal subband (the lower-right N/2 by N/2 quarter of
%   CircSplit2D's first level). A given 'sigma' is used as it is.
%
%   Thresholds. 'decimated': the 2^j details of each level j get their own
%   threshold. 'ti': column c of the shift table holds the details of level
%   J - c for every circular shift of the signal; each column gets one
%   threshold, computed from all its N values, and ShiftJoin averages the
%   two phases at every stage. Y is therefore the mean, over all 2^(J-L)
%   circular shifts of the signal, of decimated denoising with those
%   thresholds (cycle spinning). '2d': each of the three subbands of each
%   level (the lower-left, upper-right and lower-right quarters) gets its
%   own threshold. The coarse values are never thresholded. A signal (or an
%   image) holding a NaN or an infinity comes out all NaN, its SIGMA NaN.
%
%   Empirical Bayes. On x = d / SIGMA, each coefficient is modelled as its
%   mean mu plus N(0, 1) noise, mu being 0 with probability 1 - w and else
%   drawn from the Laplace density (a/2) exp(-a |mu|), a = 0.5. The weight w
%   maximises the marginal likelihood of the set's coefficients (bisection on
%   its derivative), within [w0, 1], w0 the weight whose threshold is
%   sqrt(2 log(count)); each coefficient becomes SIGMA times the median of
%   mu given x. That median is odd and nondecreasing in x, exactly 0 for
%   |x| <= t(w), between 0 and x, and close to x - a for large x. With 'ti',
%   the weight of a level is fitted to the whole column of the shift table,
%   as the thresholds of the other methods are.
%
%   Errors carry identifiers sigmex:sigmex_denoise:<reason>.
%
%   Example:
%     t = (1:2048)' / 2048;
%     f = sqrt(t .* (1 - t)) .* sin(2 * pi * 1.05 ./ (t + 0.05));
%     y = f + 0.05 * randn(size(f));
%     [g, sigma] = sigmex_denoise(y, 'sym8');     % sigma about 0.05
%     g2 = sigmex_denoise(y, 'sym8', 'method', 'bayes', 'transform', 'decimated');
%     g3 = sigmex_denoise(y, 'sym8', 'method', 'ebayes');   % posterior medians
%     G = sigmex_denoise(Y, 'db4', 'transform', '2d');   % Y: a noisy image
%
%   See also sigmex_threshold, sigmex_threshold_value, sigmex_noise_level,
%   sigmex_filter, ShiftSplit, CircSplit, CircSplit2D.
