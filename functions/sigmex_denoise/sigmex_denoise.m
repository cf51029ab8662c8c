% sigmex_denoise  Wavelet denoising in one call: transform, threshold, transform back.
%
%   Y = sigmex_denoise(X, FILTER)
%   Y = sigmex_denoise(X, FILTER, NAME, VALUE, ...)
%   [Y, SIGMA] = sigmex_denoise(...)
%
%   X       a signal (row or column), or a matrix whose every column is a
%           signal, or (with 'transform', '2d') an image. Real double, any
%           length, an image of any size (see Lengths and modes, Images).
%   FILTER  an orthonormal filter: a name from sigmex_filter ('sym8', 'db4',
%           'coif3', 'haar', ...) or the taps h themselves, in the orientation
%           CircSplit takes, of at most 2048 taps (a longer one raises
%           sigmex:sigmex_denoise:filterLength). The filter bank of the modes
%           is the one wfilters gives for the name: rec_lo = h, dec_lo = h
%           reversed, dec_hi(k) = (-1)^k h(k), rec_hi(k) = (-1)^(k-1) h(F+1-k)
%           (k = 1..F, F taps).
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
%                                    transform works on (numel(X) for an
%                                    image; the extended signal's or
%                                    square's with 'extension')
%                  'ebayes'          empirical Bayes (Johnstone and Silverman),
%                                    one fit per level (per subband for an
%                                    image): see Empirical Bayes below
%     'threshold'  'soft' (default) or 'hard'; with 'ebayes', 'soft' gives
%                  the posterior median and 'hard' keeps the coefficients
%                  beyond SIGMA * t(w) as they are
%     'level'      the coarse level L as in CircSplit: with J = ceil(log2(n))
%                  for a signal of n values, D = J - L levels are thresholded
%                  (the details of levels L .. J-1 of a power-of-two length),
%                  the coarse values are kept. Default L =
%                  ceil(log2(numel(FILTER))) + 1, at most J: 5 for 'sym8' (16
%                  taps), 4 for 'db4', 2 for 'haar'. With L >= J, Y = X.
%     'transform'  'ti' (default)    translation-invariant (see Transforms)
%                  'decimated'       one decimated transform
%                  '2d'              X one image, through the 2-D filter
%                                    bank or CircSplit2D (see Images)
%     'mode'       the boundary mode, as sigmex_dwt and dwtmode name them:
%                  'zero', 'constant', 'symmetric', 'reflect', 'periodic',
%                  'smooth', 'antisymmetric', 'antireflect' or
%                  'periodization'. Not given: see Lengths and modes.
%     'extension'  instead of 'mode' (refused together): 'symmetric' or
%                  'periodic', the signal extended to the next power of two
%                  for the periodic transforms (see Lengths and modes), the
%                  image to a square of power-of-two side (see Images)
%     'sigma'      the noise level, when it is known (default: estimated)
%
%   Lengths and modes. Without 'mode', a signal whose length is a power of
%   two goes through sigmex's periodic transforms (CircSplit, ShiftSplit)
%   with the same results as ever, and a signal of any other length through
%   the filter bank in the 'symmetric' mode, MATLAB's and PyWavelets'
%   default. With 'mode', every length goes through the filter bank in that
%   mode; 'periodization' on 2^J values is the periodic transform of the
%   signal circularly shifted by numel(FILTER)/2 - 1 samples
%   (docs/conventions.md), so its decimated results differ from those
%   without 'mode' by that phase. With 'extension' (and no 'mode'), a
%   signal of n values goes through the periodic transforms as it always
%   did: extended to N values, N the smallest power of two >= n, the signal
%   at floor((N-n)/2) + (1:n), 'symmetric' reflecting it about its ends
%   with the end values repeated, 'periodic' repeating it; Y is the
%   signal's part of the result, and at a power of two the extension has
%   no effect (the same Y as without 'mode'). The
%   filter bank: D levels of the two-channel bank as sigmex_wavedec (wavedec)
%   computes them, the details of each level shrunk, and sigmex_waverec
%   (waverec) back, each approximation cut to the length of the details it
%   joins; a level of a single value in 'reflect' or 'antireflect' (which
%   have no period there) takes 'symmetric', the same constant extension.
%
%   Transforms. 'decimated': the details of each level get their own
%   threshold. 'ti' through the filter bank: Y is the mean of the decimated
%   denoising of the signal delayed by s = 0 .. 2^min(D, 6) - 1 samples, each
%   delay with its own thresholds (cycle spinning): 'periodization' delays it
%   circularly, the other modes put the s values of the mode's extension
%   before it and keep the n values after them; every level up to the sixth
%   sees all its phases. 'ti' on the periodic transforms: column c of the
%   shift table holds the details of level J - c for every circular shift of
%   the signal; each column gets one threshold, computed from all its n
%   values, and ShiftJoin averages the two phases at every stage: Y is the
%   mean, over all 2^D circular shifts, of decimated denoising with those
%   thresholds. '2d': each of the three subbands (H, V and D) of each level
%   gets its own threshold. The universal threshold takes N = n (numel(X)
%   for an image, the extended length or square with 'extension'). The
%   coarse values are never thresholded. A signal (or an image) holding a
%   NaN or an infinity comes out all NaN, its SIGMA NaN.
%
%   Images. An m by n image of any size (rectangles too) takes D = J - L
%   levels, J = ceil(log2(max(m, n))), by the rule of signals: without
%   'mode', a square whose side is a power of two goes through CircSplit2D
%   and CircJoin2D with the same results as ever (its subbands the
%   lower-left, upper-right and lower-right quarters of each level), and
%   any other size through the 2-D filter bank in the 'symmetric' mode; with
%   'mode', every size through the filter bank in that mode. The filter
%   bank: D levels as sigmex_wavedec2 (wavedec2) computes them, each the
%   rows and then the columns of the approximation above, H, V and D of
%   each level shrunk, and sigmex_waverec2 (waverec2) back; a side of a
%   single value in 'reflect' or 'antireflect' takes 'symmetric'. With
%   'extension' (and no 'mode'), the image is extended in both directions
%   to an N by N square, N the smallest power of two >= max(size(X)), the
%   image at rows and columns floor((N-m)/2) + (1:m) for a side of m values:
%   'symmetric' reflects it about its edges with the edge values repeated,
%   'periodic' repeats it; CircSplit2D works on the square and Y is the
%   image's part of the result. 'ti' is for signals only.
%
%   Noise level. SIGMA = sigmex_noise_level(d) = median(abs(d)) / 0.6745,
%   d the finest details of the decimated transform of the signal as given
%   (DecimateDetail on the periodic transforms, sigmex_dwt's detail in the
%   mode through the filter bank), whichever transform is chosen; for an
%   image, the finest diagonal subband (D of the filter bank's first level
%   in the mode, or the lower-right N/2 by N/2 quarter of CircSplit2D's
%   first level), computed even when no level is thresholded; NaN for a
%   single value. A given 'sigma' is used as it is.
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
%     z = y(1:2000);                              % not a power of two
%     g4 = sigmex_denoise(z, 'sym8', 'method', 'ebayes', 'mode', 'reflect');
%     g5 = sigmex_denoise(z, 'db4', 'transform', 'decimated');  % 'symmetric' mode
%     [r, c] = ndgrid(1:303, 1:384);              % an image of any size
%     I = 0.01 * r + 2 * (r > 80 & r < 200 & c > 100 & c < 300);
%     N = I + 0.4 * randn(size(I));
%     [G, s] = sigmex_denoise(N, 'sym8', 'transform', '2d', 'method', 'ebayes');
%     % s about 0.4; the error of G ('symmetric' mode) about a fifth of N's
%     G2 = sigmex_denoise(N, 'sym8', 'transform', '2d', 'mode', 'periodization');
%
%   See also sigmex_threshold, sigmex_threshold_value, sigmex_noise_level,
%   sigmex_filter, sigmex_wavedec, sigmex_waverec, sigmex_wavedec2,
%   sigmex_waverec2, ShiftSplit, CircSplit, CircSplit2D.
