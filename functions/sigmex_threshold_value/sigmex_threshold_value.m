% sigmex_threshold_value  Threshold for one set of wavelet coefficients by a rule.
%
%   T = sigmex_threshold_value(D, RULE)
%   T = sigmex_threshold_value(D, RULE, SIGMA)
%
%   D      the detail coefficients of one level (or one subband of an image):
%          a real double vector or matrix, every element counts; n = numel(D).
%   SIGMA  the noise level; default sigmex_noise_level(D).
%   RULE   one of
%     'universal'  VisuShrink: T = SIGMA * sqrt(2 * log(n)) (0 for n <= 1).
%                  sigmex_denoise uses n = the length of the whole signal.
%     'sure'       SureShrink with the hybrid rule. With x = D / SIGMA,
%                  Stein's unbiased estimate of the risk of soft thresholding
%                  at t is  n - 2 * #{abs(x) <= t} + sum(min(x.^2, t^2)).
%                  t_sure is its minimiser over the candidates t = abs(x(i)),
%                  and t_u = sqrt(2 * log(n)). When the set looks sparse,
%                    (sum(x.^2) - n) / n <= log2(n)^(3/2) / sqrt(n),
%                  T = SIGMA * t_u; otherwise T = SIGMA * min(t_sure, t_u).
%                  0 when SIGMA is 0; NaN when D holds a NaN or an infinity.
%     'bayes'      BayesShrink: T = SIGMA^2 / sqrt(max(mean(D(:).^2) - SIGMA^2, 0)),
%                  the variance of the details taken about 0; when that
%                  difference is 0 (no signal left), T = max(abs(D(:))), which
%                  removes every coefficient.
%   The rule names are not case-sensitive.
%
%   Errors carry identifiers sigmex:sigmex_threshold_value:<reason>.
%
%   Example:
%     h = sigmex_filter('db4');
%     w = CircSplit(x, 4, h);                     % x: 1024 values
%     d = w(513:1024);                            % finest details
%     t = sigmex_threshold_value(d, 'sure', sigmex_noise_level(d));
%     w(513:1024) = sigmex_threshold(d, t);
%
%   See also sigmex_threshold, sigmex_noise_level, sigmex_denoise.
