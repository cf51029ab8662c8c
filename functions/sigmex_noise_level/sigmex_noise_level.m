% sigmex_noise_level  Noise level from wavelet details: median(abs(D)) / 0.6745.
%
%   SIGMA = sigmex_noise_level(D)
%
%   D      the finest detail coefficients of a signal or image (a real double
%          vector or matrix; every element counts, a matrix is one set).
%   SIGMA  median(abs(D(:))) / 0.6745, the median absolute deviation of the
%          details (taken about 0, as details of noise have mean 0) divided
%          by 0.6745, the median of abs(N(0, 1)) to four digits: for white
%          Gaussian noise of standard deviation s, SIGMA estimates s. For an
%          even count the median is the mean of the two middle values. NaN when
%          D is empty or holds a NaN.
%
%   The finest details of a signal x of n = 2^J values are the last n/2
%   values of CircSplit(x, J - 1, h), or DecimateDetail(x, h); of an image X,
%   the lower-right quarter of CircSplit2D(X, J - 1, h) is the usual choice.
%
%   Example:
%     x = randn(4096, 1) * 0.5;
%     h = sigmex_filter('sym8');
%     sigmex_noise_level(DecimateDetail(x, h))   % about 0.5
%
%   See also sigmex_threshold_value, sigmex_denoise, DecimateDetail.
