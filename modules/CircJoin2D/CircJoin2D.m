% CircJoin2D  Inverse of the periodized wavelet transform of a square image.
%
%   X = CircJoin2D(W, L, H)
%
%   W  n by n coefficients in the layout of CircSplit2D, n = 2^J.
%   L  coarse level used for W, rounded half up (floor(L + 0.5)); L < 0 acts
%      as 0 and L >= J returns W unchanged.
%   H  the low-pass filter used for W (row or column of taps, any length).
%
%   X is n by n. With an orthonormal H, CircJoin2D(CircSplit2D(X, L, H), L, H)
%   returns X to within rounding.
%
%   Example:
%     X = CircJoin2D([5 1; 2 0], 0, [1 1]/sqrt(2))   % gives [1 2; 3 4]
%
%   See also CircSplit2D, CircJoin.
