% sigmex_threshold  Soft or hard thresholding of wavelet coefficients.
%
%   Y = sigmex_threshold(W, T)          soft thresholding
%   Y = sigmex_threshold(W, T, KIND)    KIND 'soft' (or 's') or 'hard' (or 'h')
%
%   W  real double array of any size.
%   T  the threshold: a scalar, or an array with as many elements as W (one
%      threshold per element, in storage order). Thresholds must not be
%      negative.
%   Y  array of the size of W:
%        soft:  Y = sign(W) .* max(abs(W) - T, 0)
%        hard:  Y = W where abs(W) > T, else 0 (a value equal to T goes)
%   A NaN in W gives NaN.
%
%   Errors carry identifiers sigmex:sigmex_threshold:<reason>.
%
%   Example:
%     sigmex_threshold([-3 -1 0 1 2.5], 2)           % [-1 0 0 0 0.5]
%     sigmex_threshold([-3 -1 0 1 2.5], 2, 'hard')   % [-3 0 0 0 2.5]
%
%   See also sigmex_threshold_value, sigmex_noise_level, sigmex_denoise.
