% CircJoin  Inverse periodized orthogonal wavelet transform.
%
%   X = CircJoin(W, L, H)
%
%   W  wavelet coefficients of length n = 2^J in the layout of CircSplit: a row,
%      a column, or a matrix with one coefficient vector per column.
%   L  coarse level used by CircSplit, rounded half up; values outside 0..J are
%      clamped to that range, so CircJoin undoes CircSplit for every L.
%   H  the low-pass filter CircSplit used.
%
%   X has the shape of W. CircJoin(CircSplit(x, L, h), L, h) returns x to within
%   rounding when h is an orthonormal quadrature mirror filter.
%
%   Example:
%     x = CircJoin([5 2 1/sqrt(2) 1/sqrt(2)], 0, [1 1]/sqrt(2))   % gives [1 2 3 4]
%
%   See also CircSplit, CircJoin2D, ExpandCoarse, ExpandDetail.
